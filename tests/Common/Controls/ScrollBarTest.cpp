// The scroll bar: thumb length and position from range, value and step,
// clamping (also when the range moves), hiding on an empty range, the
// track, missing frames, and following a scroll view's offset.
#include <gtest/gtest.h>

#include "Common/Controls/ScrollBar.h"
#include "Common/WidgetTestSupport.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// Puts scroll bars on a stage and compares the thumb's size and position with numbers worked out
// from range, value and step. The fixture caches the thumb and track frames and the placeholder
// icon, and bar builds a bar 400 long and 20 thick in either direction. Tests set step and range
// before the value, because the value is clamped to the range in force, and then read the thumb
// back. The last test lets a scroll view feed the bar through its offset callback.
class ScrollBarTest : public ::testing::Test {
protected:
    ScrollBarTest() {
        widgettest::addFrame("icon_close.png", 32, 32);
        widgettest::addFrame("scrollbar1_thumb.png", 20, 30);
        widgettest::addFrame("scrollbar1_back.png", 12, 40);
    }
    ScrollBar* bar(bool horizontal = false, const char* back = nullptr) {
        ScrollBar* b = horizontal ? ScrollBar::create(400, 20, "scrollbar1_thumb.png", true, back, Rect2())
                                  : ScrollBar::create(20, 400, "scrollbar1_thumb.png", false, back, Rect2());
        stage.scene()->addChild(b);
        return b;
    }
    widgettest::WidgetStage stage;
};

TEST_F(ScrollBarTest, ThumbLengthAndPositionFollowRangeValueAndStep) {
    struct Case {
        const char* what;
        bool horizontal;
        int minimum, maximum, step, value;
        Size2 size;
        Vec2 at;
    };
    // The length is 400 x 400 / 600 = 266 for a span of 600, which leaves 134 points to travel.
    // Vertical bars count from the bottom, so value 0 sits at 134 and 600 at 0; horizontal ones
    // run from 0 to 134. With step 7 whole steps are compared: 57 in 400 and 85 in 600 give 57 /
    // 85 x 400 = 268. A span of 100000 would give under 2 points, so the frame's 30 is used.
    const Case cases[] = {
        {"vertical middle", false, 0, 600, 1, 300, Size2(20, 266), Vec2(0, 67)},
        {"vertical top", false, 0, 600, 1, 0, Size2(20, 266), Vec2(0, 134)},
        {"vertical bottom", false, 0, 600, 1, 600, Size2(20, 266), Vec2(0, 0)},
        {"share capped at 1", false, 0, 100, 1, 50, Size2(20, 400), Vec2(0, 0)},
        {"at least the frame", false, 0, 100000, 1, 0, Size2(20, 30), Vec2(0, 370)},
        {"step quantises the share", false, 0, 600, 7, 0, Size2(20, 268), Vec2(0, 132)},
        {"horizontal middle", true, 0, 600, 1, 300, Size2(266, 20), Vec2(67, 0)},
        {"horizontal end", true, 0, 600, 1, 600, Size2(266, 20), Vec2(134, 0)},
        {"value beyond the range", false, 0, 50, 1, 80, Size2(20, 400), Vec2(0, 0)},
        {"offset range", true, 100, 700, 1, 400, Size2(266, 20), Vec2(67, 0)},
        {"reversed range keeps the thumb on its track", false, 600, 0, 1, 0, Size2(20, 266), Vec2(0, 134)},
    };
    for (const Case& c : cases) {
        // A new bar for every case, so no range or value carries over from the one before.
        ScrollBar* b = bar(c.horizontal);
        b->setValueStep(c.step);
        b->setRang(c.minimum, c.maximum);
        b->setValue(c.value);
        ASSERT_NE(nullptr, b->getThumb());
        EXPECT_TRUE(b->getThumb()->isVisible()) << c.what;
        EXPECT_EQ(c.size, b->getThumb()->getContentSize()) << c.what;
        EXPECT_EQ(c.at, b->getThumb()->getPosition()) << c.what;
    }
}

