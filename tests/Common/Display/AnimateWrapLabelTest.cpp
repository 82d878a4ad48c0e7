// The marquee label: still texts at their alignment, scrolling texts at
// 3 points per 0.1 s with the second copy entering at the right edge, the
// box's scissor on every draw, and boxes too narrow for the step.
#include <gtest/gtest.h>

#include <string>

#include "Common/Display/AnimateWrapLabel.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using engine::Vec2;

namespace {

// The default text rule: 0.5 x size per ASCII character; size 20 -> 10 points.
std::string textOfWidth(int points) {
    return std::string(static_cast<size_t>(points / 10), 'a');
}

class AnimateWrapLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
    }
    AnimateWrapLabel* add(int w, int h, const std::string& text, int hAlign = 0, int vAlign = 1) {
        AnimateWrapLabel* l = AnimateWrapLabel::create(w, h, text.c_str(), "Droid Sans", 20, hAlign, vAlign);
        l->setPosition(Vec2(100, 50));
        scene->addChild(l);
        return l;
    }
    static void tick() { engine::Stage::get().step(0.1f); }
    static int visibleCopies(AnimateWrapLabel* l) {
        int n = 0;
        for (engine::LabelTTF* c : l->copies()) n += c->isVisible() ? 1 : 0;
        return n;
    }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
};

TEST_F(AnimateWrapLabelTest, NarrowTextSitsAtItsAlignmentAndStaysStill) {
    struct Case {
        int hAlign;
        float x;
    };
    const Case cases[] = {{0, 20}, {1, 100}, {2, 180}, {9, 20}};  // a 40-point text in a 200-point box
    for (const Case& c : cases) {
        AnimateWrapLabel* l = add(200, 30, textOfWidth(40), c.hAlign);
        ASSERT_EQ(1u, l->copies().size());
        engine::LabelTTF* copy = l->copies()[0];
        EXPECT_EQ(Vec2(c.x, 15), copy->getPosition()) << c.hAlign;
        for (int i = 0; i < 100; ++i) tick();
        EXPECT_EQ(Vec2(c.x, 15), copy->getPosition()) << c.hAlign;
        EXPECT_FALSE(l->isScrolling());
        l->removeFromParent();
    }
}

TEST_F(AnimateWrapLabelTest, VerticalAlignmentPlacesEveryCopy) {
    struct Case {
        int vAlign;
        float y;
    };
    const Case cases[] = {{0, 30}, {1, 20}, {2, 10}, {5, 10}};  // a 20-high text in a 40-high box
    for (const Case& c : cases) {
        AnimateWrapLabel* l = add(100, 40, textOfWidth(300), 0, c.vAlign);
        ASSERT_EQ(2u, l->copies().size());
        for (engine::LabelTTF* copy : l->copies()) EXPECT_EQ(c.y, copy->getPosition().y) << c.vAlign;
        l->removeFromParent();
    }
}

TEST_F(AnimateWrapLabelTest, WideTextScrollsAndTheSecondCopyEntersAtTheRightEdge) {
    const float W = 100, w = 300;
    AnimateWrapLabel* l = add(100, 30, textOfWidth(300), 2);
    ASSERT_EQ(2u, l->copies().size());
    engine::LabelTTF* first = l->copies()[0];
    engine::LabelTTF* second = l->copies()[1];
    EXPECT_EQ(w / 2, first->getPositionX()) << "left edge on the box's left edge";
    EXPECT_FALSE(second->isVisible());

    // The second copy enters on the first step k with 3k > w - 0.7 W (230): k = 77.
    for (int k = 1; k <= 77; ++k) {
        tick();
        EXPECT_FLOAT_EQ(w / 2 - 3.f * static_cast<float>(k), first->getPositionX()) << k;
        EXPECT_EQ(k == 77, second->isVisible()) << k;
        // Every copy drawn carries the box's scissor in world coordinates.
        for (engine::LabelTTF* copy : l->copies()) {
            if (!copy->isVisible()) continue;
            engine::GLState::ScissorState s = engine::DrawRecorder::get().scissorAt(copy);
            EXPECT_TRUE(s.enabled);
            EXPECT_EQ((engine::GLState::Box{100, 50, 100, 30}), s.box) << k;
        }
    }
    EXPECT_FLOAT_EQ(w / 2 + W - 3.f, second->getPositionX());

    // The first copy leaves once its right edge passes the left edge; the second leads.
    for (int k = 78; k <= 101; ++k) tick();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second, l->getCurrentCopy());
    EXPECT_EQ(1, visibleCopies(l));
    EXPECT_FALSE(engine::GLState::get().isScissorEnabled()) << "restored after the draw";
    EXPECT_EQ(0u, ZurEvadi::scissorDepth());
}

