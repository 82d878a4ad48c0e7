// The text fields and their edit box: taps through the touch injector open
// the host's text dialog with the field's settings; the answer is applied on
// the next scheduler tick and reaches the owner's three callbacks; password
// masking, placeholders, clipping and the setters' recorded values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Display/CursorTextField.h"
#include "Common/Display/EditBox.h"
#include "Common/Display/EditBoxImpl.h"
#include "Common/Display/EditBoxImplAndorid.h"
#include "Common/Display/MultilineTextField.h"
#include "Common/Display/TextInput.h"
#include "engine/EditDialog.h"
#include "engine/HostDouble.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"
#include "support/EngineReset.h"

using engine::HostDouble;
using engine::Vec2;

namespace {

// Records the field's callbacks with the text handed over and the text the
// edit box showed at that moment.
class Owner : public engine::Object {
public:
    struct Event {
        std::string what, text, shown;
    };
    void changed(engine::Node* n, void* d) { note("change", n, d); }
    void completed(engine::Node* n, void* d) { note("complete", n, d); }
    void returned(engine::Node* n, void* d) { note("return", n, d); }
    // The cast is unchecked, so only a CursorTextField may report to this owner. The text is
    // copied into the event, and the label is read during the call, which tells whether it was
    // updated before the notice went out.
    void note(const char* what, engine::Node* n, void* d) {
        auto* f = static_cast<CursorTextField*>(n);
        events.push_back({what, static_cast<const char*>(d),
                          f->getEditBox()->getEditBoxImpl()->getTextLabel()->getString()});
    }
    // Drops the field from its parent from inside the first callback.
    void dropField(engine::Node* n, void*) {
        // The event is recorded before the removal because the field may lose its last reference
        // there; nothing reads n afterwards.
        events.push_back({"drop", "", ""});
        n->removeFromParent();
    }
    std::vector<Event> events;
};

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureStore::get().registerSize(CursorTextField::kBackgroundFrame, 4, 4);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        // The fixture keeps the reference from new until TearDown releases it, so the owner
        // outlives each step a test runs with a field pointing at it.
        owner = new Owner();
    }
    void TearDown() override { owner->release(); }

    // A 200 x 40 field with its lower left corner at (100, 100).
    CursorTextField* addField(const char* placeholder = "Name") {
        // At 200 x 40 from (100, 100) the field covers x 100 to 300 and y 100 to 140, so the
        // default tap at (150, 120) lands inside it.
        CursorTextField* f =
            CursorTextField::textFieldWithPlaceHolder(200, 40, placeholder, "Droid Sans", 20);
        f->setAnchorPoint(Vec2(0, 0));
        f->setPosition(Vec2(100, 100));
        scene->addChild(f);
        return f;
    }
    void listen(CursorTextField* f) {
        f->setTextChangeFunc(owner, ENGINE_CALLND(Owner::changed));
        f->setEditCompleteFunc(owner, ENGINE_CALLND(Owner::completed));
        f->setReturnPressedFunc(owner, ENGINE_CALLND(Owner::returned));
    }
    // The label is fetched anew on each call because a resize replaces it; a pointer kept across
    // setDimensions would be stale.
    static engine::LabelTTF* textLabel(CursorTextField* f) {
        return f->getEditBox()->getEditBoxImpl()->getTextLabel();
    }
    static engine::LabelTTF* placeholderLabel(CursorTextField* f) {
        return f->getEditBox()->getEditBoxImpl()->getPlaceholderLabel();
    }
    void tap(const Vec2& p = Vec2(150, 120)) { engine::TouchInjector::get().tap(p); }
    // One step is a sixtieth of a second. It runs the scheduler tick that applies a waiting answer
    // and also drops the references held by the pool, so tests use it for both purposes.
    static void step() { engine::Stage::get().step(1.f / 60.f); }

    // As a member, the guard is constructed before SetUp and destroyed after TearDown, so it spans
    // the whole life of the scene and the owner.
    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    Owner* owner = nullptr;
};

