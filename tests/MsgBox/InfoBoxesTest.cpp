// The wait box, the connection-retry box, the item info box and the instance
// info box on the stage.
#include <thread>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconItem.h"
#include "Common/Controls/SScale9Button.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "MsgBox/MsgBoxTestSupport.h"
#include "support/BoxPlacement.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SBattleUIInstanceInfoBox.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "engine/DrawRecorder.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/HostDouble.h"
#include "engine/MainQueue.h"

using namespace msgboxtest;

// Drives four boxes on the stage: the wait box, the retry box, the item info box and the instance
// info box. The tests show a box through its static functions, step frames or seconds, then act as
// the outside world does, by taps, notifier posts or the HUD's closing of a popup. Results are
// read from the box, from the senders recorded in answers, from the HUD's popup count and from the
// sounds played. Each box is a singleton shown again within a test, so many checks concern what an
// earlier show leaves behind.
class InfoBoxesTest : public MsgBoxTest {
protected:
    // The singletons are dropped before the base takes down the stage, so no wait, callback or
    // text carries over to the next test.
    void TearDown() override {
        SWaitBox::releaseInstance();
        SConnectRetryBox::resetForTest();
        SItemInfoBox::releaseInstance();
        SBattleUIInstanceInfoBox::releaseInstance();
        MsgBoxTest::TearDown();
    }
    static std::string label(SDialogBase* box, const char* path) {
        engine::LabelTTF* l = nullptr;
        // A path that finds no label gives a marker text, so the comparison fails with a readable
        // message instead of using a null pointer.
        if (!box->FindControl(&l, path)) return "<none>";
        // Rich text is read through its own type, which gives the string with its mark-up.
        if (auto* rich = dynamic_cast<RichTextLabel*>(l)) return rich->getString();
        return l->getString();
    }
};

TEST_F(InfoBoxesTest, WaitBoxSpinnerTouchesAnswerAndTimeOut) {
    // A probe under the wait box: a tap that gets through adds a sender to answers, one that is
    // stopped adds none.
    SScale9Button* below = SScale9Button::createWithFrame("btn_below.png");
    below->setPriority(-2000);
    below->setTapFunc(answers, ENGINE_CALLND(Answers::onRetry));
    below->setPosition(480, 320);
    scene->addChild(below, 10);
    frame();

    SWaitBox::show(1066, 10);
    SWaitBox* box = SWaitBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), view);
    EXPECT_EQ(box->getZOrder(), 203);
    ASSERT_NE(box->getSpinner(), nullptr);
    // The spinner is held back at first: still hidden after 0.4 s, visible by 0.6 s, so a short
    // wait passes without it.
    engine::Stage::get().stepFor(0.4f);
    EXPECT_FALSE(box->getSpinner()->isVisible());
    engine::Stage::get().stepFor(0.2f);
    EXPECT_TRUE(box->getSpinner()->isVisible());
    boxplacement::expectPlaced(box, "SWaitBox", true);  // a spinner, no buttons
    tapNode(below);
    EXPECT_TRUE(answers->senders.empty());
    EXPECT_EQ(SWaitBox::waitingFor(), 1066);

    // The awaited id, posted as text, ends the wait. It must also drop the pending time-out and
    // let taps reach the button below again.
    engine::Notifier::get().post("1066");
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_EQ(SWaitBox::waitingFor(), -1);
    EXPECT_FALSE(box->hasPendingTimeOut());
    tapNode(below);
    EXPECT_EQ(answers->senders.size(), 1u);

    // Shown again for another id: only the new id ends the wait; the spinner starts hidden.
    SWaitBox::show(1063, 10);
    EXPECT_FALSE(box->getSpinner()->isVisible());
    // Replaces the wait for 1063 while it is running; -1 asks for no time limit.
    SWaitBox::show(1025, -1);
    engine::Notifier::get().post("1063");
    EXPECT_TRUE(SWaitBox::isShown());
    // Eleven seconds outlast the 10 s given to the 1063 wait, so its time-out must have gone when
    // the id changed.
    engine::Stage::get().stepFor(11.f);
    EXPECT_TRUE(SWaitBox::isShown());  // no time-out
    SWaitBox::show(1025, 2);           // the same id again: one observer
    engine::Notifier::get().post("1025");
    EXPECT_FALSE(SWaitBox::isShown());
    SWaitBox::show(1025, 2);
    // With a limit of 2 s the box must still stand at 1.9 s and be gone at 2.1 s.
    engine::Stage::get().stepFor(1.9f);
    EXPECT_TRUE(SWaitBox::isShown());
    engine::Stage::get().stepFor(0.2f);
    EXPECT_FALSE(SWaitBox::isShown());
}

