// The tap helpers of the box tests: a touch only where a finger could make
// one. A point outside the window fails the test with the point and the id
// path and reaches nobody.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Stage.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineReset.h"
#include "support/LayoutTouch.h"

namespace {

// Claims every touch and counts them.
struct Catcher : engine::TouchDelegate {
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class TapHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::resetEngine();
        root = engine::Node::create();
        root->retain();
        panel = engine::Node::create();
        panel->setTag(3);
        root->addChild(panel);
        button = engine::Node::create();
        button->setTag(5);
        button->setContentSize(engine::Size2(40, 20));
        panel->addChild(button);
        engine::TouchDispatcher::get().addTargetedDelegate(&catcher, -1000, true);
    }
    void TearDown() override {
        engine::TouchDispatcher::get().removeDelegate(&catcher);
        root->release();
        engine::testing::resetEngine();
    }
    // Puts the button's centre at the world point.
    void centreAt(float x, float y) { button->setPosition(x - 20, y - 10); }

    engine::Node* root = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* button = nullptr;
    Catcher catcher;
};

TEST_F(TapHelperTest, TapOutsideTheWindowFailsWithThePointAndTheIdPath) {
    ASSERT_EQ(engine::Stage::get().winSize(), engine::Size2(960, 640));
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(layouttouch::tapAt(engine::Vec2(-10, 300), "the buy button")),
                            "tap at (-10, 300) lies outside the 960 x 640 window: the buy button");
    centreAt(-10, 300);
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(layouttouch::tapNode(button)),
                            "tap at (-10, 300) lies outside the 960 x 640 window: id path 3/5");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(layouttouch::tap(root, "3/5")), "(-10, 300)");
    // Every edge: beyond the right and the top too.
    for (const engine::Vec2& at : {engine::Vec2(960, 300), engine::Vec2(480, -1), engine::Vec2(480, 640)}) {
        centreAt(at.x, at.y);
        EXPECT_NONFATAL_FAILURE(layouttouch::tapNode(button), "outside the 960 x 640 window");
    }
    EXPECT_EQ(catcher.began, 0);
}

TEST_F(TapHelperTest, TapInsideTheWindowReachesTheDispatcher) {
    centreAt(100, 300);
    std::vector<engine::TouchDelegate*> claimed;
    EXPECT_TRUE(layouttouch::tap(root, "3/5", &claimed));
    EXPECT_EQ(claimed, std::vector<engine::TouchDelegate*>{&catcher});
    centreAt(0, 0);  // the lower-left corner is in the window
    EXPECT_TRUE(layouttouch::tapNode(button));
    EXPECT_EQ(catcher.began, 2);
    EXPECT_FALSE(layouttouch::tapNode(nullptr));
    EXPECT_FALSE(layouttouch::tap(root, "3/9"));
}

}  // namespace
