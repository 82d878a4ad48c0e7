// The control button's phase listener: codes 1, 8 and 64 ahead of the
// engine button's own events, an unclaimed touch heard as code 1 only, the
// listener removed, and a listener that takes the button off its parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Controls/BaseControlButton.h"
#include "Common/WidgetTestSupport.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Vec2;

// Both callbacks append to one list, so a test can check how phase and control events interleave,
// which two separate lists would hide.
class Listener : public engine::Object {
public:
    void onPhase(engine::Touch*, unsigned code) {
        events.push_back("phase " + std::to_string(code));
        // The entry is written before the button is removed, so the log still shows the phase that
        // triggered the removal.
        if (removeOnBegan && code == BaseControlButton::kPhaseBegan) button->removeFromParent();
    }
    void onControl(engine::Object*, unsigned event) { events.push_back("control " + std::to_string(event)); }

    BaseControlButton* button = nullptr;
    bool removeOnBegan = false;
    std::vector<std::string> events;
};

// Member initialisers run before the constructor body, so the stage and the listener already exist
// there although they are declared below it. The destructor body runs before the members are
// destroyed, so the listener is released while the stage still stands.
class BaseControlButtonTest : public ::testing::Test {
protected:
    BaseControlButtonTest() {
        // The frame is registered first because the scale-9 sprite below is created from it by
        // name.
        widgettest::addFrame("btn_bg.png", 40, 30);
        // "Go" at 20 is 20 x 20: the button is 44 x 36, centred at (200, 200).
        button = BaseControlButton::create(engine::LabelTTF::create("Go", widgettest::font(), 20),
                                           engine::Scale9Sprite::createWithSpriteFrameName("btn_bg.png"));
        button->setPosition(200, 200);
        stage.scene()->addChild(button);
        listener->button = button;
        button->addListener(listener, BASE_CONTROL_LISTENER(Listener::onPhase));
        button->addTargetWithActionForControlEvents(
            listener, ENGINE_CONTROL(Listener::onControl),
            engine::Control::kTouchDown | engine::Control::kDragInside | engine::Control::kTouchUpInside);
    }
    ~BaseControlButtonTest() override { listener->release(); }

    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    Listener* listener = new Listener();
    BaseControlButton* button = nullptr;
};

// The button spans x 178..222, so the move from 200 to 205 stays inside and the release counts as
// inside, giving control 2 and then 32.
TEST_F(BaseControlButtonTest, ClaimedTouchIsHeardBeforeEachEngineEvent) {
    ASSERT_NE(nullptr, button);
    touches.began(1, Vec2(200, 200));
    touches.moved(1, Vec2(205, 200));
    touches.ended(1, Vec2(205, 200));
    const std::vector<std::string> expected = {"phase 1",   "control 1", "phase 8",
                                               "control 2", "phase 64",  "control 32"};
    EXPECT_EQ(expected, listener->events);
}

TEST_F(BaseControlButtonTest, UnclaimedTouchIsHeardAsCodeOneOnly) {
    // The empty result means that nothing claimed the touch, which is why the move and the end
    // below add no entry.
    EXPECT_TRUE(touches.began(1, Vec2(600, 500)).empty());
    touches.moved(1, Vec2(610, 500));
    touches.ended(1, Vec2(610, 500));
    EXPECT_EQ((std::vector<std::string>{"phase 1"}), listener->events);
}

TEST_F(BaseControlButtonTest, WithoutListenerOnlyTheEngineButtonActs) {
    button->removeListener();
    touches.tap(Vec2(200, 200));
    EXPECT_EQ((std::vector<std::string>{"control 1", "control 32"}), listener->events);
    // A listener destroyed while set is skipped.
    Listener* gone = new Listener();
    button->addListener(gone, BASE_CONTROL_LISTENER(Listener::onPhase));
    gone->release();
    // The comparison takes the whole list, so the entries of the first tap have to go.
    listener->events.clear();
    touches.tap(Vec2(200, 200));
    EXPECT_EQ((std::vector<std::string>{"control 1", "control 32"}), listener->events);
}

// Removal during phase 1 drops the scene's reference while the button is still handling that
// touch. After the tap the button pointers may be stale, so the checks read only the log and the
// scene.
TEST_F(BaseControlButtonTest, ListenerTakingTheButtonOffItsParentIsSafe) {
    listener->removeOnBegan = true;
    stage.frame();  // only the scene holds the button now
    touches.tap(Vec2(200, 200));
    EXPECT_EQ("phase 1", listener->events.at(0));
    EXPECT_EQ(0u, stage.scene()->getChildrenCount());
}

}  // namespace