TEST_F(ScrollBarTest, ValueStaysInsideTheRangeAndEmptyRangesHideTheThumb) {
    ScrollBar* b = bar(true);
    b->setRang(0, 1000);
    b->setValue(800);
    EXPECT_EQ(800, b->getValue());
    // Narrowing the range pulls the value in, and the thumb to the end.
    b->setRang(0, 500);
    EXPECT_EQ(500, b->getValue());
    // 400 x 400 / 500 = 320, leaving 80 points of travel; the value is at its maximum, so the
    // thumb is at 80.
    EXPECT_FLOAT_EQ(320.f, b->getThumb()->getContentSize().width);
    EXPECT_FLOAT_EQ(80.f, b->getThumb()->getPositionX());
    b->setMinimum(60);
    b->setMaximum(90);
    // Each bound can be moved alone and the value follows: 500 is above the new maximum and drops
    // to 90.
    EXPECT_EQ(90, b->getValue());
    b->setValue(-5);
    EXPECT_EQ(60, b->getValue());
    b->setValue(1000);
    EXPECT_EQ(90, b->getValue());

    // With equal bounds there is nowhere to scroll, so the thumb hides, while the value takes the
    // one number left. Widening the range shows the thumb again.
    b->setRang(5, 5);
    EXPECT_FALSE(b->getThumb()->isVisible());
    EXPECT_EQ(5, b->getValue());
    b->setRang(0, 10);
    EXPECT_TRUE(b->getThumb()->isVisible());

    // Steps below 1 are stored as 1.
    for (int step : {0, -3}) {
        b->setValueStep(step);
        EXPECT_EQ(1, b->getValueStep());
    }
    // The current value does not redraw: a thumb moved by hand stays.
    b->setValue(5);
    // -99 is off the track, so any redraw would visibly move the thumb back.
    b->getThumb()->setPositionX(-99.f);
    b->setValue(5);
    EXPECT_FLOAT_EQ(-99.f, b->getThumb()->getPositionX());
}

TEST_F(ScrollBarTest, TrackDrawsOverTheThumbAndMissingFramesAreLogged) {
    ScrollBar* b = bar(false, "scrollbar1_back.png");
    ASSERT_NE(nullptr, b->getBack());
    // The track is stretched along the bar only: its thickness stays that of the frame, 12 here
    // and 40 for the horizontal bar, not the bar's 20.
    EXPECT_EQ(Size2(12, 400), b->getBack()->getContentSize());
    EXPECT_EQ(Vec2(0, 0), b->getBack()->getPosition());
    ASSERT_EQ(2u, b->getChildren().size());
    EXPECT_EQ(b->getThumb(), b->getChildren()[0]);
    EXPECT_EQ(b->getBack(), b->getChildren()[1]);
    EXPECT_EQ(Vec2(0, 0), b->getAnchorPoint());
    ScrollBar* h = bar(true, "scrollbar1_back.png");
    EXPECT_EQ(Size2(400, 40), h->getBack()->getContentSize());

    // Without even the placeholder there is no thumb: nothing ever shows.
    engine::FrameStore::get().removeFrame("icon_close.png");
    engine::Log::clear();
    // Creation still returns a bar, but without a thumb the track is not made either, although its
    // frame is cached. Range and value must keep working with both null.
    ScrollBar* none = ScrollBar::create(20, 400, "missing.png", false, "scrollbar1_back.png", Rect2());
    EXPECT_TRUE(engine::Log::contains("Create scrollbar slider failed: slider image not found."));
    EXPECT_TRUE(engine::Log::contains("initScrollBar"));
    EXPECT_EQ(nullptr, none->getThumb());
    EXPECT_EQ(nullptr, none->getBack());
    none->setRang(0, 100);
    none->setValue(10);
    EXPECT_EQ(10, none->getValue());

    engine::Log::clear();
    // The placeholder is still removed here, so it cannot replace the missing track. Only the
    // track is lost; the thumb is made as usual.
    ScrollBar* noBack = ScrollBar::create(20, 400, "scrollbar1_thumb.png", false, "missing.png", Rect2());
    EXPECT_TRUE(engine::Log::contains("Create scrollbar background failed."));
    EXPECT_NE(nullptr, noBack->getThumb());
    EXPECT_EQ(nullptr, noBack->getBack());
}

TEST_F(ScrollBarTest, FollowsALinkedScrollView) {
    widgettest::RectScrollView* view =
        widgettest::RectScrollView::create(100, 400, Rect2(0, -1000, 100, 1000));
    view->setContent(engine::Node::create());
    view->setPosition(0, 600);
    stage.scene()->addChild(view);
    ScrollBar* b = bar();
    // Content 1000 high in a view 400 high leaves 600 points to scroll. The bar clamps to its own
    // range, so that range has to match the view's for the offsets to come through unchanged.
    b->setRang(static_cast<int>(view->getMinPoint()), static_cast<int>(view->getMaxPoint()));
    view->setScrollValueChangedFunc(b, ENGINE_CALLND(ScrollBar::setValueFunc));
    view->setRealPoint(300.f, true, false);
    EXPECT_EQ(300, b->getValue());
    view->setRealPoint(900.f, true, false);
    EXPECT_EQ(600, b->getValue());
    EXPECT_FLOAT_EQ(0.f, b->getThumb()->getPositionY());
    // Called directly with null data, the function leaves the value at the view's offset.
    b->setValueFunc(view, nullptr);
    EXPECT_EQ(600, b->getValue());
}

}  // namespace