TEST_F(TextInputTest, PasswordShowsOneStarPerCharacterAndKeepsTextOutOfTheLog) {
    CursorTextField* f = addField();
    f->setString("abc");
    EXPECT_EQ("abc", textLabel(f)->getString());
    // The text is set before the mode, so the switch itself has to redraw the label; no later
    // setString does it here.
    f->setPasswordMode(true);
    EXPECT_EQ("***", textLabel(f)->getString()) << "a text already shown is masked at once";
    EXPECT_EQ(0, f->getEditBox()->getEditBoxImpl()->getInputFlag());

    // Three characters in six bytes tell the two counts apart: the mask needs three stars, while
    // the logged length is 1 + 2 + 3 = 6.
    f->setString("a\xC3\xA9\xE4\xB8\xAD");  // "a", "é", "中": 1, 2 and 3 bytes
    EXPECT_EQ("***", textLabel(f)->getString());
    EXPECT_EQ("a\xC3\xA9\xE4\xB8\xAD", f->getString());
    // This text was set while password mode was still off, so the check covers ordinary texts too:
    // the log may carry a length but not the content.
    EXPECT_FALSE(engine::Log::contains("abc"));
    EXPECT_FALSE(engine::Log::contains("\xC3\xA9"));
    EXPECT_FALSE(engine::Log::contains("\xE4\xB8\xAD"));
    EXPECT_TRUE(engine::Log::contains("EditBoxImpl::setText length=6"));

    f->setPasswordMode(false);
    EXPECT_EQ(4, f->getEditBox()->getEditBoxImpl()->getInputFlag()) << "the default input flag again";
    // Masking touches only what the label shows. The stored text stays whole, so leaving password
    // mode brings it back without another setString.
    EXPECT_EQ("a\xC3\xA9\xE4\xB8\xAD", textLabel(f)->getString());
}

TEST_F(TextInputTest, PasswordModeResetsTheMaskButKeepsTheInputMode) {
    CursorTextField* f = addField();
    f->setAcceptTextMask(CursorTextField::kInputMaskNumber);
    EXPECT_EQ(2, f->getEditBox()->getEditBoxImpl()->getInputMode());
    f->setPasswordMode(true);
    // Entering password mode puts the field's own mask back to 0, and leaving it does not restore
    // the number mask. The input mode read at the end is 6, the value the dialog test expects for
    // mask 0, not the 2 from before.
    EXPECT_EQ(0, f->getAcceptTextMask());
    EXPECT_TRUE(f->isPasswordMode());
    f->setPasswordMode(false);
    EXPECT_EQ(6, f->getEditBox()->getEditBoxImpl()->getInputMode());
}

TEST_F(TextInputTest, TapOpensTheDialogWithTheFieldsSettings) {
    // The expected values are strings because the host double records its call arguments as
    // strings.
    struct Case {
        int mask;
        bool password;
        std::string mode, flag, keyboard;
    };
    // Mask 1 changes both the input mode and the keyboard type to 2. Password mode changes only
    // the flag, from 4 to 0.
    const Case cases[] = {
        {0, false, "6", "4", "1"},
        {1, false, "2", "4", "2"},
        {7, false, "6", "4", "1"},  // unknown masks act as 0
        {0, true, "6", "0", "1"},
    };
    for (const Case& c : cases) {
        HostDouble::get().clearCalls();
        CursorTextField* f = addField("Name");
        // The order matters for new cases: setPasswordMode(true) resets the mask to 0, so a row
        // with both a nonzero mask and a password would lose its mask on the next line.
        f->setAcceptTextMask(c.mask);
        f->setPasswordMode(c.password);
        // The setter skips a value it has already recorded. Going through 5 makes the 0 a real
        // change, which reaches the dialog as -1, its last argument.
        f->setMaxCharCount(5);
        f->setMaxCharCount(0);
        f->setString("Ann");
        tap();
        std::vector<HostDouble::Call> calls = HostDouble::get().calls();
        // The calls were cleared at the start of the pass, so the two belong to this tap. It is an
        // assertion because the lines below index into the vector.
        ASSERT_EQ(2u, calls.size()) << c.mask;
        EXPECT_EQ((HostDouble::Call{"showEditTextDialog", {"Name", "Ann", c.mode, c.flag, "1", "-1"}}),
                  calls[0]);
        EXPECT_EQ((HostDouble::Call{"setIMEDefaultInputType", {c.keyboard}}), calls[1]);
        EXPECT_TRUE(engine::Log::has("****** setIMEDefaultInputTypeJNI: type=" + c.keyboard));
        EXPECT_FALSE(f->isIMEOn()) << "a tap leaves the IME flag alone";
        // Cancelling closes the dialog; left open, it would make the next pass's tap be refused.
        // Removing the field then clears the spot, since the next one is placed at the same
        // position.
        engine::EditDialog::cancel();
        step();
        f->removeFromParent();
    }
}

