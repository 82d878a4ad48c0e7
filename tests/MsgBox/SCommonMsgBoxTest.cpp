// The common message box and the second message box on the stage.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9Button.h"
#include "MsgBox/MsgBoxTestSupport.h"
#include "UI/Dialog/Guide/GuideEvent.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUserMsgBox.h"
#include "engine/DrawRecorder.h"

using namespace msgboxtest;

namespace {
const engine::Color3B kWhite{255, 255, 255};
}

// Fixture for both message boxes. ask() shows the common box with answers as the target, and the
// tests then tap a button and compare the code it recorded. Style 0 has one button, style 1 has OK
// on the left and Cancel on the right, and style 2 swaps them.
class CommonMsgBoxTest : public MsgBoxTest {
protected:
    void TearDown() override {
        SCommonMsgBox::releaseSingleton();
        SUserMsgBox::releaseSingleton();
        // The button positions are kept in static storage and outlive the box, so releasing the
        // singleton does not reset them.
        SCommonMsgBox::resetButtonPositionsForTest();
        MsgBoxTest::TearDown();
    }
    // closeFlag changes what the close button and the back key answer: 1 without it, -1 with it.
    // The box is returned before its opening is done, so most callers run settle() next.
    SCommonMsgBox* ask(int style, bool closeFlag = false, const char* text = "Go?") {
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        box->showMsgBox(style, "Title", text, answers, ENGINE_CALLND(Answers::onAnswer), 0, kWhite, "", "",
                        closeFlag);
        return box;
    }
    // Shown, with the opening done.
    void settle() { frames(3); }
};

// OK answers 0 and Cancel answers 1 in whichever place they stand, so style 2 gives 1 on the left
// and 0 on the right.
TEST_F(CommonMsgBoxTest, StyleOneAnswersByButtonAndCloseCodes) {
    struct Case {
        const char* what;
        int style;
        bool closeFlag;
        int closeCode;  // 0: leave it
        int tap;        // 0 left, 1 right, 2 close button, 3 back key
        int answer;
    };
    // The order of the rows matters, because one box serves them all. The rows after "set close
    // code" show that the 1000 did not survive into later shows.
    const Case cases[] = {
        {"left", 1, false, 0, 0, 0},
        {"right", 1, false, 0, 1, 1},
        {"close", 1, false, 0, 2, 1},
        {"close flag", 1, true, 0, 2, -1},
        {"set close code", 1, false, 1000, 2, 1000},
        {"back key", 1, true, 0, 3, -1},
        {"code for that show only", 1, false, 0, 2, 1},
        {"style 2 left", 2, true, 0, 0, 1},
        {"style 2 right", 2, true, 0, 1, 0},
        {"style 0", 0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCommonMsgBox* box = ask(c.style, c.closeFlag);
        // The code is set after the show, as it belongs to that one showing.
        if (c.closeCode) box->setCloseCode(c.closeCode);
        settle();
        EXPECT_TRUE(box->isShown()) << c.what;
        EXPECT_TRUE(hud->hasMsgBox()) << c.what;
        EXPECT_EQ(box->getParent(), view);
        // Clears the popup sound and the previous row's answers, so the checks below see this row
        // alone.
        engine::AudioRecorder::get().clearCalls();
        answers->codes.clear();
        answers->senders.clear();
        switch (c.tap) {
            case 0:
                ASSERT_TRUE(tapNode(box->getLeftButton())) << c.what;
                break;
            case 1:
                ASSERT_TRUE(tapNode(box->getRightButton())) << c.what;
                break;
            case 2:
                ASSERT_TRUE(box->getFrame()->getCloseButton()->isVisible()) << c.what;
                ASSERT_TRUE(tapNode(box->getFrame()->getCloseButton())) << c.what;
                break;
            default:
                hud->ClosePopupDialog();
                break;
        }
        // The answer and the sound come with the tap itself. The hiding is checked after settle(),
        // because the closing needs a few frames.
        EXPECT_EQ(answers->codes, std::vector<int>{c.answer}) << c.what;
        EXPECT_EQ(sounds(), std::vector<std::string>{"audio_close"}) << c.what;
        settle();
        EXPECT_FALSE(box->isShown()) << c.what;
        EXPECT_FALSE(box->isVisible()) << c.what;
        EXPECT_FALSE(hud->hasMsgBox()) << c.what;
        EXPECT_EQ(hud->popupCount(), 0u) << c.what;
    }
}

// The frame's title bar and close button were drawn under the box's own
// background, which hid them: both draw after it.
TEST_F(CommonMsgBoxTest, TitleAndCloseButtonDrawOverTheBackground) {
    SCommonMsgBox* box = ask(1);
    settle();
    SPopupDialog2* frame = box->getFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->getCloseButton()->isVisible());
    ASSERT_TRUE(frame->getTitleBar()->isVisible());
    // The background image of the box itself, which sits outside the frame's own nodes.
    engine::Node* background = box->FindControl("2/1");
    ASSERT_NE(background, nullptr);
    // One frame is recorded from an empty list, so an index in the records is a position in the
    // drawing order.
    engine::DrawRecorder::get().setEnabled(true);
    engine::DrawRecorder::get().clear();
    frames(1);
    // Climbs from a node to the root in search of top. A null node gives false, so a record whose
    // node is gone matches nothing.
    const auto below = [](engine::Node* node, engine::Node* top) {
        for (; node; node = node->getParent())
            if (node == top) return true;
        return false;
    };
    int lastBackground = -1, firstTitle = -1, firstClose = -1;
    const auto& records = engine::DrawRecorder::get().records();
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        engine::Node* node = records[i].node.get();
        // The last background record is compared with the first of the title and of the close
        // button, so that no part of the background may be drawn between or over them.
        if (below(node, background)) lastBackground = i;
        if (firstTitle < 0 && below(node, frame->getTitleBar())) firstTitle = i;
        if (firstClose < 0 && below(node, frame->getCloseButton())) firstClose = i;
    }
    // Needed because a background that was never drawn would leave -1 here, and the two
    // comparisons below would then pass too easily.
    ASSERT_GE(lastBackground, 0);
    EXPECT_GT(firstTitle, lastBackground);
    EXPECT_GT(firstClose, lastBackground);
    // and a finger still reaches the close button.
    ASSERT_TRUE(tapNode(frame->getCloseButton()));
    EXPECT_EQ(answers->codes, std::vector<int>{1});
}