TEST_F(InfoBoxesTest, WaitBoxHideFromAWorkerGoesThroughTheMainQueue) {
    SWaitBox::show(2642, 20);
    std::thread worker([] { SWaitBox::hide(); });
    // After the join the hide has surely been called, so a box still shown proves that the call
    // was queued; the next frame carries it out.
    worker.join();
    EXPECT_TRUE(SWaitBox::isShown());
    frame();
    EXPECT_FALSE(SWaitBox::isShown());
    // A hide handed over for an earlier wait leaves a later one alone.
    SWaitBox::show(2639, 20);
    std::thread late([] { SWaitBox::hide(); });
    late.join();
    // Shown before the queue has run, so the waiting hide belongs to 2639 and must not end this
    // wait for 2642.
    SWaitBox::show(2642, 20);
    frame();
    EXPECT_TRUE(SWaitBox::isShown());
}

TEST_F(InfoBoxesTest, WaitBoxWithoutItsLayoutStillWaits) {
    // Cached layouts, search paths and pack are all emptied, and SourceCtrl is made anew last so
    // that it reads the empty pack.
    LayoutManager::shareLayoutManager()->Removecache();
    engine::Files::get().setSearchPaths({engine::Files::get().writablePath()});
    packfixture::writePack({});
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    SWaitBox::show(1063, 10);
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_EQ(SWaitBox::getInstance()->getSpinner(), nullptr);
    // Runs past the moment the spinner would appear, which must do no harm when there is none.
    engine::Stage::get().stepFor(0.6f);
    engine::Notifier::get().post("1063");
    EXPECT_FALSE(SWaitBox::isShown());
}

TEST_F(InfoBoxesTest, RetryBoxRetriesOnceAndLeavesTheOpenPopups) {
    SConnectRetryBox::show("Connection lost", "Please <b>retry</b>", answers,
                           ENGINE_CALLND(Answers::onRetry));
    SConnectRetryBox* box = SConnectRetryBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), view);
    EXPECT_EQ(box->getZOrder(), 498);
    frames(30);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    ASSERT_NE(box->getTextLabel(), nullptr);
    EXPECT_EQ(box->getTextLabel()->getString(), "Please <b>retry</b>");
    EXPECT_EQ(hud->popupCount(), 1u);
    // Drops the opening sound, so the check below sees just what the retry tap plays, which is
    // nothing.
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(tapNode(box->getRetryButton()));
    // The callback receives the button as its sender; closing through the frame, further down,
    // passes the frame instead. That is how the two ways out are told apart.
    EXPECT_EQ(answers->senders, std::vector<engine::Node*>{box->getRetryButton()});
    EXPECT_FALSE(box->isShown());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(hud->popupCount(), 0u);
    hud->ClosePopupDialog();  // the back key: no second retry
    // A second of frames gives a late callback the chance to show itself before the senders are
    // counted.
    frames(60);
    EXPECT_EQ(answers->senders.size(), 1u);

    // Shown again, closed through the frame: sound 0, the callback with the frame.
    SConnectRetryBox::show("Connection lost", "Again", answers, ENGINE_CALLND(Answers::onRetry));
    frames(30);
    EXPECT_TRUE(box->isShown());
    EXPECT_TRUE(box->getContent()->isVisible());
    engine::AudioRecorder::get().clearCalls();
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_EQ(answers->senders.size(), 2u);
    EXPECT_EQ(answers->senders.back(), box->getFrame());
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio_close"});
    EXPECT_FALSE(box->isShown());
    // A third show after a close through the frame: content and both buttons must be visible
    // again, not left as the close had them.
    SConnectRetryBox::show("Connection lost", "Third", answers, ENGINE_CALLND(Answers::onRetry));
    frames(30);
    EXPECT_TRUE(box->getContent()->isVisible());
    EXPECT_TRUE(box->getRetryButton()->isVisible());
    EXPECT_TRUE(box->getSupportButton()->isVisible());
}