TEST_F(TextInputTest, ReadOnlyFieldOpensNothing) {
    CursorTextField* f = addField();
    f->setReadOnly(true);
    tap();
    EXPECT_TRUE(HostDouble::get().calls().empty());
    EXPECT_FALSE(engine::EditDialog::isOpen());
    // The second half proves that the tap position hits the field, so the silence above comes from
    // the read-only setting and not from a miss.
    f->setReadOnly(false);
    tap();
    EXPECT_EQ(1u, HostDouble::get().callCount("showEditTextDialog"));
}

TEST_F(TextInputTest, AnswerShowsOnTheNextTickThenCallbacksInOrder) {
    CursorTextField* f = addField();
    listen(f);
    tap();
    engine::EditDialog::answer("Bob");
    // The answer is only waiting at this point. Code that reads the label right after the dialog
    // closes still sees the old text.
    EXPECT_EQ("", textLabel(f)->getString());
    step();  // the answer is handed over and applied on the scheduler's tick
    ASSERT_EQ(3u, owner->events.size());
    const char* order[] = {"change", "complete", "return"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order[i], owner->events[i].what);
        EXPECT_EQ("Bob", owner->events[i].text);
        // The label holds the new text in all three notices, so it is updated before the first one
        // goes out and an owner may read the field from any of them.
        EXPECT_EQ("Bob", owner->events[i].shown);
    }
    EXPECT_EQ("Bob", f->getString());
    EXPECT_FALSE(placeholderLabel(f)->isVisible());
}

TEST_F(TextInputTest, TheResultCallbackItselfShowsNothing) {
    CursorTextField* f = addField();
    listen(f);
    // The context names the edit box that gets the result. It is a weak reference, so a pending
    // dialog does not keep a removed field alive.
    engine::WeakRef<engine::Object> context(f->getEditBox());
    EditBoxImplAndorid::editBoxCallbackFunc("first", context);
    // The second result replaces the first before the tick, so the waiting answer is a single slot
    // and not a queue.
    EditBoxImplAndorid::editBoxCallbackFunc("second", context);
    EXPECT_EQ("", textLabel(f)->getString());
    EXPECT_TRUE(owner->events.empty());
    step();
    ASSERT_EQ(3u, owner->events.size()) << "two results in one frame deliver once";
    for (const Owner::Event& e : owner->events) EXPECT_EQ("second", e.text);
    // Another tick delivers nothing more: an answer is used up when it is applied.
    step();
    EXPECT_EQ(3u, owner->events.size());
}

TEST_F(TextInputTest, TwoDialogAnswersInOneFrameDeliverTheSecondOnce) {
    CursorTextField* f = addField();
    listen(f);
    tap();
    // Answering closes the dialog at once, although the text is not applied until the tick. That
    // is why the next tap can open a second dialog in the same frame.
    engine::EditDialog::answer("one");
    tap();
    engine::EditDialog::answer("two");
    EXPECT_EQ(2u, HostDouble::get().callCount("showEditTextDialog"));
    step();
    ASSERT_EQ(3u, owner->events.size());
    for (const Owner::Event& e : owner->events) EXPECT_EQ("two", e.text);
    EXPECT_EQ("two", f->getString());
}