TEST_F(CommonMsgBoxTest, ShowPlaysThePopupSoundAndLaysTheButtonsOut) {
    SCommonMsgBox* box = ask(1);
    settle();
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_EQ(box->getTitle(), "Title");
    EXPECT_EQ(box->getText(), "Go?");
    EXPECT_TRUE(box->getLabel()->isVisible());
    EXPECT_FALSE(box->getTextArea()->isVisible());
    EXPECT_EQ(box->getLeftButton()->getLabel(), "OK");
    EXPECT_EQ(box->getRightButton()->getLabel(), "Cancel");
    // The places of the two buttons in style 1 are kept to work out the middle for style 0 and to
    // see that they come back afterwards.
    const float left = box->getLeftButton()->getPosition().x;
    const float right = box->getRightButton()->getPosition().x;
    EXPECT_TRUE(box->isRightRecommended());
    tapNode(box->getLeftButton());
    settle();

    // Style 0: one button in the middle, painted as the recommended one.
    box->showMsgBox(0, nullptr, nullptr, answers, ENGINE_CALLND(Answers::onAnswer), 1,
                    engine::Color3B{255, 0, 0}, "Fine", "", false);
    // Null for title and text is accepted and read back as empty strings. This show passes 1 after
    // the callback where ask() passes 0, and the text area is visible this time.
    settle();
    EXPECT_FALSE(box->getRightButton()->isVisible());
    EXPECT_FLOAT_EQ(box->getLeftButton()->getPosition().x, (left + right) / 2);
    EXPECT_EQ(box->getLeftButton()->getLabel(), "Fine");
    EXPECT_FALSE(box->isRightRecommended());
    EXPECT_TRUE(box->getTextArea()->isVisible());
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(box->getTitle(), "");
    tapNode(box->getLeftButton());
    settle();
    EXPECT_EQ(box->getLeftButton()->getLabel(), "OK");  // the close reset it

    // setRightConfirmStyle swaps the roles for this show only.
    ask(1);
    // This has to follow the show, as it changes the current one. The left button then reads
    // "Cancel" and answers 1.
    box->setRightConfirmStyle();
    settle();
    EXPECT_TRUE(box->isRightRecommended());
    EXPECT_FLOAT_EQ(box->getLeftButton()->getPosition().x, left);
    EXPECT_EQ(box->getLeftButton()->getLabel(), "Cancel");
    answers->codes.clear();
    tapNode(box->getLeftButton());
    settle();
    ask(1);
    settle();
    tapNode(box->getLeftButton());
    settle();
    // The 1 is from the swapped show and the 0 from the plain style 1 after it, which proves that
    // the swap was undone.
    EXPECT_EQ(answers->codes, (std::vector<int>{1, 0}));

    // A style outside 0-2 keeps the previous show's buttons and bindings.
    ask(0);
    settle();
    tapNode(box->getLeftButton());
    settle();
    // The box was last shown with style 0, so the unknown style 7 leaves one centred button that
    // still answers 0.
    ask(7);
    settle();
    EXPECT_FALSE(box->getRightButton()->isVisible());
    EXPECT_FLOAT_EQ(box->getLeftButton()->getPosition().x, (left + right) / 2);
    answers->codes.clear();
    tapNode(box->getLeftButton());
    EXPECT_EQ(answers->codes, std::vector<int>{0});
}