TEST_F(InfoBoxesTest, RetryBoxLiveSupportByLanguageAndNotLogged) {
    engine::HostDouble& host = engine::HostDouble::get();
    for (int language : {0, 1}) {
        // The host and the game each keep a language, so both are set to the same one.
        host.setLanguage(language);
        CCSetCurrentLanguage(language);
        // Calls and log are emptied for each language, so the count of one LoadURL and the log
        // checks cover this pass alone.
        host.clearCalls();
        engine::Log::clear();
        SConnectRetryBox::show("T", "X", answers, ENGINE_CALLND(Answers::onRetry));
        frames(30);
        SConnectRetryBox* box = SConnectRetryBox::getInstance();
        ASSERT_TRUE(tapNode(box->getSupportButton()));
        ASSERT_EQ(host.callCount("LoadURL"), 1u) << language;
        const auto args = host.lastCall("LoadURL").args;
        ASSERT_EQ(args.size(), 2u);
        // The first argument follows the language: "5" for language 1, "0" for language 0.
        EXPECT_EQ(args[0], language == 1 ? "5" : "0");
        EXPECT_NE(args[1].find("signed_key="), std::string::npos);
        // The address carries a signed key and must stay out of the log. The key's name is looked
        // for as well, to catch an address logged in part.
        EXPECT_FALSE(engine::Log::contains(args[1]));
        EXPECT_FALSE(engine::Log::contains("signed_key="));
        // Asking for support is no answer to the box: it stays open and the retry callback is not
        // run.
        EXPECT_TRUE(box->isShown());
        EXPECT_TRUE(answers->senders.empty());
    }
    // The language is global state, so it is put back for the tests that follow.
    CCSetCurrentLanguage(0);
}