TEST_F(TextInputTest, AnswerWaitsWhileTheFieldIsOutsideTheScene) {
    CursorTextField* f = addField();
    // The extra reference keeps the field alive while it has no parent; otherwise the steps below
    // could destroy it before it is added again.
    f->retain();
    listen(f);
    tap();
    f->removeFromParentAndCleanup(false);
    engine::EditDialog::answer("later");
    step();
    step();
    EXPECT_TRUE(owner->events.empty());
    // Ticks outside the scene leave the answer waiting instead of dropping it, so the first step
    // after the return delivers all three notices.
    scene->addChild(f);
    step();
    EXPECT_EQ(3u, owner->events.size());
    EXPECT_EQ("later", f->getString());
    f->release();
}

TEST_F(TextInputTest, FieldDestroyedWhileTheDialogIsOpenGetsNothing) {
    CursorTextField* f = addField();
    listen(f);
    tap();
    f->removeFromParent();
    step();  // released with the step's pool
    // The edit box is already gone when the answer arrives. The callback finds its weak reference
    // empty, logs the drop and has nothing to deliver to.
    engine::EditDialog::answer("late");
    step();
    step();
    EXPECT_TRUE(owner->events.empty());
    EXPECT_TRUE(engine::Log::has("EditBoxImplAndorid::editBoxCallbackFunc() edit box gone, answer dropped"));
}

TEST_F(TextInputTest, FieldDestroyedWithAPendingAnswerGetsNothing) {
    CursorTextField* f = addField();
    listen(f);
    engine::WeakRef<engine::Object> context(f->getEditBox());
    // Here the answer arrives while the box still exists, unlike in the test above, so it is the
    // waiting answer itself that must vanish with the field.
    EditBoxImplAndorid::editBoxCallbackFunc("pending", context);
    f->removeFromParent();
    step();
    step();
    EXPECT_TRUE(owner->events.empty());
}

