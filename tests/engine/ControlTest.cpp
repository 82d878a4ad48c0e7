// Controls through injected touches, the slider's clamping, the edit dialog
// and the IME.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ControlButton.h"
#include "engine/ControlSlider.h"
#include "engine/EditDialog.h"
#include "engine/HostDouble.h"
#include "engine/IMEDispatcher.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TextInputDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Listener that turns the event bit it is called with into a name and appends it to `log`, so a
// test compares a whole touch sequence with one list.
class Events : public Object {
public:
    void on(Object*, unsigned e) {
        static const char* names[] = {"down",     "dragInside", "dragOutside", "dragEnter", "dragExit",
                                      "upInside", "upOutside",  "cancel",      "changed"};
        // Compares for equality, not by masking: bit i gives names[i], so 1 << 5 logs "upInside".
        // A call carrying two bits at once would log nothing, so the expected lists also show that
        // events arrive one at a time.
        for (int i = 0; i < 9; ++i)
            if (e == (1u << i)) log.push_back(names[i]);
    }
    std::vector<std::string> log;
};

using Log_ = std::vector<std::string>;

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Stage::get().runScene(scene);
        // Created with new and not autoreleased, so the fixture owns this reference and TearDown
        // gives it back.
        events = new Events();
    }
    void TearDown() override { events->release(); }
    // As a member it is built before SetUp runs and destroyed after TearDown, so the scene and the
    // listener live entirely within its lifetime.
    engine::testing::EngineGuard guard;
    Scene* scene = nullptr;
    Events* events = nullptr;
    TouchInjector& inj = TouchInjector::get();
};

// The nine low bits, one for each name in Events::on.
constexpr unsigned kAll = 0x1FF;

TEST_F(ControlTest, ButtonSizeStatesAndFallbacks) {
    ControlButton* b = ControlButton::create("OK", "Arial", 20);
    // The two letters at size 20 measure 20 x 20; the button adds 24 to the width and 16 to the
    // height, giving 44 x 36.
    EXPECT_EQ(b->getContentSize(), Size2(20 + 24, 20 + 16));
    b->setTitleForState("Pressed", Control::State::Highlighted);
    b->setTitleColorForState(Color3B(255, 0, 0), Control::State::Normal);
    // Neither Disabled nor Selected was given a title or colour, so both lookups fall back to what
    // Normal holds.
    EXPECT_EQ(b->getTitleForState(Control::State::Disabled), "OK");
    EXPECT_EQ(b->getTitleColorForState(Control::State::Selected), Color3B(255, 0, 0));
    b->setHighlighted(true);
    EXPECT_EQ(b->getTitleLabel()->getString(), "Pressed");
    b->setHighlighted(false);
    b->setPreferredSize(Size2(200, 60));
    EXPECT_EQ(b->getContentSize(), Size2(200, 60));
    // 0 is the answer for a button that is not registered. Adding it to the running scene
    // registers it, and the priority becomes 1.
    EXPECT_EQ(TouchDispatcher::get().priorityOf(b), 0) << "registers only while running";
    scene->addChild(b);
    EXPECT_EQ(TouchDispatcher::get().priorityOf(b), 1);
}

TEST_F(ControlTest, ButtonTouchThatLeavesSendsExitAndUpOutside) {
    ControlButton* b = ControlButton::create("OK", "Arial", 20);  // 44 x 36
    b->setPosition(100, 100);
    b->setScale(2);
    scene->addChild(b);
    b->addTargetWithActionForControlEvents(events, ENGINE_CONTROL(Events::on), kAll);
    auto claimed = inj.began(1, Vec2(100, 100));
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_FLOAT_EQ(b->getScale(), 2.2f) << "zoomed from its own scale";
    // At scale 2 the button covers 88 x 72, so a point 200 away on both axes is outside even while
    // it is zoomed.
    inj.moved(1, Vec2(300, 300));
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_FLOAT_EQ(b->getScale(), 2.f) << "restored at once";
    inj.ended(1, Vec2(300, 300));
    // The single move out of the button sends two events, dragExit and then dragOutside.
    EXPECT_EQ(events->log, (Log_{"down", "dragExit", "dragOutside", "upOutside"}));

    events->log.clear();
    inj.began(2, Vec2(100, 100));
    // Still inside, and the touch never left, so the move sends dragInside without a dragEnter.
    inj.moved(2, Vec2(101, 101));
    inj.ended(2, Vec2(101, 101));
    EXPECT_EQ(events->log, (Log_{"down", "dragInside", "upInside"}));

    events->log.clear();
    inj.began(3, Vec2(100, 100));
    inj.cancelled(3);
    EXPECT_EQ(events->log, (Log_{"down", "cancel"}));
    EXPECT_FALSE(b->isHighlighted());

    events->log.clear();
    EXPECT_TRUE(inj.tap(Vec2(500, 500)).empty()) << "outside: not claimed";
    b->setEnabled(false);
    EXPECT_TRUE(inj.tap(Vec2(100, 100)).empty()) << "disabled: not claimed";
    b->setEnabled(true);
    // Hides the scene, the button's parent, while the button's own visible flag stays true.
    b->getParent()->setVisible(false);
    EXPECT_TRUE(inj.tap(Vec2(100, 100)).empty()) << "hidden ancestor: not claimed";
    EXPECT_TRUE(events->log.empty());
}