TEST_F(CommonMsgBoxTest, SecondQuestionFromInsideTheAnswerStaysOpen) {
    SCommonMsgBox* box = ask(1, false, "First?");
    settle();
    Answers* second = new Answers();
    // The second question is shown while the first answer is still being delivered, before the
    // first closing has ended. That closing must not hide the box, lower the flag or clear the
    // callback of the new question.
    answers->onGot = [&](int) {
        box->showMsgBox(2, "Again", "Second?", second, ENGINE_CALLND(Answers::onAnswer), 0, kWhite, "", "",
                        false);
    };
    ASSERT_TRUE(tapNode(box->getLeftButton()));
    // Removed at once, so that a later answer cannot show the second question again.
    answers->onGot = nullptr;
    EXPECT_EQ(answers->codes, std::vector<int>{0});
    frames(30);  // the first closing has ended
    EXPECT_TRUE(box->isShown());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->getFrame()->isVisible());
    EXPECT_EQ(box->getText(), "Second?");
    EXPECT_TRUE(hud->hasMsgBox());
    // The box is registered once, not once per question. A second entry would leave the back key
    // with a stale popup.
    EXPECT_EQ(hud->popupCount(), 1u);
    ASSERT_TRUE(tapNode(box->getRightButton()));
    // Style 2 has OK on the right, hence 0. It reaches the second target, so the binding of the
    // new show was the one kept.
    EXPECT_EQ(second->codes, std::vector<int>{0});
    EXPECT_EQ(answers->codes, std::vector<int>{0});  // not called again
    frames(30);
    EXPECT_FALSE(box->isShown());
    EXPECT_FALSE(hud->hasMsgBox());
    // One raise and one lowering per open period: another box keeps the count exact.
    hud->setHasMsgBox(true);
    // If the nested show had raised the flag twice or the closings had lowered it too often, this
    // raise and lowering would not end at false.
    EXPECT_TRUE(hud->hasMsgBox());
    hud->setHasMsgBox(false);
    EXPECT_FALSE(hud->hasMsgBox());
    second->release();
}

TEST_F(CommonMsgBoxTest, ModalWhileShownOnly) {
    SScale9Button* below = SScale9Button::createWithFrame("btn_below.png");
    ASSERT_NE(below, nullptr);
    // A button in the scene with its own touch priority. It records its taps in senders, which
    // tells whether the box let the touch through.
    below->setPriority(-2000);
    below->setTapFunc(answers, ENGINE_CALLND(Answers::onRetry));
    below->setPosition(60, 60);
    scene->addChild(below, 1000);
    frame();
    // Made but not yet shown (a caller that only asks whether it is shown), the box takes no touch.
    SCommonMsgBox::releaseSingleton();
    // getSingleton() creates the box without showing it, so asking for its state must not block
    // the stage.
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isShown());
    frame();
    tapNode(below);
    EXPECT_EQ(answers->senders.size(), 1u);
    answers->senders.clear();

    ask(1);
    settle();
    // The same tap that arrived a moment ago is now swallowed by the open box.
    tapNode(below);
    EXPECT_TRUE(answers->senders.empty());
}

