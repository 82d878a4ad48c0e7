// The scale-9 slider: whole-tile track, values from touches, the allowed
// range, value-changed and drag callbacks, the tip, cancel and disabled.
#include <gtest/gtest.h>

#include <vector>

#include "Common/Display/RepeatProgressBar.h"
#include "Common/Controls/Scale9ControlSlider.h"
#include "Common/WidgetTestSupport.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"

using engine::Vec2;

namespace {

// Counts value-changed events and drag callbacks (with the value before).
class SliderProbe : public engine::Object {
public:
    void changed(engine::Object*, unsigned) { ++changes; }
    void dragged(engine::Node*, void* data) { previous.push_back(*static_cast<int*>(data)); }
    int changes = 0;
    std::vector<int> previous;
};

class Scale9ControlSliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        widgettest::addFrame("s9_cap.png", 20, 40);
        widgettest::addFrame("s9_tile1.png", 1, 40);
        widgettest::addFrame("s9_tile30.png", 30, 40);
        widgettest::addFrame("s9_tile0.png", 0, 40);
        widgettest::addFrame("s9_flatcap.png", 20, 0);
        widgettest::addFrame("s9_thumb.png", 20, 40);
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        probe->release();
    }

    // On the scene at (100, 200), sized like a layout sizes it, range set.
    Scale9ControlSlider* make(int width, int minimum, int maximum, const char* tile = "s9_tile1.png",
                              const char* cap = "s9_cap.png") {
        Scale9ControlSlider* s = Scale9ControlSlider::create(width, 40, cap, tile, "s9_thumb.png");
        EXPECT_NE(s, nullptr);
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(Vec2(100, 200));
        s->setContentSize(engine::Size2(s->getSliderWidth(), 40));
        s->setMinimumValue(minimum);
        s->setMaximumValue(maximum);
        s->addTargetWithActionForControlEvents(probe, ENGINE_CONTROL(SliderProbe::changed),
                                               engine::Control::kValueChanged);
        s->setDragSliderCallback(probe, ENGINE_CALLND(SliderProbe::dragged));
        stage.scene()->addChild(s);
        stage.frame();
        return s;
    }
    // World point of slider x, on the track's middle line.
    static Vec2 at(float x) { return Vec2(100 + x, 220); }

    widgettest::WidgetStage stage;
    SliderProbe* probe = new SliderProbe();
};

TEST_F(Scale9ControlSliderTest, TrackIsWholeTilesAndOddFramesAreSafe) {
    // Cap 20, tile 30, 300 asked: 260 inner = 8 tiles + 20, so 9 tiles and 310.
    Scale9ControlSlider* s = make(300, 0, 10, "s9_tile30.png");
    EXPECT_EQ(s->getSliderWidth(), 310.f);
    EXPECT_EQ(s->getFillBar()->frontCount(), 9);
    EXPECT_EQ(s->getRightCap()->getPositionX(), 310.f);
    EXPECT_EQ(s->getRightCap()->getScaleX(), -1.f);
    EXPECT_EQ(s->getFillBar()->getPositionX(), 20.f);

    // A fill frame without width counts as 1 point; a track shorter than the
    // caps holds no tile; a cap without height keeps scale 1.
    Scale9ControlSlider* zeroTile = make(100, 0, 10, "s9_tile0.png");
    EXPECT_EQ(zeroTile->getSliderWidth(), 100.f);
    Scale9ControlSlider* shortTrack = make(10, 0, 10);
    EXPECT_EQ(shortTrack->getSliderWidth(), 40.f);
    EXPECT_EQ(shortTrack->getFillBar()->frontCount(), 0);
    Scale9ControlSlider* flat = make(100, 0, 10, "s9_tile1.png", "s9_flatcap.png");
    EXPECT_EQ(flat->getLeftCap()->getScaleY(), 1.f);
}

TEST_F(Scale9ControlSliderTest, TouchDownSetsTheValueAndReleaseKeepsIt) {
    struct Case {
        int width;
        int maximum;
        int value;
        bool readBackTruncates;  // the thumb's x read back would give value - 1
    };
    const Case cases[] = {
        {220, 8, 6, false}, {300, 8, 6, false}, {51, 7, 6, true},
        {44, 7, 3, true},   {41, 9, 4, true},   {45, 7, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " 0.." << c.maximum << " " << c.value);
        Scale9ControlSlider* s = make(c.width, 0, c.maximum);
        s->setValue(0);
        probe->previous.clear();
        const float track = s->getSliderWidth() - 20.f;
        const float x = 10.f + track * c.value / c.maximum + 0.5f;
        engine::TouchInjector::get().began(1, at(x));
        EXPECT_EQ(s->getValue(), c.value);
        EXPECT_TRUE(s->isSelected());
        EXPECT_EQ(s->getThumb()->getColor(), engine::Color3B(166, 166, 166));
        EXPECT_EQ(s->valueForLocation(s->getThumb()->getPositionX()),
                  c.readBackTruncates ? c.value - 1 : c.value);
        engine::TouchInjector::get().ended(1, at(x));
        EXPECT_EQ(s->getValue(), c.value);
        EXPECT_FALSE(s->isSelected());
        EXPECT_EQ(s->getThumb()->getColor(), engine::Color3B(255, 255, 255));
        // Down changed 0 to the value; the release reports it unchanged.
        EXPECT_EQ(probe->previous, (std::vector<int>{0, c.value}));
        s->removeFromParent();
    }
}

