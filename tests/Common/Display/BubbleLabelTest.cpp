// The speech bubble: three pieces laid out around the text and re-laid out
// when the text changes, the arrow wider than the text, the simple variant,
// and failed creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Display/BubbleLabel.h"
#include "Common/Display/CustomLabelTTF.h"
#include "Common/WidgetTestSupport.h"
#include "engine/DrawRecorder.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// GoogleTest builds a fresh fixture for each TEST_F, so every case starts with its own stage.
// Sizes and positions can be read as soon as a bubble exists, but drawn boxes come from the
// recorder and need a stage.frame() first.
class BubbleLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These sizes feed the expected numbers. The bubble frame's height of 50 becomes the
        // height of the halves, and the arrow's height of 30 becomes the height of the whole
        // widget. The wide arrow exceeds a short text plus margins, and the two backgrounds differ
        // in height so that a text position depending on it would show.
        widgettest::addFrame("bubble.png", 40, 50);
        widgettest::addFrame("arrow.png", 20, 30);
        widgettest::addFrame("wide_arrow.png", 100, 30);
        widgettest::addFrame("bg_low.png", 80, 60);
        widgettest::addFrame("bg_high.png", 120, 100);
    }

    // The world span a scale-9 half covers, from its drawn pieces.
    Rect2 drawnSpan(engine::Scale9Sprite* half) const {
        // Until a piece has been found, the default rectangle must not enter the union, or its own
        // origin could stretch the span. If nothing with a width was drawn, that default rectangle
        // is what comes back.
        bool any = false;
        Rect2 span;
        for (engine::Sprite* piece : half->pieces())
            for (const engine::DrawRecord* r : rec.recordsOf(piece)) {
                // Pieces of no width cover nothing, yet their position would still widen the
                // union.
                if (r->worldBox.size.width <= 0.f) continue;
                span = any ? span.unionWithRect(r->worldBox) : r->worldBox;
                any = true;
            }
        return span;
    }

    BubbleLabel* place(const char* text, const char* arrow = "arrow.png") {
        // The inset rectangle leaves 10 points on each side of the 40 x 50 frame: 40 - 10 - 20
        // across and 50 - 10 - 30 down. A failed creation is returned as null, so callers assert
        // on the result before using it.
        BubbleLabel* b = BubbleLabel::create(text, "bubble.png", arrow, Rect2(10, 10, 20, 30));
        if (b != nullptr) stage.scene()->addChild(b);
        return b;
    }

    widgettest::WidgetStage stage;
    engine::DrawRecorder& rec = engine::DrawRecorder::get();
};

