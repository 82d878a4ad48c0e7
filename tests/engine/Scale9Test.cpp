// Nine-piece sprites: piece layout, shrinking caps, the middle-third default,
// frame swaps, the single batch-node child, colour reaching the pieces.
#include <gtest/gtest.h>

#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Each test builds a nine-piece sprite from a texture known only by its registered size, changes
// its size, frame or colour, and reads the result back from the pieces, the batch node or the draw
// recorder. The cap insets used most, Rect2(30, 20, 30, 20), cut the 90 x 60 panel into nine equal
// cells of 30 x 20, and the expected numbers follow from that grid. Pieces are indexed row by row
// from the top left, so 0 is the top left corner, 4 the centre and 8 the bottom right corner.
class Scale9Test : public ::testing::Test {
protected:
    void SetUp() override {
        TextureStore::get().registerSize("panel.png", 90, 60);
        TextureStore::get().registerSize("other.png", 40, 40);
    }
    // As a member it is built before SetUp() runs and destroyed after the test body, so the sizes
    // registered in SetUp() fall inside its lifetime.
    engine::testing::EngineGuard guard;
};

TEST_F(Scale9Test, PiecesStretchAroundFixedCorners) {
    Scale9Sprite* s = Scale9Sprite::create("panel.png", Rect2(30, 20, 30, 20));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size2(90, 60));
    EXPECT_EQ(s->getContentSize(), Size2(90, 60));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setPreferredSize(Size2(150, 100));
    EXPECT_EQ(s->getContentSize(), Size2(150, 100));
    ASSERT_EQ(s->getChildrenCount(), 1u);
    EXPECT_EQ(s->getChildren()[0], s->getBatchNode());
    ASSERT_EQ(s->getBatchNode()->getChildrenCount(), 9u);

    // Expected layout at 150 x 100. The corners keep 30 x 20, so the middle column gets 150 - 60 =
    // 90, a scale of 3 over 30, and the middle row 100 - 40 = 60, a scale of 3 over 20. Positions
    // grow upwards while texture rects grow downwards, so the top row sits at y 80 but reads the
    // texture at y 0.
    struct Want {
        Vec2 pos;
        float sx, sy;
        Rect2 rect;
    } want[9] = {
        {{0, 80}, 1, 1, {0, 0, 30, 20}},    {{30, 80}, 3, 1, {30, 0, 30, 20}},
        {{120, 80}, 1, 1, {60, 0, 30, 20}}, {{0, 20}, 1, 3, {0, 20, 30, 20}},
        {{30, 20}, 3, 3, {30, 20, 30, 20}}, {{120, 20}, 1, 3, {60, 20, 30, 20}},
        {{0, 0}, 1, 1, {0, 40, 30, 20}},    {{30, 0}, 3, 1, {30, 40, 30, 20}},
        {{120, 0}, 1, 1, {60, 40, 30, 20}},
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        Sprite* p = s->pieces()[static_cast<size_t>(i)];
        EXPECT_EQ(p, s->getBatchNode()->getChildren()[static_cast<size_t>(i)]) << "row order";
        EXPECT_EQ(p->getPosition(), want[i].pos);
        EXPECT_FLOAT_EQ(p->getScaleX(), want[i].sx);
        EXPECT_FLOAT_EQ(p->getScaleY(), want[i].sy);
        EXPECT_EQ(p->getTextureRect(), want[i].rect);
    }
}