TEST_F(Scale9ControlSliderTest, LocationsMapOntoTheTrack) {
    // Range 0..10 on 220: the track runs from 10 to 210.
    Scale9ControlSlider* s = make(220, 0, 10);
    const struct {
        float x;
        int value;
    } cases[] = {{10, 0}, {110, 5}, {210, 10}, {0, 0}, {-30, 0}, {250, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        s->setValue(3);
        engine::TouchInjector::get().began(1, at(c.x));
        engine::TouchInjector::get().ended(1, at(c.x));
        // Left of the slider the touch misses it.
        EXPECT_EQ(s->getValue(), c.x < 0 || c.x > 220 ? 3 : c.value);
    }

    // The allowed range holds drags, not setValue.
    s->setMinimumAllowedValue(2);
    s->setMaximumAllowedValue(8);
    engine::TouchInjector::get().began(1, at(20));
    EXPECT_EQ(s->getValue(), 2);
    engine::TouchInjector::get().moved(1, at(215));
    EXPECT_EQ(s->getValue(), 8);
    engine::TouchInjector::get().ended(1, at(215));
    EXPECT_EQ(s->getValue(), 8);
    s->setValue(10);
    EXPECT_EQ(s->getValue(), 10);
}

TEST_F(Scale9ControlSliderTest, RangesEventsAndTip) {
    Scale9ControlSlider* s = make(220, 0, 4);
    s->setValue(3);
    s->setMinimumValue(5);  // the maximum follows up, the value with it
    EXPECT_EQ(s->getMaximumValue(), 5);
    EXPECT_EQ(s->getValue(), 5);

    probe->changes = 0;
    s->setValue(5);
    s->setValue(5);
    EXPECT_EQ(probe->changes, 2);

    s->setMinimumValue(0);
    s->setMaximumValue(10);
    s->setValue(7);
    EXPECT_EQ(s->getTipLabel()->getString(), "7/10");
    EXPECT_FALSE(s->getTipLabel()->isVisible());
    s->setShowTipText(true);
    EXPECT_TRUE(s->getTipLabel()->isVisible());

    // Fresh: range 0..1, allowed 0..0, so every drag gives 0.
    Scale9ControlSlider* fresh =
        Scale9ControlSlider::create(220, 40, "s9_cap.png", "s9_tile1.png", "s9_thumb.png");
    EXPECT_EQ(fresh->getMaximumValue(), 1);
    EXPECT_EQ(fresh->valueForLocation(210), 0);
}

TEST_F(Scale9ControlSliderTest, CancelDisabledAndMissingFrames) {
    Scale9ControlSlider* s = make(220, 0, 10);
    engine::TouchInjector::get().began(1, at(110));
    EXPECT_TRUE(s->isSelected());
    engine::TouchInjector::get().cancelled(1);
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(s->getThumb()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(s->getValue(), 5);

    s->setEnabled(false);
    EXPECT_EQ(s->getThumb()->getOpacity(), 128);
    EXPECT_TRUE(engine::TouchInjector::get().began(2, at(30)).empty());
    engine::TouchInjector::get().ended(2, at(30));
    EXPECT_EQ(s->getValue(), 5);
    s->setEnabled(true);
    EXPECT_EQ(s->getThumb()->getOpacity(), 255);

    // A null frame name: no sprites, drags ignored.
    Scale9ControlSlider* bare = Scale9ControlSlider::create(220, 40, nullptr, "s9_tile1.png", "s9_thumb.png");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getThumb(), nullptr);
    bare->setAnchorPoint(Vec2(0, 0));
    bare->setPosition(Vec2(100, 300));
    bare->setContentSize(engine::Size2(220, 40));
    stage.scene()->addChild(bare);
    stage.frame();
    engine::TouchInjector::get().began(3, Vec2(200, 320));
    engine::TouchInjector::get().ended(3, Vec2(200, 320));
    EXPECT_EQ(bare->getValue(), 0);
}

}  // namespace
