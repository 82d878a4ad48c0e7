// The ruled-line panel: lines every frame height plus margin, rebuilt by
// updateLayout, none for a frame taller than the panel or a step below 1.
#include <gtest/gtest.h>

#include <vector>

#include "Common/Display/LinePanel.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

using engine::Vec2;

namespace {

class LinePanelTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TextureStore::get().registerSize("line.png", 40, 26); }
    engine::testing::EngineGuard guard;
};

std::vector<float> lineYs(LinePanel* p) {
    std::vector<float> ys;
    for (engine::Node* line : p->getLineContainer()->getChildren())
        ys.push_back(line->getPosition().y + p->getLineContainer()->getPosition().y);
    return ys;
}

TEST_F(LinePanelTest, LinesEveryFrameHeightPlusMargin) {
    LinePanel* p = LinePanel::create("line.png", engine::Rect2(2, 2, 2, 2), engine::Size2(280, 300));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(4, p->getMargin());
    EXPECT_EQ(nullptr, p->getLineContainer()) << "no lines before updateLayout";
    p->updateLayout();
    std::vector<float> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(-150.f + 30.f * static_cast<float>(i));
    EXPECT_EQ(expected, lineYs(p));
    for (engine::Node* line : p->getLineContainer()->getChildren()) {
        auto* s9 = dynamic_cast<engine::Scale9Sprite*>(line);
        ASSERT_NE(nullptr, s9);
        EXPECT_EQ(engine::Size2(280, 26), s9->getPreferredSize());
        EXPECT_EQ(0.f, s9->getPosition().x);
        EXPECT_EQ(engine::Rect2(2, 2, 2, 2), s9->getCapInsets());
    }

    p->updateLayout();
    EXPECT_EQ(10u, p->getLineContainer()->getChildren().size()) << "one set of lines";

    p->setMargin(24);
    EXPECT_EQ(10u, p->getLineContainer()->getChildren().size()) << "the margin waits for updateLayout";
    p->updateLayout();
    EXPECT_EQ((std::vector<float>{-150, -100, -50, 0, 50, 100}), lineYs(p));
}

TEST_F(LinePanelTest, NoLinesWhenTheyDoNotFit) {
    struct Case {
        float height;
        int margin;
        bool logged;
    };
    const Case cases[] = {
        {20, 4, false},    // the frame is taller than the panel
        {-50, 4, false},   // a negative height
        {300, -26, true},  // a step of 0
        {300, -40, true},  // a negative step
    };
    for (const Case& c : cases) {
        engine::Log::clear();
        LinePanel* p = LinePanel::create("line.png", engine::Rect2(), engine::Size2(100, c.height));
        p->setMargin(c.margin);
        p->updateLayout();
        ASSERT_NE(nullptr, p->getLineContainer());
        EXPECT_TRUE(p->getLineContainer()->getChildren().empty()) << c.height << " " << c.margin;
        EXPECT_EQ(c.logged, engine::Log::contains("LinePanel::updateLayout()")) << c.margin;
    }
}

TEST_F(LinePanelTest, FrameIsHeldAndNullFrameGivesNoPanel) {
    EXPECT_EQ(nullptr, LinePanel::create(static_cast<engine::SpriteFrame*>(nullptr), engine::Rect2(),
                                         engine::Size2(10, 10)));
    // An autoreleased frame nobody else keeps: the panel's reference holds it.
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(engine::TextureStore::get().addImage("line.png"));
    LinePanel* p = LinePanel::create(frame, engine::Rect2(), engine::Size2(100, 60));
    p->retain();
    engine::Stage::get().step(0.f);  // drains the pool
    EXPECT_EQ(frame, p->getLineFrame());
    p->updateLayout();
    EXPECT_EQ(2u, p->getLineContainer()->getChildren().size());
    p->release();
}

}  // namespace