TEST_F(Scale9Test, SmallContentShrinksCapsAndCentreIsNeverNegative) {
    Scale9Sprite* s = Scale9Sprite::create("panel.png", Rect2(30, 20, 30, 20));
    // The caps need 60 x 40 but get 30 x 10, so they shrink by 30 / 60 = 0.5 across and 10 / 40 =
    // 0.25 up. Nothing is left for the centre, whose scale stops at 0. The right column then
    // starts at 30 * 0.5 = 15 and the top row at 20 * 0.25 = 5.
    s->setContentSize(Size2(30, 10));
    const auto& p = s->pieces();
    EXPECT_FLOAT_EQ(p[0]->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(p[4]->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(p[4]->getScaleY(), 0.f);
    EXPECT_EQ(p[2]->getPosition(), Vec2(15, 5));
    EXPECT_FLOAT_EQ(p[8]->getScaleY(), 0.25f);
}

TEST_F(Scale9Test, ZeroInsetsMeanTheMiddleThird) {
    Scale9Sprite* s = Scale9Sprite::create("panel.png", Rect2(0, 0, 0, 0));
    // The centre cell is 30 wide and has 120 - 60 = 60 to fill, hence the scale of 2 below.
    s->setPreferredSize(Size2(120, 60));
    EXPECT_EQ(s->pieces()[4]->getTextureRect(), Rect2(30, 20, 30, 20));
    EXPECT_FLOAT_EQ(s->pieces()[4]->getScaleX(), 2.f);
    EXPECT_EQ(s->getCapInsets(), Rect2(0, 0, 0, 0)) << "the insets read as given";
}

TEST_F(Scale9Test, FrameSwapKeepsInsetsAndSize) {
    Scale9Sprite* s = Scale9Sprite::create("panel.png", Rect2(10, 10, 20, 20));
    s->setPreferredSize(Size2(200, 80));
    Texture* other = TextureStore::get().addImage("other.png");
    // The size set by hand and the insets survive the swap, while the original size follows the
    // new frame. The swap must not leave a second batch node behind, so the child count stays at
    // 1.
    ASSERT_TRUE(s->setSpriteFrame(SpriteFrame::create(other)));
    EXPECT_EQ(s->getContentSize(), Size2(200, 80));
    EXPECT_EQ(s->getCapInsets(), Rect2(10, 10, 20, 20));
    EXPECT_EQ(s->getOriginalSize(), Size2(40, 40));
    EXPECT_EQ(s->getChildrenCount(), 1u);
    EXPECT_EQ(s->pieces()[0]->getTexture(), other);
}

TEST_F(Scale9Test, TexturelessFrameFails) {
    SpriteFrame* bare = SpriteFrame::create(nullptr, Rect2(0, 0, 10, 10));
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(bare, Rect2()), nullptr);
    // Read before the two calls below, so the message cannot have come from them.
    EXPECT_TRUE(Log::contains("Assert failed"));
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nope"), nullptr);
}

TEST_F(Scale9Test, ColourOpacityAndBlendReachThePieces) {
    Scale9Sprite* s = Scale9Sprite::create("panel.png", Rect2(30, 20, 30, 20));
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(99);
    s->setOpacityModifyRGB(true);
    s->setBlendFunc(kBlendAdditive);
    // This is the first request for the pieces, after all four properties were set, so the values
    // must reach pieces whether they exist yet or not.
    for (Sprite* p : s->pieces()) {
        EXPECT_EQ(p->getDisplayedColor(), Color3B(10, 20, 30));
        EXPECT_EQ(p->getDisplayedOpacity(), 99);
        EXPECT_TRUE(p->isOpacityModifyRGB());
        EXPECT_EQ(p->getBlendFunc(), kBlendAdditive);
    }
}

// Pieces are made at the first draw when nobody asked for them: the whole
// nine draw, laid out for the size and painted with what was set before.
TEST_F(Scale9Test, UnaskedSpriteDrawsItsNinePiecesAtItsFirstDraw) {
    Scale9Sprite* s = Scale9Sprite::create("panel.png", Rect2(30, 20, 30, 20));
    ASSERT_NE(s, nullptr);
    s->setPreferredSize(Size2(150, 100));
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(99);
    ASSERT_EQ(s->getChildrenCount(), 1u);
    // Emptied so that any record found below comes from the visit() that follows.
    DrawRecorder::get().clear();
    s->visit();
    ASSERT_EQ(s->pieces().size(), 9u);
    EXPECT_EQ(s->getChildren()[0]->getChildrenCount(), 9u);
    for (Sprite* p : s->pieces()) {
        // pieces() could itself make missing pieces, so the count alone does not show that they
        // were drawn; a record for each one does. The opacity arrives as the alpha of the recorded
        // colour.
        const DrawRecord* r = DrawRecorder::get().recordOf(p);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->color, Color4B(10, 20, 30, 99));
    }
    EXPECT_FLOAT_EQ(s->pieces()[4]->getScaleX(), 3.f);
    EXPECT_EQ(s->pieces()[8]->getPosition(), Vec2(120, 0));
}

}  // namespace
