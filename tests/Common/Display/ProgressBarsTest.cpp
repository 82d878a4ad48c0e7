/*
 * Exercises four progress bar widgets, the repeated sprite row and the icon with a number through
 * their public calls, and compares the resulting geometry, texts and draw records with figures
 * worked out by hand. The usual path is to create a widget, add it to the fixture's scene, set its
 * range and value, redraw with UpdateBar and read the sprites back. Redraws that place the fill at
 * once are checked straight away, while timed fills are moved on with step and steps. Draw records
 * are read after a step(0), which draws without letting time pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/BarTestSupport.h"
#include "Common/Display/ProgressBar.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Display/RepeatSprite.h"
#include "Common/Display/SIconNumber.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Display/Scale9ProgressBar.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {

// The stretchable centre is 10 wide and 6 high. On a 30 x 20 frame that leaves 20 x 14 for the
// caps, which is where the thumb's minimum size comes from, so a change here shifts the expected
// sizes of the Scale9ProgressBar tests.
const engine::Rect2 kInsets(10.f, 5.f, 10.f, 6.f);

// ---- SProgressBar ------------------------------------------------------------

class SProgressBarTest : public BarTest {
protected:
    // A 200-point bar with a 40-point front sprite (and a 20-high track).
    SProgressBar* makeBar(bool withBack = true) {
        // Without a back sprite there is no track: the fill becomes a direct child of the bar, and
        // the bar takes its height from the fill, 16 instead of 20.
        SProgressBar* bar = SProgressBar::createWithScale9SpriteFrame(
            "bar_front.png", withBack ? "bar_back.png" : "", kInsets);
        // The ASSERT macros return without a value, so a helper that returns a pointer has to use
        // EXPECT.
        EXPECT_NE(nullptr, bar);
        m_scene->addChild(bar);
        // At this width one percent is two points of fill, which is the factor behind the widths
        // expected below.
        bar->setWidth(200);
        return bar;
    }
    // Read this together with fillScale. Below its natural 40 points the sprite keeps a preferred
    // width of 40 and is shrunk by scale, so the width seen on screen is the product of the two.
    static float fillWidth(SProgressBar* bar) { return bar->FrontSprite()->getPreferredSize().width; }
    static float fillScale(SProgressBar* bar) { return bar->FrontSprite()->getScaleX(); }
};

TEST_F(SProgressBarTest, BuildsTrackFillAndHiddenTip) {
    SProgressBar* bar = makeBar();
    EXPECT_EQ(bar->BackSprite(), bar->FrontSprite()->getParent());
    // Centred in the 60 x 20 track: ((60 - 40) / 2, (20 - 16) / 2).
    EXPECT_EQ(engine::Vec2(10.f, 2.f), bar->FrontSprite()->getPosition());
    // The width is the one given to setWidth and the height is the track's. The fill's x of 10
    // above still comes from the track's natural 60 points, so widening the bar does not move the
    // fill.
    EXPECT_EQ(engine::Size2(200.f, 20.f), bar->getContentSize());
    ASSERT_NE(nullptr, bar->TipLabel());
    EXPECT_FALSE(bar->TipLabel()->isVisible());
    EXPECT_EQ("Droid Sans", bar->TipLabel()->getFontName());

    SProgressBar* bare = makeBar(false);
    EXPECT_EQ(bare, bare->FrontSprite()->getParent());
    EXPECT_EQ(engine::Size2(200.f, 16.f), bare->getContentSize());
}

// Checks both ways of drawing a fill: from 40 points up the preferred width changes at scale 1,
// below that the width stays 40 and the scale carries the rest. For value 15 of 100 the target is
// 30 points, drawn as 40 x 0.75.
TEST_F(SProgressBarTest, FillWidthScaleAndMinimumWidth) {
    struct Case {
        int value;
        // Lower bound in points for a fill above zero. Value 3 would give 6 points, is raised to
        // 12, and 12 / 40 gives the scale 0.3.
        int minWidth;
        float width;
        float scale;
    };
    const Case cases[] = {
        {0, 0, 40.f, 0.f},      // narrower than the caps: natural width shrunk to nothing
        {0, 12, 40.f, 0.f},     // the minimum width does not show a zero value
        {3, 12, 40.f, 0.3f},    // w = 6 < 12: drawn 12 points wide
        {15, 12, 40.f, 0.75f},  // w = 30, above the minimum
        {50, 12, 100.f, 1.f},  {100, 0, 200.f, 1.f}, {150, 0, 200.f, 1.f},  // above the range: full
        {-20, 0, 40.f, 0.f},                                                // below the range: empty
    };
    for (const Case& c : cases) {
        // A fresh bar for each case keeps the minimum width and the last drawn fill of one case
        // out of the next.
        SProgressBar* bar = makeBar();
        bar->setBarMinWidth(c.minWidth);
        bar->setValue(c.value);
        bar->UpdateBar(true);
        EXPECT_FLOAT_EQ(c.width, fillWidth(bar)) << c.value << " min " << c.minWidth;
        EXPECT_FLOAT_EQ(c.scale, fillScale(bar)) << c.value << " min " << c.minWidth;
    }
    SProgressBar* bar = makeBar();
    // setPercent takes the percentage directly, past value and range, and has to hold it to 0..100
    // as well: 130 draws 200 points, not 260.
    bar->setPercent(-5.f, true);
    EXPECT_FLOAT_EQ(0.f, fillScale(bar));
    bar->setPercent(130.f, true);
    EXPECT_FLOAT_EQ(200.f, fillWidth(bar));
}

TEST_F(SProgressBarTest, AnEmptyOrUpsideDownRangeDrawsEmpty) {
    const struct {
        int minimum;
        int maximum;
        // These ranges would mislead a plain division. 10..10 divides by zero, 20..10 at 15 gives
        // -5 / -10, half full, and 0..-50 at -60 gives 1.2, which clamping would turn into a full
        // bar.
        int value;
    } cases[] = {{10, 10, 5}, {10, 10, 10}, {20, 10, 15}, {0, -50, -60}};
    for (const auto& c : cases) {
        SProgressBar* bar = makeBar();
        bar->setMinValue(c.minimum);
        bar->setMaxValue(c.maximum);
        bar->setValue(c.value);
        bar->UpdateBar(true);
        // The target is checked as well as the scale, so that an empty picture cannot hide a wrong
        // percentage that a later timed fill would head for.
        EXPECT_FLOAT_EQ(0.f, bar->getTargetPercent()) << c.minimum << ".." << c.maximum << " at " << c.value;
        EXPECT_FLOAT_EQ(0.f, fillScale(bar)) << c.minimum << ".." << c.maximum << " at " << c.value;
    }
}

// Separates three results of one value: what is stored, what the tip says and how wide the fill
// is. The tip shows the stored value over the maximum and leaves the minimum out, while the fill
// is measured from the minimum: 55 in 10..100 is 45 / 90, half of 200 points.
TEST_F(SProgressBarTest, ClampingAndTipText) {
    struct Case {
        bool clamp;
        int minimum;
        int value;
        // With clamping on, the value is pulled into the range: 150 becomes 100 and 5 becomes 10.
        // With it off the value is kept as given, and the drawn width alone is limited.
        int stored;
        const char* tip;
        float width;
    };
    const Case cases[] = {
        {false, 0, 150, 150, "150/100", 200.f}, {true, 0, 150, 100, "100/100", 200.f},
        {true, 10, 5, 10, "10/100", 40.f},      {false, 10, 5, 5, "5/100", 40.f},
        {false, 10, 55, 55, "55/100", 100.f},
    };
    for (const Case& c : cases) {
        SProgressBar* bar = makeBar();
        // The flag and both limits are set before the value. The stored value is read before
        // UpdateBar, so clamping must not wait for the redraw.
        bar->setClamVlaue(c.clamp);
        bar->setMinValue(c.minimum);
        bar->setMaxValue(100);
        bar->setValue(c.value);
        EXPECT_EQ(c.stored, bar->getValue()) << c.value;
        bar->UpdateBar(true);
        EXPECT_EQ(c.tip, bar->TipLabel()->getString());
        EXPECT_FLOAT_EQ(c.width, fillWidth(bar)) << c.value;
    }
}

// In a timed fill one direction moves by one percent per tick of 0.05 seconds and the opposite one
// reaches the target on the first tick. Increase animates rising values, Decrease animates falling
// ones; One is checked rising and Three falling.
TEST_F(SProgressBarTest, TimedFillAnimatesOneDirectionAndJumpsTheOther) {
    struct Case {
        enProgressBarDir dir;
        int from, to;
        // The distance in percent for the animated direction, 80 - 30 = 50, and 1 for a jump.
        int ticksToReach;
    };
    const Case cases[] = {
        {kProgressBarDirIncrease, 30, 80, 50}, {kProgressBarDirIncrease, 80, 30, 1},
        {kProgressBarDirDecrease, 80, 30, 50}, {kProgressBarDirDecrease, 30, 80, 1},
        {kProgressBarDirOne, 30, 80, 50},      {kProgressBarDirThree, 80, 30, 1},
    };
    for (const Case& c : cases) {
        SProgressBar* bar = makeBar();
        bar->setDir(c.dir);
        bar->setValue(c.from);
        // Draws the starting value at once, so that the timed fill below has a known percentage to
        // leave from.
        bar->UpdateBar(true);
        bar->setValue(c.to);
        bar->UpdateBar(false);
        EXPECT_TRUE(bar->isFilling());
        // The tip follows the value at once.
        EXPECT_EQ(std::to_string(c.to) + "/100", bar->TipLabel()->getString());
        // Stops one tick short. An animated 30 to 80 stands at 79 here, while for a jump no time
        // has passed and the old percentage is still shown.
        steps(c.ticksToReach - 1, 0.05);
        EXPECT_NE(static_cast<float>(c.to), bar->getShownPercent()) << c.dir << " " << c.from;
        step(0.05);
        EXPECT_FLOAT_EQ(static_cast<float>(c.to), bar->getShownPercent()) << c.dir << " " << c.from;
        // The targets are 30 and 80 percent, 60 and 160 points. Both are above the natural 40, so
        // the preferred width alone describes the fill.
        EXPECT_FLOAT_EQ(c.to * 2.f, fillWidth(bar));
        // At the target the tick stays scheduled and changes nothing.
        steps(5, 0.05);
        EXPECT_TRUE(bar->isFilling());
        EXPECT_FLOAT_EQ(c.to * 2.f, fillWidth(bar));
        bar->removeFromParent();
    }
}

TEST_F(SProgressBarTest, TimedFillStepsAndRestartsFromThePreviousTarget) {
    SProgressBar* bar = makeBar();
    bar->setValue(30);
    bar->UpdateBar(true);
    bar->setValue(80);
    bar->UpdateBar(false);
    steps(10, 0.05);
    // Ten ticks from 30 give 40 percent, which is 80 points of the 200.
    EXPECT_FLOAT_EQ(40.f, bar->getShownPercent());
    EXPECT_FLOAT_EQ(80.f, fillWidth(bar));
    // A new target continues from the last target (80), not from 40.
    bar->setValue(90);
    bar->UpdateBar(false);
    step(0.05);
    // One tick on from 80. Continuing from the shown 40 would have given 41.
    EXPECT_FLOAT_EQ(81.f, bar->getShownPercent());
    // A slower step interval applies to a fill started afterwards.
    bar->setValue(20);
    bar->UpdateBar(true);
    // An immediate redraw also ends the running fill. Without that the old tick would go on
    // changing the bar while the next start value is being set up.
    EXPECT_FALSE(bar->isFilling());
    // For this bar the duration is the time between two one-percent ticks, not the length of the
    // whole fill. The first 0.05 seconds below therefore change nothing and the second make 21.
    bar->setDuration(0.1f);
    bar->setValue(40);
    bar->UpdateBar(false);
    step(0.05);
    EXPECT_FLOAT_EQ(20.f, bar->getShownPercent());
    step(0.05);
    EXPECT_FLOAT_EQ(21.f, bar->getShownPercent());
}

// The anchor decides which end of the fill stays put when its width changes. Increase pins the
// right end at x = 200, so the fill grows to the left; One and Decrease pin the left end.
TEST_F(SProgressBarTest, DirectionMovesTheFillAnchor) {
    SProgressBar* bar = makeBar();
    bar->setDir(kProgressBarDirOne);
    EXPECT_EQ(engine::Vec2(0.f, 0.f), bar->FrontSprite()->getAnchorPoint());
    bar->setDir(kProgressBarDirIncrease);
    EXPECT_EQ(engine::Vec2(1.f, 0.f), bar->FrontSprite()->getAnchorPoint());
    EXPECT_FLOAT_EQ(200.f, bar->FrontSprite()->getPositionX());  // the track's width after setWidth
    // Going back from Increase checks that the left anchor is set again and not just left over
    // from creation.
    bar->setDir(kProgressBarDirDecrease);
    EXPECT_EQ(engine::Vec2(0.f, 0.f), bar->FrontSprite()->getAnchorPoint());
}

TEST_F(SProgressBarTest, WidthAndTipPlacement) {
    SProgressBar* bar = makeBar();
    bar->setValue(50);
    bar->UpdateBar(true);
    bar->setWidth(300);
    // Full until the next redraw.
    EXPECT_FLOAT_EQ(300.f, fillWidth(bar));
    // The tip's box follows the bar: 4 points narrower than its 300 and 12 points taller than its
    // 20.
    EXPECT_EQ(engine::Size2(296.f, 32.f), bar->TipLabel()->getDimensions());
    bar->UpdateBar(true);
    EXPECT_FLOAT_EQ(150.f, fillWidth(bar));

    struct Case {
        // 0 puts the 32-high text box above y = 12, reaching up to 44, and 2 hangs it below y =
        // -2. 1 centres it on the track, and so does 7, a number outside the known choices.
        int align;
        engine::Vec2 anchor;
        engine::Vec2 position;
        int textAlign;
    };
    const Case cases[] = {
        {0, {0.5f, 0.f}, {150.f, 12.f}, engine::LabelTTF::kAlignBottom},
        {2, {0.5f, 1.f}, {150.f, -2.f}, engine::LabelTTF::kAlignTop},
        {1, {0.5f, 0.5f}, {150.f, 10.f}, engine::LabelTTF::kAlignMiddle},
        {7, {0.5f, 0.5f}, {150.f, 10.f}, engine::LabelTTF::kAlignMiddle},
    };
    for (const Case& c : cases) {
        bar->setTextVerticalAlign(c.align);
        EXPECT_EQ(c.anchor, bar->TipLabel()->getAnchorPoint()) << c.align;
        EXPECT_EQ(c.position, bar->TipLabel()->getPosition()) << c.align;
        EXPECT_EQ(c.textAlign, bar->TipLabel()->getVerticalAlignment()) << c.align;
    }
    // The tip is hidden on a new bar. It has to be shown before the step, or there would be no
    // draw record to read.
    bar->setShowTipText(true);
    bar->setTipTextColor(engine::Color3B(255, 0, 0));
    bar->setTextFontSize(14);
    step(0);
    const engine::DrawRecord* tip = engine::DrawRecorder::get().recordOf(bar->TipLabel());
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ("50/100", tip->name);
    EXPECT_EQ(255, tip->color.r);
    EXPECT_EQ(0, tip->color.g);
    EXPECT_FLOAT_EQ(14.f, bar->TipLabel()->getFontSize());
}

// ---- Scale9ProgressBar ----------------------------------------------------------

class Scale9ProgressBarTest : public BarTest {
protected:
    // Requested 200 x 20; caps 10 wide, middle frames 16 wide, thumb
    // 30 x 20 with insets 10 x 6 (minimum size 20 x 14).
    Scale9ProgressBar* makeBar(const char* thumb = "s9_thumb.png") {
        // The track is built from the requested 200 points in whole middle frames and comes out
        // longer, so the tests below reckon with 212 and not with 200.
        Scale9ProgressBar* bar = Scale9ProgressBar::create(200, 20, "s9", "s9_mid.png", thumb, kInsets);
        EXPECT_NE(nullptr, bar);
        if (bar) m_scene->addChild(bar);
        return bar;
    }
    static engine::Size2 thumbSize(Scale9ProgressBar* bar) { return bar->Thumb()->getPreferredSize(); }
};

TEST_F(Scale9ProgressBarTest, TrackTilesWholeMiddleFrames) {
    Scale9ProgressBar* bar = makeBar();
    // s = 180 = 11 x 16 + 4: 12 frames, 10 + 10 + 192 = 212.
    EXPECT_FLOAT_EQ(212.f, bar->getBarSize().width);
    EXPECT_EQ(engine::Size2(212.f, 20.f), bar->getContentSize());
    // The right cap is placed at the far end of the rounded-up track and the middle begins after
    // the left cap's 10 points, both at half the height.
    EXPECT_EQ(engine::Vec2(212.f, 10.f), bar->RightCap()->getPosition());
    EXPECT_EQ(engine::Vec2(10.f, 10.f), bar->Middle()->getPosition());
    EXPECT_EQ(12, bar->Middle()->getMaxRepeat());
    EXPECT_EQ(12, bar->Middle()->frontCount());
    EXPECT_EQ(engine::Size2(20.f, 14.f), bar->getThumbMinSize());
    const std::vector<engine::Node*>& children = bar->getChildren();
    // Stops the test here if the count is wrong, since the lines below index up to 4. The order is
    // part of the check: track pieces, then the thumb, then the tip.
    ASSERT_EQ(5u, children.size());
    EXPECT_EQ(bar->LeftCap(), children[0]);
    EXPECT_EQ(bar->RightCap(), children[1]);
    EXPECT_EQ(bar->Middle(), children[2]);
    EXPECT_EQ(bar->Thumb(), children[3]);
    EXPECT_EQ(bar->TipLabel(), children[4]);

    // Narrow requests: the remainder adds a frame; below the two caps none.
    const struct {
        int requested;
        float width;
        int frames;
    } narrow[] = {{25, 36.f, 1}, {15, 36.f, 1}, {4, 20.f, 0}, {36, 36.f, 1}, {37, 52.f, 2}};
    for (const auto& c : narrow) {
        // These bars are not put into the scene; the track's size is settled by create, without a
        // redraw.
        Scale9ProgressBar* b =
            Scale9ProgressBar::create(c.requested, 20, "s9", "s9_mid.png", "s9_thumb.png", kInsets);
        ASSERT_NE(nullptr, b);
        EXPECT_FLOAT_EQ(c.width, b->getBarSize().width) << c.requested;
        EXPECT_EQ(c.frames, b->Middle()->getMaxRepeat()) << c.requested;
    }

    // A null name for the track or for the thumb makes create return null instead of a bar with
    // parts left out.
    EXPECT_EQ(nullptr, Scale9ProgressBar::create(200, 20, nullptr, "s9_mid.png", "s9_thumb.png", kInsets));
    EXPECT_EQ(nullptr, Scale9ProgressBar::create(200, 20, "s9", "s9_mid.png", nullptr, kInsets));
}

// The thumb is its minimum size plus the value's share of the remaining space, along one axis; the
// other axis is filled. Across the bar that is 20 + 192 x ratio, upwards 14 + 6 x ratio. The ratio
// is not limited above, so 150 gives 20 + 288 = 308.
TEST_F(Scale9ProgressBarTest, ThumbFollowsValueAcrossOrUp) {
    struct Case {
        bool horizontal;
        int value;
        engine::Size2 thumb;
    };
    const Case cases[] = {
        {true, 0, {20.f, 20.f}},                                  // the caps only
        {true, 50, {116.f, 20.f}},                                // 20 + 192 x 0.5
        {true, 100, {212.f, 20.f}},  {true, 150, {308.f, 20.f}},  // nothing clamps
        {false, 25, {212.f, 15.5f}},                              // full width, 14 + 6 x 0.25 high
        {false, 0, {212.f, 14.f}},
    };
    for (const Case& c : cases) {
        Scale9ProgressBar* bar = makeBar();
        bar->setHor(c.horizontal);
        bar->setValue(c.value);
        bar->UpdateBar(true);
        // Holds at value 0 too, because this thumb has caps to show. The frame without caps below
        // is the case that is hidden.
        EXPECT_TRUE(bar->Thumb()->isVisible());
        EXPECT_EQ(c.thumb, thumbSize(bar)) << c.horizontal << " " << c.value;
        EXPECT_EQ(std::to_string(c.value) + "/100", bar->TipLabel()->getString());
    }
    // A thumb frame that is all caps-free centre is hidden at value 0.
    Scale9ProgressBar* bare = Scale9ProgressBar::create(200, 20, "s9", "s9_mid.png", "s9_bare.png",
                                                        engine::Rect2(0.f, 0.f, 10.f, 10.f));
    ASSERT_NE(nullptr, bare);
    bare->setValue(0);
    bare->UpdateBar(true);
    EXPECT_FALSE(bare->Thumb()->isVisible());
    bare->setValue(10);
    bare->UpdateBar(true);
    EXPECT_TRUE(bare->Thumb()->isVisible());
}

// Unlike SProgressBar, this bar begins a timed fill at ratio 1 whatever it showed before, and
// moves by 0.05 every half second. Reaching 0.5 takes ten ticks.
TEST_F(Scale9ProgressBarTest, TimedFillStartsFullAndMovesFiveHundredthsPerTick) {
    Scale9ProgressBar* bar = makeBar();
    bar->setValue(50);
    bar->UpdateBar(false);
    EXPECT_TRUE(bar->isFilling());
    EXPECT_FLOAT_EQ(1.f, bar->getShownRatio());
    step(0.5);
    // The ratio is built up by repeated float steps, hence the tolerance. At the target it is
    // compared as 0.5 directly, so the last step has to land on it.
    EXPECT_NEAR(0.95f, bar->getShownRatio(), 1e-5);
    EXPECT_NEAR(20.f + 192.f * 0.95f, thumbSize(bar).width, 1e-3);
    EXPECT_FLOAT_EQ(20.f, thumbSize(bar).height);
    step(0.25);  // between ticks
    EXPECT_NEAR(0.95f, bar->getShownRatio(), 1e-5);
    // Nine ticks have passed after these, 1 - 9 x 0.05 = 0.55. The odd quarter second above shifts
    // the tick times but not their number.
    steps(8, 0.5);
    EXPECT_NEAR(0.55f, bar->getShownRatio(), 1e-5);
    step(0.5);
    EXPECT_FLOAT_EQ(0.5f, bar->getShownRatio());
    EXPECT_FLOAT_EQ(116.f, thumbSize(bar).width);
    steps(3, 0.5);
    EXPECT_FLOAT_EQ(116.f, thumbSize(bar).width);
    EXPECT_TRUE(bar->isFilling());

    // A vertical fill keeps the width and moves the height.
    bar->setHor(false);
    bar->setValue(0);
    // Starts from full again although the thumb last stood at one half: the first tick shows 14 +
    // 6 x 0.95 = 19.7 points of height.
    bar->UpdateBar(false);
    step(0.5);
    EXPECT_FLOAT_EQ(212.f, thumbSize(bar).width);
    EXPECT_NEAR(14.f + 6.f * 0.95f, thumbSize(bar).height, 1e-4);
    bar->UpdateBar(true);
    EXPECT_FALSE(bar->isFilling());
    EXPECT_FLOAT_EQ(14.f, thumbSize(bar).height);
}

TEST_F(Scale9ProgressBarTest, ContentSizePlacesTipAndRedraws) {
    Scale9ProgressBar* bar = makeBar();
    bar->setValue(100);
    bar->setTextVerticalAlign(0);
    // No UpdateBar follows, so setContentSize itself has to redraw the thumb and place the tip.
    // The thumb uses the new 200 points, 20 + 180, but the tip is centred on the track, 212 / 2 =
    // 106.
    bar->setContentSize(engine::Size2(200.f, 20.f));
    // A full thumb spans the content size while the track stays 212 long.
    EXPECT_EQ(engine::Size2(200.f, 20.f), thumbSize(bar));
    EXPECT_EQ(engine::Vec2(106.f, 24.f), bar->TipLabel()->getPosition());
    bar->setTextVerticalAlign(2);
    EXPECT_EQ(engine::Vec2(106.f, -4.f), bar->TipLabel()->getPosition());
    bar->setTextVerticalAlign(1);
    EXPECT_EQ(engine::Vec2(106.f, 10.f), bar->TipLabel()->getPosition());
}

// ---- ProgressBar --------------------------------------------------------------

class TimerBarTest : public BarTest {
protected:
    ProgressBar* makeBar() {
        ProgressBar* bar = ProgressBar::createWithSpriteFrame("pb_front.png", "pb_back.png");
        EXPECT_NE(nullptr, bar);
        m_scene->addChild(bar);
        return bar;
    }
};

// A new bar shows a full timer and no text until its first UpdateBar, even after a frame has
// passed.
TEST_F(TimerBarTest, NewBarIsFullWithEmptyTip) {
    ProgressBar* bar = makeBar();
    ASSERT_NE(nullptr, bar->Background());
    EXPECT_EQ(engine::Size2(100.f, 12.f), bar->getContentSize());
    EXPECT_EQ(engine::ProgressTimer::Type::Bar, bar->Timer()->getType());
    // A change rate of 1 in x and 0 in y makes the percentage cut the width and leave the height
    // alone.
    EXPECT_EQ(engine::Vec2(1.f, 0.f), bar->Timer()->getBarChangeRate());
    step(1.0 / 60);
    EXPECT_FLOAT_EQ(100.f, bar->Timer()->getPercentage());
    EXPECT_EQ("", bar->TipLabel()->getString());
    EXPECT_TRUE(bar->TipLabel()->isVisible());
    EXPECT_EQ(engine::Size2(100.f, 12.f), bar->TipLabel()->getDimensions());
    EXPECT_EQ(nullptr, ProgressBar::createWithSpriteFrame("pb_front.png", "")->Background());
}

TEST_F(TimerBarTest, FillAnimatesFromThePreviousValue) {
    ProgressBar* bar = makeBar();
    // Here the duration is the length of the whole fill. From 100 to 30 in 0.5 seconds, the
    // halfway point is 65.
    bar->setDuration(0.5f);
    step(0);
    bar->setValue(30);
    bar->UpdateBar();
    EXPECT_EQ("30/100", bar->TipLabel()->getString());
    step(0.25);
    EXPECT_NEAR(65.f, bar->Timer()->getPercentage(), 0.01);
    step(0.25);
    EXPECT_FLOAT_EQ(30.f, bar->Timer()->getPercentage());

    // Two values before one redraw: from the value before the second.
    bar->setValue(50);
    bar->setValue(70);
    // The start is 50, the value replaced by the last setValue, and not the 30 on screen: halfway
    // to 70 is 60.
    bar->UpdateBar();
    step(0.25);
    EXPECT_NEAR(60.f, bar->Timer()->getPercentage(), 0.01);

    // At once: the running fill stops; the next fill starts from it.
    bar->setValueImmediately(60);
    EXPECT_FLOAT_EQ(60.f, bar->Timer()->getPercentage());
    // Lets the rest of the stopped fill's time pass. Had it still been running, it would have
    // ended at 70.
    step(0.25);
    EXPECT_FLOAT_EQ(60.f, bar->Timer()->getPercentage());
    bar->setValue(80);
    bar->UpdateBar();
    step(0.25);
    EXPECT_NEAR(70.f, bar->Timer()->getPercentage(), 0.01);
    step(0.25);
    EXPECT_FLOAT_EQ(80.f, bar->Timer()->getPercentage());
    // Draws once more, so that the record holds the final percentage: 80 of the front frame's 100
    // points.
    step(0);
    const engine::DrawRecord* r = engine::DrawRecorder::get().recordOf(bar->Timer());
    ASSERT_NE(nullptr, r);
    EXPECT_FLOAT_EQ(80.f, r->part.size.width);
}

// ---- RepeatSprite and RepeatProgressBar ------------------------------------------------

class RepeatTest : public BarTest {
protected:
    RepeatSprite* makeRow(int count, float margin, engine::Vec2 dir) {
        RepeatSprite* row = RepeatSprite::createWithSpriteFrameName("pip.png", engine::Vec2(1.f, 1.f));
        EXPECT_NE(nullptr, row);
        // With the anchor in the corner, the first copy's origin is the node's own position and
        // the others can be written as plain multiples of the step.
        row->setAnchorPoint(engine::Vec2(0.f, 0.f));
        row->setRepeatCount(count);
        row->setMargin(margin);
        row->setDir(dir);
        m_scene->addChild(row);
        return row;
    }
    // The world origins of the copies in the node's draw record.
    static std::vector<engine::Vec2> drawnAt(engine::Node* node) {
        step(0);
        std::vector<const engine::DrawRecord*> records = engine::DrawRecorder::get().recordsOf(node);
        // A row with nothing to draw leaves no record, and the count of zero below relies on
        // getting an empty list here.
        if (records.empty()) return {};
        // The copies have to share a single draw call whose count matches its points, however long
        // the row is.
        EXPECT_EQ(1u, records.size());
        EXPECT_EQ(static_cast<long long>(records[0]->points.size()), records[0]->count);
        return records[0]->points;
    }
};

// The step is the frame's size plus the margin along the direction: 20 + 4 = 24 across, 10 + 2 =
// 12 up. The content leaves out the last margin, 5 x 24 - 4 = 116, and falls back to one frame for
// a count of 0.
TEST_F(RepeatTest, CopiesAlongTheDirectionInOneDraw) {
    using P = std::vector<engine::Vec2>;
    struct Case {
        int count;
        float margin;
        engine::Vec2 dir;
        // Draws the last copy alone, at the place it has in the full row: 96 for the fifth. The
        // content size still covers the whole row.
        bool drawOne;
        P at;
        engine::Size2 content;
    };
    const Case cases[] = {
        {5, 4.f, {1.f, 0.f}, false, P{{0, 0}, {24, 0}, {48, 0}, {72, 0}, {96, 0}}, {116.f, 10.f}},
        {5, 4.f, {1.f, 0.f}, true, P{{96, 0}}, {116.f, 10.f}},
        {3, 2.f, {0.f, 1.f}, false, P{{0, 0}, {0, 12}, {0, 24}}, {20.f, 34.f}},
        {3, 2.f, {0.f, 1.f}, true, P{{0, 24}}, {20.f, 34.f}},
        {1, 4.f, {1.f, 0.f}, true, P{{0, 0}}, {20.f, 10.f}},
        {0, 4.f, {1.f, 0.f}, false, P{}, {20.f, 10.f}},
    };
    for (const Case& c : cases) {
        RepeatSprite* row = makeRow(c.count, c.margin, c.dir);
        row->setDrawOne(c.drawOne);
        row->updateContentSize();
        EXPECT_EQ(c.content, row->getContentSize()) << c.count << " " << c.drawOne;
        const P at = drawnAt(row);
        // Has to stop on a mismatch, as the loop below indexes both lists by the drawn count.
        ASSERT_EQ(c.at.size(), at.size()) << c.count << " " << c.drawOne;
        for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(c.at[i], at[i]) << c.count << " copy " << i;
        row->removeFromParent();
    }
}

TEST_F(RepeatTest, ContentSizeIsComputedOnce) {
    RepeatSprite* row = makeRow(2, 0.f, {1.f, 0.f});
    row->updateContentSize();
    EXPECT_EQ(engine::Size2(40.f, 10.f), row->getContentSize());
    row->setRepeatCount(4);
    row->updateContentSize();
    // The first computed size is kept while the drawing follows the new count, so four copies are
    // drawn from a node that still measures two.
    EXPECT_EQ(engine::Size2(40.f, 10.f), row->getContentSize());
    EXPECT_EQ(4u, drawnAt(row).size());

    // A base size set apart from the frame steps the copies.
    RepeatSprite* wide = makeRow(3, 0.f, {1.f, 0.f});
    wide->setSTBaseSize(engine::Size2(30.f, 10.f), engine::Vec2(1.f, 1.f));
    // With factors of 1 the content stays at the frame's 20 x 10, while the copies move 30 apart
    // and the third starts at 60. A factor of 2 in x below makes the content 30 x 2 = 60 wide.
    EXPECT_EQ(engine::Size2(20.f, 10.f), wide->getContentSize());
    wide->setPosition(0.f, 100.f);
    const std::vector<engine::Vec2> at = drawnAt(wide);
    ASSERT_EQ(3u, at.size());
    EXPECT_EQ(engine::Vec2(60.f, 100.f), at[2]);
    wide->setSTBaseSize(engine::Size2(30.f, 10.f), engine::Vec2(2.f, 1.f));
    EXPECT_EQ(engine::Size2(60.f, 10.f), wide->getContentSize());
}

// The count runs from the minimum to the maximum repeat with the value's share, rounded down: 45
// of 100 over 0..10 is 4, and 50 of 100 over 2..10 is 2 + 4 = 6.
TEST_F(RepeatTest, BarCountsFollowValueBetweenRepeats) {
    struct Case {
        int minRepeat, maxRepeat, maximum, value;
        int stored, count;
    };
    const Case cases[] = {
        {0, 10, 100, 45, 45, 4},
        {0, 10, 100, 100, 100, 10},
        {0, 10, 100, 130, 100, 10},
        {0, 10, 100, -5, 0, 0},
        {2, 10, 100, 0, 0, 2},
        {2, 10, 100, 50, 50, 6},
        {0, 10, 2000000000, 1999999999, 1999999999, 9},  // no overflow in the product
    };
    for (const Case& c : cases) {
        // Base sizes of 0 leave the step at the frame's own 20 x 10, as the content size checked
        // below shows.
        RepeatProgressBar* bar =
            RepeatProgressBar::createWithSpriteFrame("pip.png", "pip_off.png", engine::Vec2(1.f, 1.f), 0, 0);
        ASSERT_NE(nullptr, bar);
        m_scene->addChild(bar);
        bar->setMinRepeat(c.minRepeat);
        bar->setMaxRepeat(c.maxRepeat);
        // The maximum is set before the value, which is held to 0..maximum: 130 is stored as 100
        // and -5 as 0.
        bar->setMaxValue(c.maximum);
        bar->setValue(c.value);
        bar->UpdateBar();
        EXPECT_EQ(c.stored, bar->getValue()) << c.value;
        EXPECT_EQ(c.count, bar->FrontRow()->getRepeatCount()) << c.value;
        EXPECT_EQ(c.maxRepeat, bar->BackRow()->getRepeatCount());
        // With a back row the bar has the background's size.
        EXPECT_EQ(engine::Size2(20.f * c.maxRepeat, 10.f), bar->getContentSize());
        bar->removeFromParent();
    }
}

TEST_F(RepeatTest, BarRowsKeepTheirFirstSizeAndOptionalParts) {
    RepeatProgressBar* bar =
        RepeatProgressBar::createWithSpriteFrame("pip.png", "", engine::Vec2(1.f, 1.f), 16, 8);
    ASSERT_NE(nullptr, bar);
    m_scene->addChild(bar);
    EXPECT_EQ(nullptr, bar->BackRow());
    EXPECT_EQ(engine::Size2(16.f, 8.f), bar->FrontRow()->getBaseSize());
    // Before the first redraw: one frame's size.
    EXPECT_EQ(engine::Size2(20.f, 10.f), bar->getFrontFrameSize());
    EXPECT_EQ(engine::Size2(), bar->getBackgroundFrameSize());
    bar->setMaxRepeat(5);
    bar->setMargin(2.f);
    bar->setValue(40);
    bar->UpdateBar();
    EXPECT_EQ(2, bar->FrontRow()->getRepeatCount());
    // Base size 16 x 8: max(16, 2 x 18 - 2) wide, 8 high.
    EXPECT_EQ(engine::Size2(34.f, 8.f), bar->getContentSize());
    bar->setValue(100);
    bar->UpdateBar();
    EXPECT_EQ(5, bar->FrontRow()->getRepeatCount());
    // Five copies would measure 5 x 18 - 2 = 88, but the row keeps the 34 from its first redraw.
    EXPECT_EQ(engine::Size2(34.f, 8.f), bar->getFrontFrameSize());
    // Operations on the absent back row do nothing.
    bar->changeBackgroundFrame("pip_off.png");
    bar->setBackgroundFrameOpacity(10);
    bar->setBackgroundFrameGray(true);
    // Opacity is limited to 255 rather than wrapped into a byte, where 300 would become 44.
    bar->setFrontFrameOpacity(300);
    EXPECT_EQ(255, bar->FrontRow()->getOpacity());
    bar->setDrawOne(true);
    EXPECT_TRUE(bar->FrontRow()->getDrawOne());
}

// ---- Degenerate ranges over the four bars ---------------------------------------

TEST_F(BarTest, DegenerateRangesDrawEmptyAndKeepTheTip) {
    struct Case {
        std::string name;
        // The lambdas capture nothing and so cannot reach the fixture; the scene is handed to them
        // as an argument.
        std::function<void(engine::Scene*)> run;
    };
    const std::vector<Case> cases = {
        {"SProgressBar min == max",
         [](engine::Scene* scene) {
             SProgressBar* bar =
                 SProgressBar::createWithScale9SpriteFrame("bar_front.png", "bar_back.png", kInsets);
             scene->addChild(bar);
             bar->setWidth(200);
             bar->setMinValue(50);
             bar->setMaxValue(50);
             bar->setValue(50);
             bar->UpdateBar(true);
             EXPECT_FLOAT_EQ(0.f, bar->FrontSprite()->getScaleX());
             EXPECT_FLOAT_EQ(0.f, bar->getTargetPercent());
             EXPECT_EQ("50/50", bar->TipLabel()->getString());
             bar->setValue(60);
             // A timed fill must stay at 0 as well, even though 60 lies above both limits.
             bar->UpdateBar(false);
             step(0.05);
             EXPECT_FLOAT_EQ(0.f, bar->getShownPercent());
         }},
        {"Scale9ProgressBar max 0",
         [](engine::Scene* scene) {
             Scale9ProgressBar* bar =
                 Scale9ProgressBar::create(200, 20, "s9", "s9_mid.png", "s9_thumb.png", kInsets);
             scene->addChild(bar);
             bar->setMaxValue(0);
             bar->setValue(5);
             bar->UpdateBar(true);
             EXPECT_EQ(engine::Size2(20.f, 20.f), bar->Thumb()->getPreferredSize());
             EXPECT_EQ("5/0", bar->TipLabel()->getString());
         }},
        {"Scale9ProgressBar max -10",
         [](engine::Scene* scene) {
             Scale9ProgressBar* bar =
                 Scale9ProgressBar::create(200, 20, "s9", "s9_mid.png", "s9_thumb.png", kInsets);
             scene->addChild(bar);
             bar->setMaxValue(-10);
             bar->setValue(5);
             bar->UpdateBar(false);
             step(0.5);
             // The ratio aimed for is 0, but a timed fill of this bar leaves from full, so the
             // first tick still shows 0.95 of the space.
             EXPECT_NEAR(20.f + 192.f * 0.95f, bar->Thumb()->getPreferredSize().width, 1e-3);
             EXPECT_EQ("5/-10", bar->TipLabel()->getString());
         }},
        {"ProgressBar max 0",
         [](engine::Scene* scene) {
             ProgressBar* bar = ProgressBar::createWithSpriteFrame("pb_front.png", "pb_back.png");
             scene->addChild(bar);
             bar->setMaxValue(0);
             bar->setValue(30);
             bar->UpdateBar();
             step(0);
             EXPECT_FLOAT_EQ(0.f, bar->Timer()->getPercentage());
             EXPECT_EQ("30/0", bar->TipLabel()->getString());
             // The immediate path works out a percentage of its own and needs the same care for a
             // maximum of 0.
             bar->setValueImmediately(40);
             EXPECT_FLOAT_EQ(0.f, bar->Timer()->getPercentage());
         }},
        {"RepeatProgressBar max 0",
         [](engine::Scene* scene) {
             RepeatProgressBar* bar = RepeatProgressBar::createWithSpriteFrame("pip.png", "pip_off.png",
                                                                               engine::Vec2(1.f, 1.f), 0, 0);
             scene->addChild(bar);
             bar->setMaxValue(0);
             bar->setMinRepeat(1);
             bar->setMaxRepeat(5);
             bar->setValue(3);
             bar->UpdateBar();
             // An unusable maximum counts as a share of 0, which leaves the minimum repeat of 1,
             // not an empty row.
             EXPECT_EQ(1, bar->FrontRow()->getRepeatCount());
             bar->setMaxValue(-4);
             bar->UpdateBar();
             EXPECT_EQ(1, bar->FrontRow()->getRepeatCount());
         }},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the checks inside the lambdas do not
        // say which entry they belong to.
        SCOPED_TRACE(c.name);
        c.run(m_scene);
        step(0);  // draws without a fault
    }
}

// ---- SIconNumber ------------------------------------------------------------------

TEST_F(BarTest, IconNumberSizesFromIconAndLabel) {
    SIconNumber* view = SIconNumber::createWithFrameName("icon30.png");
    ASSERT_NE(nullptr, view);
    m_scene->addChild(view);
    ASSERT_NE(nullptr, view->NumberLabel());
    EXPECT_EQ(engine::Vec2(32.f, 15.f), view->NumberLabel()->getPosition());
    EXPECT_FLOAT_EQ(20.f, view->NumberLabel()->getFontSize());

    // Colour set before any text stays for later texts.
    view->setNumberColor(engine::Color3B(255, 0, 0));
    struct Case {
        // Wrapping the calls lets one table cover the three setNumber overloads and setString.
        std::function<void(SIconNumber*)> set;
        const char* text;
    };
    const Case cases[] = {
        {[](SIconNumber* v) { v->setNumber(1200); }, "1200"},
        {[](SIconNumber* v) { v->setNumber(15, "/30"); }, "15/30"},
        {[](SIconNumber* v) { v->setNumber("x3"); }, "x3"},
        {[](SIconNumber* v) { v->setString("free"); }, "free"},
    };
    for (const Case& c : cases) {
        c.set(view);
        // Measured after the text is set, because the expected view size depends on the label's
        // new width.
        const engine::Size2 label = view->NumberLabel()->getContentSize();
        EXPECT_EQ(c.text, view->NumberLabel()->getString());
        // 30 + 32 + label width, the icon's height or the label's.
        EXPECT_EQ(engine::Size2(62.f + label.width, std::max(30.f, label.height)), view->getContentSize())
            << c.text;
    }
    view->setNumber(1200);  // 4 digits x 10 at size 20
    EXPECT_EQ(engine::Size2(102.f, 30.f), view->getContentSize());
    view->setPosition(5.f, 6.f);
    EXPECT_EQ(engine::Rect2(5.f, 6.f, 142.f, 30.f), view->getRect());
    EXPECT_EQ(engine::Color3B(255, 0, 0), view->NumberLabel()->getColor());

    // A larger icon keeps the size and the label until the next text.
    view->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // Changing the icon leaves size, anchor and label position alone. The anchor was moved first
    // so that a reset would show.
    view->setIcon("icon50.png");
    EXPECT_EQ(engine::Size2(102.f, 30.f), view->getContentSize());
    EXPECT_EQ(engine::Vec2(0.f, 0.f), view->getAnchorPoint());
    EXPECT_EQ(engine::Vec2(32.f, 15.f), view->NumberLabel()->getPosition());
    view->setNumber(12);
    EXPECT_EQ(engine::Size2(82.f, 30.f), view->getContentSize());

    view->setFontSize(10);
    EXPECT_FLOAT_EQ(10.f, view->NumberLabel()->getFontSize());
    step(0);
    const engine::DrawRecord* text = engine::DrawRecorder::get().recordOf(view->NumberLabel());
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("12", text->name);
}

}  // namespace