TEST_F(AnimateWrapLabelTest, WrapOffPutsOneCopyBackAtItsAlignment) {
    AnimateWrapLabel* l = add(100, 30, textOfWidth(300), 2);
    for (int i = 0; i < 90; ++i) tick();
    EXPECT_EQ(2, visibleCopies(l));
    l->setWrapAnimateEnabled(false);
    EXPECT_EQ(1, visibleCopies(l));
    EXPECT_TRUE(l->copies()[0]->isVisible());
    EXPECT_EQ(100.f - 150.f, l->copies()[0]->getPositionX()) << "right aligned: W - w / 2";
    tick();
    EXPECT_EQ(-50.f, l->copies()[0]->getPositionX());
    l->setWrapAnimateEnabled(true);
    EXPECT_EQ(150.f, l->copies()[0]->getPositionX()) << "starts again from the beginning";
    tick();
    EXPECT_EQ(147.f, l->copies()[0]->getPositionX());
}

TEST_F(AnimateWrapLabelTest, ATextThatFitsAfterAScrollingOneStandsStill) {
    AnimateWrapLabel* l = add(100, 30, textOfWidth(300), 1);
    for (int i = 0; i < 90; ++i) tick();
    l->setString(textOfWidth(40).c_str());
    EXPECT_FALSE(l->isScrolling());
    EXPECT_EQ(1, visibleCopies(l));
    EXPECT_EQ(50.f, l->copies()[0]->getPositionX());
    EXPECT_EQ(textOfWidth(40), l->copies()[1]->getString()) << "the hidden copy holds the current text";
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(50.f, l->copies()[0]->getPositionX());
    // A text exactly as wide as the box scrolls (both copies exist): with its own text.
    l->setString(textOfWidth(100).c_str());
    EXPECT_TRUE(l->isScrolling());
    for (int i = 0; i < 30; ++i) tick();
    for (engine::LabelTTF* c : l->copies()) EXPECT_EQ(textOfWidth(100), c->getString());
    l->setString(nullptr);
    EXPECT_EQ("", l->getString());
}

TEST_F(AnimateWrapLabelTest, BoxNarrowerThanTheStepAlwaysShowsOneCopy) {
    struct Case {
        const char* text;
        float fontSize;
    };
    // "aa" at 5.9 is 5.9 wide: its front copy passes both the entry point
    // (0.7 x 4 - 2.95) and its own exit (-2.95) in the second step.
    const Case cases[] = {{"aaaaaa", 20.f}, {"aa", 5.9f}};
    for (const Case& c : cases) {
        AnimateWrapLabel* l = AnimateWrapLabel::create(4, 30, c.text, "Droid Sans", c.fontSize, 0, 1);
        scene->addChild(l);
        ASSERT_TRUE(l->isScrolling()) << c.text;
        for (int i = 1; i <= 100; ++i) {
            tick();
            ASSERT_NE(nullptr, l->getCurrentCopy()) << c.text << " " << i;
            ASSERT_TRUE(l->getCurrentCopy()->isVisible()) << c.text << " " << i;
            if (c.fontSize < 6.f && i == 2) {
                EXPECT_EQ(l->copies()[1], l->getCurrentCopy());
                EXPECT_FLOAT_EQ(2.95f + 4.f, l->getCurrentCopy()->getPositionX()) << "entered at once";
                EXPECT_EQ(1, visibleCopies(l));
            }
        }
        l->setString("");
        EXPECT_FALSE(l->isScrolling());
        l->removeFromParent();
    }
}

TEST_F(AnimateWrapLabelTest, LeavingTheSceneStopsAndEnteringRestarts) {
    AnimateWrapLabel* l = add(100, 30, textOfWidth(300));
    l->retain();
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(120.f, l->copies()[0]->getPositionX());
    l->removeFromParent();
    EXPECT_FALSE(l->isScrolling());
    scene->addChild(l);
    EXPECT_EQ(150.f, l->copies()[0]->getPositionX());
    l->setFontColor(engine::Color3B(1, 2, 3));
    for (engine::LabelTTF* c : l->copies()) EXPECT_EQ(engine::Color3B(1, 2, 3), c->getColor());
    l->release();
}

}  // namespace