TEST_F(TextInputTest, OwnerDroppingTheFieldInsideACallbackEndsTheNotices) {
    CursorTextField* f = addField();
    f->setTextChangeFunc(owner, ENGINE_CALLND(Owner::dropField));
    // This second callback is the probe: a notice sent after the drop would appear as a second
    // event. The step below first gives up the pool's reference, so the removal inside the
    // callback really destroys the field.
    f->setEditCompleteFunc(owner, ENGINE_CALLND(Owner::completed));
    step();  // only the scene holds the field now
    tap();
    engine::EditDialog::answer("x");
    step();
    step();
    // The field is gone after the first notice: the others are not sent.
    ASSERT_EQ(1u, owner->events.size());
    EXPECT_EQ("drop", owner->events[0].what);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(TextInputTest, SecondDialogIsRefusedAndChangesNothing) {
    CursorTextField* a = addField();
    CursorTextField* b = CursorTextField::textFieldWithPlaceHolder(200, 40, "Other", "Droid Sans", 20);
    b->setAnchorPoint(Vec2(0, 0));
    // The second field covers y 300 to 340, clear of the first one's 100 to 140, so each tap can
    // hit only one of them.
    b->setPosition(Vec2(100, 300));
    scene->addChild(b);
    listen(b);
    tap();
    ASSERT_TRUE(engine::EditDialog::isOpen());
    // Cleared after the first dialog has opened, so that the empty list below speaks for the
    // second tap alone.
    HostDouble::get().clearCalls();
    tap(Vec2(150, 320));
    EXPECT_TRUE(HostDouble::get().calls().empty());
    EXPECT_TRUE(engine::Log::contains("EditBoxImplAndorid::openKeyboard() a text dialog is already open"));
    engine::EditDialog::answer("for a");
    step();
    EXPECT_EQ("for a", a->getString());
    EXPECT_EQ("", b->getString());
    // Only the second field has a listener, so an empty list shows that the answer went to the
    // field that opened the dialog and not to the one tapped last.
    EXPECT_TRUE(owner->events.empty());
}

TEST_F(TextInputTest, EmptyPlaceholderIsThreeBlanksWhileTheTextIsEmpty) {
    CursorTextField* f = addField("");
    EditBoxImpl* impl = f->getEditBox()->getEditBoxImpl();
    EXPECT_EQ("   ", impl->getPlaceHolder());
    EXPECT_EQ("   ", placeholderLabel(f)->getString());
    EXPECT_TRUE(placeholderLabel(f)->isVisible());
    f->setString("x");
    EXPECT_FALSE(placeholderLabel(f)->isVisible());
    f->clear();
    EXPECT_TRUE(placeholderLabel(f)->isVisible());
    EXPECT_EQ("", textLabel(f)->getString());
    // Hiding and showing the box sets the visibility of its labels again. The round is run once
    // with an empty text and once with "y", because only the second could wrongly bring the
    // placeholder back.
    f->getEditBox()->setVisible(false);
    f->getEditBox()->setVisible(true);
    f->setString("y");
    f->getEditBox()->setVisible(false);
    f->getEditBox()->setVisible(true);
    EXPECT_FALSE(placeholderLabel(f)->isVisible()) << "never over a text";
    // The dialog's title is the stored placeholder.
    f->clear();
    tap();
    EXPECT_EQ("   ", HostDouble::get().lastCall("showEditTextDialog").args.at(0));
}

TEST_F(TextInputTest, SingleLineClipsLongTextMultiLineWraps) {
    CursorTextField* f = addField();
    // Sixty characters at 0.5 x 20 points make 600 points, which are clipped to 190, ten less than
    // the 200-point field.
    f->setString(std::string(60, 'w').c_str());
    EXPECT_EQ(190.f, textLabel(f)->getTextureRect().size.width);
    f->setString("short");
    EXPECT_EQ(50.f, textLabel(f)->getTextureRect().size.width) << "5 x 0.5 x 20";
    // Going through an empty text checks that the clipping is worked out anew for each text and
    // does not keep the width of an earlier one.
    f->setString("");
    f->setString(std::string(60, 'w').c_str());
    EXPECT_EQ(190.f, textLabel(f)->getTextureRect().size.width);

    engine::Scale9Sprite* bg = nullptr;
    // The second argument chooses single line; false makes the label take the whole box as its
    // dimensions and wrap, so 600 points fill 600 / 200 = 3 lines.
    EditBox* box = EditBox::create(engine::Size2(200, 100), false, bg);
    ASSERT_NE(nullptr, box);
    engine::LabelTTF* label = box->getEditBoxImpl()->getTextLabel();
    EXPECT_EQ(20.f, label->getFontSize());
    EXPECT_EQ(engine::Size2(200, 100), label->getDimensions());
    box->setText(std::string(60, 'w').c_str());
    EXPECT_EQ(3u, label->getLayout().lines.size()) << "600 points wrap in a 200-point box";
    EXPECT_EQ(200.f, label->getTextureRect().size.width);

    // A box created directly derives its font size from the height, 40 - 6 = 34, and puts the
    // label at half the height, 20. The multi-line box above has 20 instead.
    EditBox* single = EditBox::create(engine::Size2(200, 40), true, bg);
    EXPECT_EQ(34.f, single->getEditBoxImpl()->getTextLabel()->getFontSize()) << "height - 6";
    EXPECT_EQ(Vec2(5, 20), single->getEditBoxImpl()->getTextLabel()->getPosition());
}

TEST_F(TextInputTest, MultilineFieldStartsAtTheTop) {
    MultilineTextField* f = MultilineTextField::textFieldWithPlaceHolder(300, 120, "Write", "Droid Sans", 18);
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(0, f->getVerticalAlignment());
    EXPECT_EQ(0, f->getHorizontalAlignment());
    EXPECT_FALSE(f->isReturnAsCloseIME());
    EXPECT_FALSE(f->getEditBox()->getEditBoxImpl()->isSingleLine());
    EXPECT_EQ("Write", f->getPlaceHolder());
    EXPECT_EQ(18.f, f->getFontSize());
    // The single-line field is the contrast: vertical alignment 1 instead of 0, Return closes the
    // input, and a null placeholder reads back as an empty string.
    CursorTextField* single = CursorTextField::textFieldWithPlaceHolder(300, 40, nullptr, "Droid Sans", 18);
    EXPECT_TRUE(single->isReturnAsCloseIME());
    EXPECT_EQ(1, single->getVerticalAlignment());
    EXPECT_EQ("", single->getPlaceHolder());
}

TEST_F(TextInputTest, SettersForwardOnlyChanges) {
    CursorTextField* f = addField();
    EditBox* box = f->getEditBox();
    // Maximum length: 0 or less is unlimited; the recorded value makes no call.
    for (int n : {0, -5}) {
        // Setting 5 first makes n differ from the recorded value in both passes. The field then
        // reports n as given, while the box receives -1.
        f->setMaxCharCount(5);
        EXPECT_EQ(5, box->getMaxLength());
        f->setMaxCharCount(n);
        EXPECT_EQ(-1, box->getMaxLength()) << n;
        EXPECT_EQ(n, f->getMaxCharCount());
    }
    // The box is changed directly, past the field. The field still has -5 recorded from the loop,
    // so setting -5 again makes no call and the 99 survives.
    box->setMaxLength(99);
    f->setMaxCharCount(-5);
    EXPECT_EQ(99, box->getMaxLength());
    // Touch priority.
    EXPECT_EQ(-76, engine::TouchDispatcher::get().priorityOf(box));
    // The same check for the priority: the field still holds -76, so repeating it leaves the box's
    // -10, while -77 is a change and is forwarded.
    box->setTouchPriority(-10);
    f->setTouchPriority(-76);
    EXPECT_EQ(-10, box->getTouchPriority());
    f->setTouchPriority(-77);
    EXPECT_EQ(-77, engine::TouchDispatcher::get().priorityOf(box));
    // Fonts and colours.
    f->setFontSize(25.9f);
    // The fraction is cut off, not rounded: 25.9 becomes 25 in both the field and the label.
    EXPECT_EQ(25.f, f->getFontSize());
    EXPECT_EQ(25.f, box->getEditBoxImpl()->getTextLabel()->getFontSize());
    f->setFontName(nullptr);
    EXPECT_EQ("Droid Sans", f->getFontName());
    f->setColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(engine::Color3B(1, 2, 3), box->getEditBoxImpl()->getTextLabel()->getColor());
    // The field remembers one colour for text and placeholder, so its getColor returns whichever
    // was set last. The text label keeps its own colour.
    f->setPlaceHolderColor(engine::Color3B(9, 8, 7));
    EXPECT_EQ(engine::Color3B(9, 8, 7), f->getColor()) << "the one remembered colour";
    EXPECT_EQ(engine::Color3B(1, 2, 3), box->getEditBoxImpl()->getTextLabel()->getColor());
    f->setHorizontalAlignment(2);
    EXPECT_EQ(2, textLabel(f)->getHorizontalAlignment());
    EXPECT_EQ(2, placeholderLabel(f)->getHorizontalAlignment());
    f->setString(nullptr);
    f->setPlaceHolder(nullptr);
    EXPECT_EQ("Name", f->getPlaceHolder());
    // A longer text than the limit is shown in full.
    f->setMaxCharCount(3);
    // The limit is a setting for the dialog. It does not shorten a text set from code, so six
    // characters pass a limit of 3.
    f->setString("abcdef");
    EXPECT_EQ("abcdef", f->getString());
}

TEST_F(TextInputTest, CustomTouchAreaIsRecorded) {
    CursorTextField* f = addField();
    struct Case {
        engine::Size2 size;
        engine::Rect2 rect;
        bool custom;
    };
    // A -1 takes that side from the 200 x 40 field. The larger area is centred on the field: (200
    // - 300) / 2 = -50 and (40 - 60) / 2 = -10. The last row, 0 x 0, switches off the area left by
    // the rows before it.
    const Case cases[] = {
        {{-1, 30}, {0, 0, 200, 30}, true},
        {{300, 60}, {-50, -10, 300, 60}, true},
        {{100, -1}, {0, 0, 100, 40}, true},
        {{0, 0}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        f->setCustomTouchSize(c.size);
        EXPECT_EQ(c.rect, f->getCustomTouchRect()) << c.size.width << "x" << c.size.height;
        EXPECT_EQ(c.custom, f->hasCustomTouch());
    }
    // In a rectangle, too, a width of -1 becomes the field's 200, while the given origin (5, 6) is
    // kept.
    f->setCustomTouchRect(engine::Rect2(5, 6, -1, 7));
    EXPECT_EQ(engine::Rect2(5, 6, 200, 7), f->getCustomTouchRect());
    EXPECT_TRUE(f->hasCustomTouch());
}

TEST_F(TextInputTest, OpenAndCloseIME) {
    CursorTextField* f = addField();
    // Closing a field that was not opened must do nothing, so not even the log line of the closing
    // step may appear.
    f->closeIME();
    EXPECT_FALSE(engine::Log::has("CursorTextField::closeIMEImpl"));
    f->openIME();
    EXPECT_TRUE(f->isIMEOn());
    EXPECT_TRUE(engine::Log::has("CursorTextField::openIMEImpl"));
    EXPECT_EQ(1u, HostDouble::get().callCount("showEditTextDialog"));
    // The flag set by the first call makes the second one do nothing, so the dialog count stays at
    // 1.
    f->openIME();
    EXPECT_EQ(1u, HostDouble::get().callCount("showEditTextDialog"));
    f->removeFromParent();  // leaving the scene closes it
    EXPECT_FALSE(f->isIMEOn());
    EXPECT_TRUE(engine::Log::has("CursorTextField::closeIMEImpl"));
    TextInput_CloseIME();
}

TEST_F(TextInputTest, ResizeRebuildsTheLabelsAndTheTouchArea) {
    CursorTextField* f = addField();
    EditBoxImpl* impl = f->getEditBox()->getEditBoxImpl();
    engine::LabelTTF* before = impl->getTextLabel();
    // This is the size the field was created with, so the call succeeds without building new
    // labels. Only a different size, as in setDimensions below, replaces them.
    EXPECT_TRUE(impl->initWithSize(engine::Size2(200, 40)));
    EXPECT_EQ(before, impl->getTextLabel()) << "the stored size changes nothing";
    f->setDimensions(300, 60);
    EXPECT_NE(before, impl->getTextLabel());
    EXPECT_EQ(engine::Size2(300, 60), f->getContentSize());
    EXPECT_EQ(engine::Size2(300, 60), f->getEditBox()->getContentSize());
    // The point lies outside the old area, which ended at (300, 140), and inside the new one,
    // which reaches (400, 160). The tap therefore works only if the touch area has grown as well.
    tap(Vec2(350, 150));
    EXPECT_EQ(1u, HostDouble::get().callCount("showEditTextDialog"));
}

TEST_F(TextInputTest, EditBoxWithoutImplementationOnlyRecords) {
    // A size of 0 x 0 still gives a box, but one without an implementation. The box keeps settings
    // such as the placeholder and maximum length itself, while the text is lost because the
    // implementation would hold it.
    EditBox* box = EditBox::create(engine::Size2(0, 0), true, nullptr);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(nullptr, box->getEditBoxImpl());
    box->setText("x");
    EXPECT_STREQ("", box->getText());
    box->setPlaceHolder("p");
    EXPECT_STREQ("p", box->getPlaceHolder());
    box->setMaxLength(7);
    EXPECT_EQ(7, box->getMaxLength());
    EXPECT_EQ(0, box->getHorizontalAlignment());
    EXPECT_EQ(1, box->getVerticalAlignment());
    box->openKeyboard();
    EXPECT_TRUE(HostDouble::get().calls().empty());
}

TEST_F(TextInputTest, KeyboardFullScreenQueryIsRecordedAndFalse) {
    EXPECT_FALSE(isIMEKeyboardFullScreenModeJNI());
    EXPECT_EQ(1u, HostDouble::get().callCount("isIMEKeyboardFullScreenMode"));
    setIMEDefaultInputTypeJNI(2);
    EXPECT_EQ((HostDouble::Call{"setIMEDefaultInputType", {"2"}}),
              HostDouble::get().lastCall("setIMEDefaultInputType"));
}

}  // namespace