TEST_F(InfoBoxesTest, ItemInfoBoxItemsAndResources) {
    MSG_RESP_PLAYERRESOURCE* res = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    res->metal = 4200;
    res->badge = 9;
    res->gene = 31;
    SItemInfoBox::showWithMetal(700);
    SItemInfoBox* box = SItemInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 500);
    frames(3);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_EQ(label(box, "2/11"), "Metal");
    EXPECT_EQ(label(box, "2/3"), "700 Metal for your base.");
    EXPECT_TRUE(box->FindControl("2/13")->isVisible());
    EXPECT_EQ(label(box, "2/13/1"), "Owned: 4200 Metal");
    // A resource has no item behind it, so the props id reads -1.
    EXPECT_EQ(box->getPropsId(), -1);

    // Shown over the open box: the same instance takes new texts, which can be read at once
    // without a frame.
    SItemInfoBox::showWithBadge(5);
    EXPECT_EQ(label(box, "2/11"), "5 badges");
    EXPECT_EQ(label(box, "2/3"), "5 badges to spend.");
    EXPECT_EQ(label(box, "2/13/1"), "Owned: 9 %d badges");

    // A string file text that does not fit its arguments is shown as it stands.
    engine::Log::clear();
    SItemInfoBox::showWithDebris(3);
    EXPECT_EQ(label(box, "2/3"), "%s debris");
    // The log names the key of the text that did not fit, so the faulty string can be found.
    EXPECT_TRUE(engine::Log::contains("SItemInfoBox_12"));

    SItemInfoBox::show(1001, 0, false);
    frames(3);
    EXPECT_EQ(label(box, "2/11"), "Ore crate");
    // The description is mark-up: drawn as lines, never with its tags.
    EXPECT_NE(label(box, "2/3").find("<br/>"), std::string::npos);
    // The label's string still holds its tags, so what reaches the screen has to be read from the
    // draw records.
    engine::DrawRecorder::get().setEnabled(true);
    engine::DrawRecorder::get().clear();
    frames(1);
    int drawn = 0;
    for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
        if (r.kind != "label") continue;
        ++drawn;
        EXPECT_EQ(r.name.find('<'), std::string::npos) << r.name;
    }
    // Without this the loop would also pass if no label had been drawn at all.
    EXPECT_GT(drawn, 0);
    // The last argument of show decides on the owned line: false hides it here, true fills it
    // below.
    EXPECT_FALSE(box->FindControl("2/13")->isVisible());
    SIconItem* icon = nullptr;
    ASSERT_NE(box->FindControl(&icon, "2/2"), nullptr);
    EXPECT_EQ(icon->getID(), 1001);

    SItemInfoBox::show(1001, 0, true);
    EXPECT_EQ(label(box, "2/13/1"), "Owned: 0");
    // The entry has two counts and the second argument of show picks one: 0 gives count1, here 2,
    // and 1 gives count2, here 7. Before the entry exists the box says 0.
    Props bag;
    bag.propsId = 1001;
    bag.count1 = 2;
    bag.count2 = 7;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagProps()[1001] = bag;
    SItemInfoBox::show(1001, 1, true);
    EXPECT_EQ(label(box, "2/13/1"), "Owned: 7");
    SItemInfoBox::show(1001, 0, true);
    EXPECT_EQ(label(box, "2/13/1"), "Owned: 2");
    frames(3);
    // After many shows the box is still registered as one popup, so a single close removes it.
    EXPECT_EQ(hud->popupCount(), 1u);
    hud->ClosePopupDialog();
    frames(30);
    EXPECT_EQ(SItemInfoBox::getShown(), nullptr);
    EXPECT_EQ(hud->popupCount(), 0u);
}

TEST_F(InfoBoxesTest, InstanceInfoBoxRebuildsItsLayoutEachShow) {
    SBattleUIInstanceInfoBox::show(0, 501, 0);
    SBattleUIInstanceInfoBox* box = SBattleUIInstanceInfoBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    ASSERT_NE(box->getText(), nullptr);
    EXPECT_EQ(box->getText()->getString(), "Instance 12");
    frames(3);
    // Kept for comparison alone: the next show rebuilds the layout, after which this pointer must
    // not be used.
    RichTextLabel* first = box->getText();
    ASSERT_TRUE(tapNode(box->getButton()));
    EXPECT_FALSE(box->isVisible());
    // The button's tap must also take the box off the HUD's popups, not just hide it.
    EXPECT_EQ(hud->popupCount(), 0u);

    SBattleUIInstanceInfoBox::show(1, 501, 7);
    EXPECT_NE(box->getText(), first);
    // Kind 1 puts the third argument into the text, here 7, while kind 0 above named the instance.
    EXPECT_EQ(box->getText()->getString(), "Value 7");
    EXPECT_TRUE(box->isVisible());
    frames(3);
    SBattleUIInstanceInfoBox::show(5, 501, 7);  // other kinds leave the text
    EXPECT_EQ(box->getText()->getString(), "");
}

TEST_F(InfoBoxesTest, ItemInfoBoxShownAgainWhileClosingStaysOpen) {
    SItemInfoBox::show(1001, 0, false);
    frames(3);
    SItemInfoBox* box = SItemInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    // Starts a close that is still running when the next line shows the box again.
    box->close();
    SItemInfoBox::showWithMetal(5);
    // Long enough for the earlier close to run its course; its end must not hide the new show or
    // remove its popup entry.
    frames(30);
    EXPECT_EQ(SItemInfoBox::getShown(), box);
    EXPECT_TRUE(box->getFrame()->isOpen());
    EXPECT_EQ(hud->popupCount(), 1u);
    hud->ClosePopupDialog();  // the back key closes the new show for good
    frames(30);
    EXPECT_EQ(SItemInfoBox::getShown(), nullptr);
    EXPECT_EQ(hud->popupCount(), 0u);
}
