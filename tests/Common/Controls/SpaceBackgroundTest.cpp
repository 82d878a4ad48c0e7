// The backgrounds layouts can place: the drifting space field, the wrapping
// battle mosaic, and the HUD head panel's level.
#include <gtest/gtest.h>

#include <algorithm>

#include "Common/WidgetTestSupport.h"
#include "Common/Controls/SButton.h"
#include "UI/Main/FaceUI.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "UI/SpacePort/SpaceGridBack.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

using engine::Vec2;

namespace {

class SpaceBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TextureStore::get().registerSize("Map/battle_bg.png", 1536, 1536); }
    widgettest::WidgetStage m_stage;
};

// Every tile's lower-left corner, and the area the tiles cover.
struct Cover {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
};
Cover coverOf(const SpaceDynamicBg* b) {
    Cover c;
    for (int r = 0; r < b->getRows(); ++r) {
        for (int col = 0; col < b->getColumns(); ++col) {
            const Vec2 p = b->getTile(r, col)->getPosition();
            c.left = std::min(c.left, p.x);
            c.bottom = std::min(c.bottom, p.y);
            c.right = std::max(c.right, p.x + b->getTileSize().width);
            c.top = std::max(c.top, p.y + b->getTileSize().height);
        }
    }
    return c;
}

}  // namespace

TEST_F(SpaceBackgroundTest, DynamicBackgroundDriftsAndWrapsWithoutUncovering) {
    SpaceDynamicBg* b = SpaceDynamicBg::create(960, 640);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getColumns(), 6);
    EXPECT_EQ(b->getRows(), 6);
    EXPECT_EQ(b->getTileSize(), engine::Size2(512, 512));
    b->setMaskColor(engine::Color3B(128, 128, 128));
    m_stage.scene()->addChild(b);

    engine::Sprite* corner = b->getTile(0, 0);
    m_stage.frame();
    EXPECT_NEAR(corner->getPositionX(), 0.13f, 1e-4);
    for (int i = 1; i < 3938; ++i) m_stage.frame();
    EXPECT_EQ(b->getTile(0, 0), corner);  // 511.94 points: no wrap yet
    m_stage.frame();
    EXPECT_NE(b->getTile(0, 0), corner);
    for (int i = 0; i < 200; ++i) {
        m_stage.frame();
        const Cover c = coverOf(b);
        // The field keeps covering its inner area (one tile in from each side).
        ASSERT_LE(c.left, 512.f);
        ASSERT_LE(c.bottom, 512.f);
        ASSERT_GE(c.right, 2560.f);
        ASSERT_GE(c.top, 2560.f);
    }
    EXPECT_EQ(b->getTile(0, 0)->getColor(), engine::Color3B(128, 128, 128));

    // Off the stage it stops.
    const Vec2 at = b->getTile(2, 2)->getPosition();
    b->retain();
    b->removeFromParent();
    m_stage.frame();
    EXPECT_EQ(b->getTile(2, 2)->getPosition(), at);
    b->release();
}

TEST_F(SpaceBackgroundTest, DynamicBackgroundNeedsTilesOfAPixel) {
    engine::TextureStore::get().registerSize("Map/battle_bg.png", 2, 2);
    EXPECT_EQ(SpaceDynamicBg::create(100, 100), nullptr);
}

TEST_F(SpaceBackgroundTest, GridBackMovesOneEdgeLinePerFrame) {
    SpaceGridBack* g = SpaceGridBack::create();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getCornerIndex(), 30);
    EXPECT_EQ(g->getTile(30)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(g->getTile(5)->getPosition(), Vec2(1280, 1280));
    m_stage.scene()->addChild(g);
    // The left edge sits on the window's: the right column moves left first...
    m_stage.frame();
    EXPECT_EQ(g->getCornerIndex(), 35);
    EXPECT_EQ(g->getTile(5)->getPosition(), Vec2(-256, 1280));
    // ...then the top row moves under the bottom one; then it rests.
    m_stage.frame();
    EXPECT_EQ(g->getCornerIndex(), 5);
    EXPECT_EQ(g->getTile(5)->getPosition(), Vec2(-256, -256));
    m_stage.frame();
    EXPECT_EQ(g->getCornerIndex(), 5);

    // Panned 300 points left, the whole left column lies outside: it moves right.
    g->setPosition(Vec2(-300, 0));
    m_stage.frame();
    EXPECT_EQ(g->getCornerIndex(), 0);
    EXPECT_EQ(g->getTile(5)->getPosition(), Vec2(1280, -256));
}

TEST_F(SpaceBackgroundTest, FaceShowsTheLevelPlusOne) {
    widgettest::addFrame("SmallCommandRandom.png", 96, 96);
    widgettest::addFrame("NullFrame.png", 40, 40);
    FaceUI* face = FaceUI::create("");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getLevelLabel()->getString(), "1");
    face->setLevel(4);
    EXPECT_EQ(face->getLevelLabel()->getString(), "5");
    face->getLevelLabel()->setString("x");
    face->setLevel(4);
    EXPECT_EQ(face->getLevelLabel()->getString(), "x");
    EXPECT_EQ(face->getHeadButton()->getPosition(), Vec2(66, -60));
}