TEST_F(CommonMsgBoxTest, LanguageChangeRebuildsTheBoxAtTheSamePlace) {
    SCommonMsgBox* first = ask(1);
    settle();
    const engine::Vec2 place = first->getPosition();
    const float left = first->getLeftButton()->getPosition().x;
    const float right = first->getRightButton()->getPosition().x;
    tapNode(first->getLeftButton());
    settle();
    // Moves the button away from its layout place. The rebuilt box must use the positions stored
    // earlier and not pick up this shift of 50.
    first->getRightButton()->setPosition(right + 50, first->getRightButton()->getPosition().y);
    // The notification destroys the box, so first must not be used after it. The next
    // getSingleton() builds a new one at the old place.
    engine::Notifier::get().post("2647");
    EXPECT_FALSE(SCommonMsgBox::hasSingleton());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), view);
    EXPECT_EQ(box->getPosition(), place);
    ask(0);
    settle();
    // The middle is worked out from the stored pair, although this new box has not yet been shown
    // in a two-button style.
    EXPECT_FLOAT_EQ(box->getLeftButton()->getPosition().x, (left + right) / 2);
    EXPECT_FLOAT_EQ(SCommonMsgBox::rightButtonX(), right);
    EXPECT_TRUE(box->isShown());
    // A language change while open lowers what the open period raised.
    engine::Notifier::get().post("2647");
    EXPECT_FALSE(hud->hasMsgBox());
}

// The tutorial has to point at OK wherever it stands: on the left in styles 0 and 1, on the right
// in style 2.
TEST_F(CommonMsgBoxTest, TheOKButtonIsTutorialTarget102) {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    struct Case {
        int style;
        bool right;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCommonMsgBox* box = ask(c.style);
        // Read before settle(): the target is registered by the show itself and not at the end of
        // the opening.
        GuideEvent* target = guide->getGuideEvent(SCommonMsgBox::kGuideTarget);
        ASSERT_NE(target, nullptr) << c.style;
        EXPECT_EQ(target->getNode(), c.right ? static_cast<engine::Node*>(box->getRightButton())
                                             : static_cast<engine::Node*>(box->getLeftButton()))
            << c.style;
        settle();
        // The left button exists in all three styles, so it serves to close the box whatever it
        // answers.
        tapNode(box->getLeftButton());
        settle();
    }
}

// Shares the fixture above, whose TearDown() releases the user box as well.
class UserMsgBoxTest : public CommonMsgBoxTest {};

TEST_F(UserMsgBoxTest, AnswersHideAtOnceAndLeaveTheOpenPopups) {
    SUserMsgBox* box = SUserMsgBox::getSingleton();
    EXPECT_EQ(box->getParent(), hud);
    box->showMsgBox(1, "User", "Question", answers, ENGINE_CALLND(Answers::onAnswer), 0, kWhite, "", "");
    frames(60);  // the sliding frame's opening
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->getTitle(), "User");
    EXPECT_EQ(box->getText(), "Question");
    // Unlike the common box, this one does not raise the message box flag, though it does count as
    // a popup.
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 1u);
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(tapNode(box->getLeftButton()));
    // Hidden within the tap itself, with no frames run in between. The common box needs a few
    // frames to disappear.
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(answers->codes, std::vector<int>{0});
    EXPECT_TRUE(sounds().empty());  // OK plays no close sound
    EXPECT_EQ(hud->popupCount(), 0u);
    hud->ClosePopupDialog();  // nothing stale left
    EXPECT_EQ(answers->codes.size(), 1u);

    // The box's close "1/2/1" is the frame's own, the only one offered.
    auto* frame = dynamic_cast<SPopupDialog*>(box->getLayoutRoot());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getCloseButton(), nullptr);
    EXPECT_EQ(box->getCloseButton(), frame->getCloseButton());
    // 1 is the answer of the close button by default, so the code is set just for the 1000. The
    // overload used here takes no style.
    for (int code : {1, 1000}) {
        box->showMsgBox("User", "Close?", answers, ENGINE_CALLND(Answers::onAnswer), 1, kWhite, "", "");
        if (code != 1) box->setCloseCode(code);
        frames(60);  // the sliding frame's opening
        engine::AudioRecorder::get().clearCalls();
        ASSERT_TRUE(tapNode(box->getCloseButton()));
        EXPECT_EQ(answers->codes.back(), code);
        EXPECT_EQ(sounds(), std::vector<std::string>{"audio_close"});
        EXPECT_FALSE(box->isVisible());
    }
    box->showMsgBox(2, "User", "Swap", answers, ENGINE_CALLND(Answers::onAnswer), 0, kWhite, "", "");
    frames(60);  // the sliding frame's opening
    tapNode(box->getLeftButton());
    // Style 2 swaps the answers here as well, so the left button gives 1.
    EXPECT_EQ(answers->codes.back(), 1);
}