TEST_F(BubbleLabelTest, ThreePiecesAroundTheText) {
    BubbleLabel* b = place("aaaaaaaaaa");  // 100 points
    ASSERT_NE(nullptr, b);
    // The width is the text plus 48 points, 100 + 48 = 148, and the height is the arrow's. What
    // the arrow leaves is split evenly between the halves: (148 - 20) / 2 = 64.
    EXPECT_EQ(Size2(148, 30), b->getContentSize());
    EXPECT_EQ(Size2(64, 50), b->getLeftHalf()->getContentSize());
    EXPECT_EQ(Size2(64, 50), b->getRightHalf()->getContentSize());
    EXPECT_EQ(Vec2(0, 30), b->getLeftHalf()->getPosition());
    // The right half is the same frame mirrored by a scale of -1. It is therefore placed at the
    // widget's right edge and extends leftwards from there, from 148 back to 84.
    EXPECT_EQ(Vec2(148, 30), b->getRightHalf()->getPosition());
    EXPECT_EQ(-1.f, b->getRightHalf()->getScaleX());
    EXPECT_EQ(Vec2(64, 0), b->getArrow()->getPosition());
    // Centred on the halves, 2 points above their middle: 30 - 50 + 25 + 2.
    EXPECT_EQ(Vec2(74, 7), b->getLabel()->getPosition());
    EXPECT_EQ(Vec2(0.5f, 0.5f), b->getLabel()->getAnchorPoint());
    EXPECT_EQ(2, b->getLabel()->getZOrder());
    EXPECT_EQ("Droid Sans", b->getLabel()->getFontName());
    EXPECT_EQ(20.f, b->getFontSize());
    EXPECT_EQ("aaaaaaaaaa", b->getString());

    stage.frame();
    // The drawn boxes confirm that the pieces meet without gap or overlap: 0 to 64, 64 to 84 and
    // 84 to 148. Sizes alone would not reveal a wrong anchor or mirror.
    const Rect2 left = drawnSpan(b->getLeftHalf());
    const Rect2 right = drawnSpan(b->getRightHalf());
    const Rect2 arrow = rec.recordOf(b->getArrow())->worldBox;
    EXPECT_FLOAT_EQ(0.f, left.getMinX());
    EXPECT_FLOAT_EQ(64.f, left.getMaxX());
    EXPECT_FLOAT_EQ(64.f, arrow.getMinX());
    EXPECT_FLOAT_EQ(84.f, arrow.getMaxX());
    EXPECT_FLOAT_EQ(84.f, right.getMinX());
    EXPECT_FLOAT_EQ(148.f, right.getMaxX());
    // The halves hang down from the arrow's top edge.
    EXPECT_FLOAT_EQ(30.f, left.getMaxY());
    EXPECT_FLOAT_EQ(-20.f, left.getMinY());
    // The text is outlined (a bordered label).
    EXPECT_EQ(11u, rec.recordsOf(b->getLabel()).size());
}

TEST_F(BubbleLabelTest, ALongerTextWidensBothHalvesAndKeepsTheArrowBetween) {
    BubbleLabel* b = place("aaaaaaaaaa");
    ASSERT_NE(nullptr, b);
    // The new size is expected before any frame is drawn, so the layout has to be redone inside
    // the setter. The halves become (198 - 20) / 2 = 89 wide and the label moves to 198 / 2 = 99.
    b->setString("aaaaaaaaaaaaaaa");  // 150 points
    EXPECT_EQ(Size2(198, 30), b->getContentSize());
    stage.frame();
    const Rect2 left = drawnSpan(b->getLeftHalf());
    const Rect2 right = drawnSpan(b->getRightHalf());
    const Rect2 arrow = rec.recordOf(b->getArrow())->worldBox;
    EXPECT_FLOAT_EQ(89.f, left.size.width);
    EXPECT_FLOAT_EQ(89.f, right.size.width);
    EXPECT_FLOAT_EQ(left.getMaxX(), arrow.getMinX());
    EXPECT_FLOAT_EQ(arrow.getMaxX(), right.getMinX());
    EXPECT_FLOAT_EQ(198.f, right.getMaxX());
    EXPECT_FLOAT_EQ(99.f, b->getLabel()->getPositionX());

    // A bigger font widens it too; a colour changes only the text.
    b->setFontSize(40);  // 15 x 20 = 300 points
    EXPECT_EQ(Size2(348, 30), b->getContentSize());
    // Half of what the arrow leaves again: (348 - 20) / 2 = 164.
    EXPECT_EQ(Size2(164, 50), b->getLeftHalf()->getContentSize());
    b->setFontColor(engine::Color3B{1, 2, 3});
    EXPECT_EQ(3, b->getFontColor().b);
    EXPECT_EQ(Size2(348, 30), b->getContentSize());
}

TEST_F(BubbleLabelTest, AnArrowWiderThanTextAndMarginsLeavesHalvesOfWidthZero) {
    BubbleLabel* b = place("a", "wide_arrow.png");  // 10 + 48 = 58 < 100
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(Size2(58, 30), b->getContentSize());
    // The split would give (58 - 100) / 2 = -21, so the width has to stop at zero. The arrow then
    // starts at 0, where the empty left half ends, although it is wider than the content size.
    EXPECT_EQ(Size2(0, 50), b->getLeftHalf()->getContentSize());
    EXPECT_EQ(Size2(0, 50), b->getRightHalf()->getContentSize());
    EXPECT_EQ(Vec2(0, 0), b->getArrow()->getPosition());
    stage.frame();
    for (engine::Scale9Sprite* half : {b->getLeftHalf(), b->getRightHalf()})
        for (engine::Sprite* piece : half->pieces()) {
            EXPECT_GE(piece->getContentSize().width, 0.f);
            for (const engine::DrawRecord* r : rec.recordsOf(piece)) EXPECT_GE(r->worldBox.size.width, 0.f);
        }
}