TEST_F(ControlTest, TargetsCalledInRegistrationOrderAndDeadOnesSkipped) {
    ControlButton* b = ControlButton::create("OK", "Arial", 20);
    Events* second = new Events();
    b->addTargetWithActionForControlEvents(events, ENGINE_CONTROL(Events::on), Control::kTouchUpInside);
    b->addTargetWithActionForControlEvents(second, ENGINE_CONTROL(Events::on), Control::kTouchUpInside);
    // Registering did not retain the target, so this drops its last reference. The button still
    // has the entry and must notice that its target is gone before calling it.
    second->release();  // destroyed: skipped
    // Sends two events, but the target is registered for kTouchUpInside alone, so one call
    // arrives, carrying that single bit.
    b->sendActionsForControlEvents(Control::kTouchUpInside | Control::kTouchDown);
    EXPECT_EQ(events->log, (Log_{"upInside"}));
    // The entry is found by the same target, handler and event mask it was added with; the next
    // send then leaves the log at one entry.
    b->removeTargetWithActionForControlEvents(events, ENGINE_CONTROL(Events::on), Control::kTouchUpInside);
    b->sendActionsForControlEvents(Control::kTouchUpInside);
    EXPECT_EQ(events->log.size(), 1u);
}

// A sprite without a texture whose texture rect gives it its size, which is what the slider
// measures.
Sprite* bar(float w, float h) {
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect2(0, 0, w, h));
    return s;
}

TEST_F(ControlTest, SliderClampsAndReportsEachChangeOnce) {
    ControlSlider* s = ControlSlider::create(bar(200, 20), bar(200, 20), bar(10, 10));
    ASSERT_NE(s, nullptr);
    s->setPosition(100, 100);  // anchor 0.5: spans x 0..200
    scene->addChild(s);
    s->setMinimumValue(0);
    s->setMaximumValue(10);
    // Added after the limits are set, so the log starts with the first setValue().
    s->addTargetWithActionForControlEvents(events, ENGINE_CONTROL(Events::on), Control::kValueChanged);
    s->setValue(5);
    s->setValue(5);
    s->setValue(50);
    EXPECT_FLOAT_EQ(s->getValue(), 10.f);
    // 5 is logged once, its repeat changes nothing, and 50 is clamped to 10 and logged: two
    // entries.
    EXPECT_EQ(events->log.size(), 2u);
    EXPECT_FLOAT_EQ(s->thumbX(), 200.f);
    EXPECT_FLOAT_EQ(s->getProgressSprite()->getTextureRect().size.width, 200.f);

    events->log.clear();
    inj.began(1, Vec2(50, 100));
    EXPECT_TRUE(s->isSelected());
    // x 50 of a 200 wide bar over the range 0 to 10: 50 / 200 * 10 = 2.5.
    EXPECT_FLOAT_EQ(s->getValue(), 2.5f);
    inj.moved(1, Vec2(-80, 100));
    EXPECT_FLOAT_EQ(s->getValue(), 0.f);
    inj.moved(1, Vec2(-90, 100));
    inj.ended(1, Vec2(-90, 100));
    EXPECT_FALSE(s->isSelected());
    // The touch took the value from 10 to 2.5 and the first move clamped it to 0. The move to -90
    // clamps to 0 again and reports nothing.
    EXPECT_EQ(events->log.size(), 2u);
    EXPECT_FLOAT_EQ(s->getProgressSprite()->getTextureRect().size.width, 0.f);

    s->setMaximumValue(-5);  // at or below the minimum: an empty range
    EXPECT_FLOAT_EQ(s->getMaximumValue(), 0.f);
    EXPECT_FLOAT_EQ(s->getValue(), 0.f);
    EXPECT_FLOAT_EQ(s->thumbX(), 0.f);
    inj.tap(Vec2(150, 100));  // no division by zero
    EXPECT_FLOAT_EQ(s->getValue(), 0.f);
    EXPECT_EQ(ControlSlider::create(nullptr, bar(1, 1), bar(1, 1)), nullptr);
}

TEST_F(ControlTest, EditDialogAnswersInTheNextStep) {
    std::vector<std::string> got;
    ASSERT_TRUE(
        EditDialog::show("Name", "old", 0, 1, 2, 12, [&](const std::string& t) { got.push_back(t); }));
    HostDouble::Call c = HostDouble::get().lastCall("showEditTextDialog");
    EXPECT_EQ(c.args, (std::vector<std::string>{"Name", "old", "0", "1", "2", "12"}));
    // One dialog at a time: the second request is refused and logged, and the first one stays open
    // with its callback.
    EXPECT_FALSE(EditDialog::show("Again", "", 0, 0, 0, 0, nullptr));
    EXPECT_TRUE(Log::contains("EditDialog::show() a dialog is already open"));
    EditDialog::answer("new");
    // answer() only stores the text; the callback runs inside the next Stage step, so a caller
    // never sees it run during answer().
    EXPECT_TRUE(got.empty());
    Stage::get().step(1.0 / 60);
    EXPECT_EQ(got, (std::vector<std::string>{"new"}));

    ASSERT_TRUE(
        EditDialog::show("Name", "keep", 0, 0, 0, 0, [&](const std::string& t) { got.push_back(t); }));
    EditDialog::cancel();
    Stage::get().step(1.0 / 60);
    // Cancelling still calls back, with the text the dialog was opened with.
    EXPECT_EQ(got.back(), "keep");
    EditDialog::answer("late");  // none open
    EXPECT_TRUE(Log::contains("EditDialog::answer() no dialog is open"));
}

// Text field that records what the dispatcher sends it. It is attached by plain pointer, so a test
// detaches it before it goes out of scope.
class Field : public Object, public TextInputDelegate {
public:
    void insertText(const std::string& t) override { text += t; }
    void deleteBackward() override {
        // pop_back() on an empty string is undefined, so deleting in an empty field does nothing.
        if (!text.empty()) text.pop_back();
    }
    void returnKey() override { ++returns; }
    void didDetach() override { detached = true; }
    std::string text;
    int returns = 0;
    bool detached = false;
};

TEST_F(ControlTest, InjectedTextReachesOnlyTheAttachedField) {
    Field a, b;
    IMEDispatcher& ime = IMEDispatcher::get();
    // Nothing is attached yet, so this text is dropped and not kept for the next field: `a` ends
    // with "he".
    ime.injectText("lost");
    ime.attach(&a);
    ime.injectText("he");
    ime.attach(&b);
    EXPECT_TRUE(a.detached) << "the previous field detaches first";
    ime.injectText("xy");
    ime.injectDeleteBackward();
    ime.injectReturn();
    EXPECT_EQ(a.text, "he");
    EXPECT_EQ(b.text, "x");
    EXPECT_EQ(b.returns, 1);
    ime.detach(&a);  // not attached: no-op
    EXPECT_EQ(ime.attached(), &b);
    ime.detach(&b);
    ime.injectText("z");
    EXPECT_EQ(b.text, "x");
    EXPECT_EQ(HostDouble::get().callCount("openKeyboard"), 2u);
    // One close comes from `b` replacing `a` and one from detaching `b`. Detaching `a` a second
    // time adds none.
    EXPECT_EQ(HostDouble::get().callCount("closeKeyboard"), 2u);
    ime.setKeyboardInputType(3);
    EXPECT_EQ(HostDouble::get().lastCall("setKeyboardInputType").args, (std::vector<std::string>{"3"}));
    EXPECT_FALSE(ime.isFullScreenKeyboard());
}

}  // namespace