TEST_F(BubbleLabelTest, SimpleVariantSetsTheText38PointsAboveTheBackground) {
    for (const char* bg : {"bg_low.png", "bg_high.png"}) {
        BubbleLabel* b = BubbleLabel::createWithBg("hi", bg);
        ASSERT_NE(nullptr, b);
        stage.scene()->addChild(b);
        // In this variant the background is held in the arrow's place and there are no halves. Its
        // own size becomes the bubble's size, and both background and text are centred on half its
        // width.
        const Size2 size = b->getArrow()->getContentSize();
        EXPECT_EQ(size, b->getContentSize()) << bg;
        EXPECT_EQ(nullptr, b->getLeftHalf());
        EXPECT_EQ(Vec2(0.5f, 0), b->getArrow()->getAnchorPoint());
        EXPECT_EQ(Vec2(size.width / 2, 0), b->getArrow()->getPosition()) << bg;
        EXPECT_EQ(Vec2(size.width / 2, 38), b->getLabel()->getPosition()) << bg;
        stage.frame();
        EXPECT_FLOAT_EQ(0.f, rec.recordOf(b->getArrow())->worldBox.getMinY());
        // The text does not resize the background.
        b->setString("a much longer text than before");
        EXPECT_EQ(size, b->getContentSize());
    }
}

TEST_F(BubbleLabelTest, NullNamesGiveNoBubble) {
    EXPECT_EQ(nullptr, BubbleLabel::create("a", "bubble.png", nullptr, Rect2()));
    EXPECT_EQ(nullptr, BubbleLabel::create("a", nullptr, "arrow.png", Rect2()));
    EXPECT_EQ(nullptr, BubbleLabel::create(nullptr, "bubble.png", "arrow.png", Rect2()));
    EXPECT_EQ(nullptr, BubbleLabel::createWithBg("a", nullptr));
    EXPECT_EQ(nullptr, BubbleLabel::createWithBg(nullptr, "bg_low.png"));

    // Re-initialised in place: the same label, new halves.
    BubbleLabel* b = place("aa");
    ASSERT_NE(nullptr, b);
    CustomLabelTTF* label = b->getLabel();
    engine::Scale9Sprite* oldLeft = b->getLeftHalf();
    // The inset rectangle is empty here, yet the width is still 40 + 48 = 88, so the 48 points do
    // not come from the insets.
    ASSERT_TRUE(b->initLabel("aaaa", "bubble.png", "arrow.png", Rect2()));
    EXPECT_EQ(label, b->getLabel());
    // Only the address of the old half is compared. It must not be dereferenced here, because
    // re-initialising has removed that half from the bubble.
    EXPECT_NE(oldLeft, b->getLeftHalf());
    EXPECT_EQ(Size2(88, 30), b->getContentSize());
    EXPECT_EQ(4u, b->getChildrenCount());  // label, two halves, arrow: the old halves went
}

TEST_F(BubbleLabelTest, GettersWithoutALabel) {
    // Built with new and init() rather than through create(), so that no label exists. The test
    // owns this reference and gives it up with release() at the end.
    BubbleLabel* b = new BubbleLabel();
    ASSERT_TRUE(b->init());
    EXPECT_EQ("", b->getString());
    EXPECT_EQ(20.f, b->getFontSize());
    EXPECT_EQ(255, b->getFontColor().r);
    // Without a label both calls must pass without effect: the text is dropped and the size stays
    // empty.
    b->setString("ignored");
    b->updateLayout();
    EXPECT_EQ(Size2(), b->getContentSize());
    b->release();
}

}  // namespace
