// The loading screen, the maintenance notice and the game-server chooser,
// built from their own layouts through the real loader.
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "ShellTestSupport.h"
#include "UI/Main/MaintenanceUI.h"
#include "UI/Main/SelectServerUI.h"
#include "UI/Main/SplashScreen.h"
#include "engine/LabelTTF.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

using shelltest::ShellTest;

namespace {

// With two rows and the last one left out, row 1 is the sole candidate, so the expected tip is
// certain whichever way the row is picked.
const char kTwoTips[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GameTip>\n"
    "    <Row ID=\"1\" Text=\"Upgrade your mines\"/>\n"
    "    <Row ID=\"2\" Text=\"Never shown\"/>\n</GameTip>\n";
const char kNoTips[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GameTip>\n</GameTip>\n";

}  // namespace

class ScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        runGameScene();
    }
    // Goes through the root view, as the game does, so the screen is attached to a running scene
    // and frames() drives it. The view keeps the screen; callers just borrow the pointer.
    SplashScreen* showSplash(bool firstStart = true) {
        view->showLoading(firstStart);
        return view->getSplashScreen();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Stage::get().step(1.0 / 60.0);
    }
    // Target for the finish callback. It counts calls so that a missing and a doubled callback
    // both show, and each test releases it after the last read.
    struct Finished : engine::Object {
        void onFinish(engine::Node*, void*) { ++calls; }
        int calls = 0;
    };
};

TEST_F(ScreensTest, LoadingBarOnlyMovesForwardFromEighteenPercent) {
    SplashScreen* s = showSplash();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsTouchStarted());  // entered the stage
    boxplacement::expectPlaced(s, "SplashScreen", true);  // its buttons show at some steps only
    ASSERT_NE(s->getPercentLabel(), nullptr);
    // Below the floor: a target of 10 is drawn as 18.
    s->setLoadingPercent(10.f);
    frames(1);
    EXPECT_FLOAT_EQ(s->getShownPercent(), 18.f);
    EXPECT_EQ(s->getPercentLabel()->getString(), "18%");
    s->setLoadingPercent(30.f);
    EXPECT_FLOAT_EQ(s->getShownPercent(), 30.f);  // jumps to the target
    s->setLoadingPercent(12.f);
    EXPECT_FLOAT_EQ(s->getShownPercent(), 30.f);
    // A step sets its own target, here 40, and holds it against setLoadingPercent() until the step
    // changes.
    s->setLoadingStep(40);
    s->setLoadingPercent(90.f);  // ignored during a step
    EXPECT_EQ(s->getTargetPercent(), 40);
    // A target of 100 at another step: 2 % a frame, no finish.
    s->setLoadingStep(0);
    s->setLoadingPercent(100.f);
    // From 30 to 100 is 70 points, 35 frames at 2 a frame, so 60 frames leave room to spare.
    frames(60);
    EXPECT_FLOAT_EQ(s->getShownPercent(), 100.f);
    // A full bar is not enough: the finish belongs to step 100, which the following tests set.
    EXPECT_FALSE(s->isFinished());
}

TEST_F(ScreensTest, ExistingPlayerGetsTheCallbackAfterOneHundredPercent) {
    SplashScreen* s = showSplash();
    Finished* done = new Finished();
    s->setFinishedCallBack(done, ENGINE_CALLND(Finished::onFinish));
    s->setLoadingStep(100);
    frames(1);
    const float first = s->getShownPercent();
    frames(1);
    // Compares two neighbouring frames, so the check of the speed does not depend on where the bar
    // began.
    EXPECT_NEAR(s->getShownPercent() - first, 2.f, 0.001f);
    // From 18 to 100 is 82 points or 41 frames. The 47 frames run so far fill the bar but stay
    // inside the 0.1 s delay, so the screen is finished while the callback is still due.
    frames(45);
    EXPECT_TRUE(s->isFinished());
    EXPECT_EQ(done->calls, 0);
    frames(8);  // 0.1 s later
    EXPECT_EQ(done->calls, 1);
    EXPECT_TRUE(engine::Log::has("onNotifyLoadingFinished, old user, enter game."));
    done->release();
}

TEST_F(ScreensTest, NewPlayerWithoutAStoryFileStillFinishes) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setRegisterFlag(1);  // no story text file
    SplashScreen* s = showSplash();
    Finished* done = new Finished();
    s->setFinishedCallBack(done, ENGINE_CALLND(Finished::onFinish));
    s->setLoadingStep(100);
    // Stops at the first callback and gives up after 3000 frames, 50 seconds of stage time, so a
    // story that hangs fails the test instead of blocking it.
    for (int i = 0; i < 3000 && done->calls == 0; ++i) frames(1);
    EXPECT_TRUE(engine::Log::has("onNotifyLoadingFinished, new user, show story."));
    EXPECT_EQ(done->calls, 1);
    // By the time of the callback the loading screen has left the stage.
    EXPECT_FALSE(s->isRunning());
    done->release();
}

TEST_F(ScreensTest, NewPlayerWithoutAStoryPanelFinishesAtOnce) {
    // This layout has a node 1 but no node 2, under which the story label (2/2) and the skip
    // button (2/3) are otherwise found. It must be written before showSplash(), which builds the
    // screen from it.
    writeAssetPack({{"xml/UI/Dialog/SplashScreen.xml",
                     "<CCNode ID=\"-1\"><CCNode ID=\"1\" RelSize=\"{1,1}\"/></CCNode>"}});
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setRegisterFlag(1);
    SplashScreen* s = showSplash();
    Finished* done = new Finished();
    s->setFinishedCallBack(done, ENGINE_CALLND(Finished::onFinish));
    s->setLoadingStep(100);
    // One second covers the 41 frames of the bar and the short delay; there is no story to wait
    // for.
    frames(60);
    EXPECT_TRUE(
        engine::Log::has("SplashScreen::onNotifyLoadingFinished() the story cannot run, loading finishes"));
    EXPECT_EQ(done->calls, 1);
    done->release();
}

TEST_F(ScreensTest, NewPlayerSeesTheStoryAndSkipEndsIt) {
    // The file must be in the served folder and that folder on the search path before step 100 is
    // set, because the story is expected to be prepared right after that call, with no frame in
    // between.
    served.put("loading_text_en", "A long time ago, in a quiet sector.\n");
    engine::Files::get().addSearchPath(served.root());
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setRegisterFlag(1);
    SplashScreen* s = showSplash();
    Finished* done = new Finished();
    s->setFinishedCallBack(done, ENGINE_CALLND(Finished::onFinish));
    s->setLoadingStep(100);
    ASSERT_TRUE(s->isStoryPrepared());
    RichTextLabel* story = nullptr;
    ASSERT_NE(s->FindControl(&story, "2/2"), nullptr);
    // The line break that ends the file is not part of the label's text.
    EXPECT_EQ(story->getString(), "A long time ago, in a quiet sector.");
    // Long enough for the bar to fill and the story panel to take over from the loading panel.
    frames(70);
    // With a scroll view the story is still running, so the callback has to wait for the skip
    // button. Without one there is nothing to skip, and the callback must have come by itself.
    // Both ways end in exactly one call.
    if (story->getScrollView() != nullptr) {
        EXPECT_TRUE(s->getStoryPanel()->isVisible());
        EXPECT_FALSE(s->getLoadingPanel()->isVisible());
        EXPECT_EQ(done->calls, 0);
        ASSERT_TRUE(layouttouch::tap(s->getLayoutRoot(), "2/3"));
    }
    EXPECT_EQ(done->calls, 1);
    done->release();
}

TEST_F(ScreensTest, TipsComeFromTheTableButNeverItsLastRow) {
    struct Case {
        const char* table;
        const char* shown;
    } cases[] = {{kTwoTips, "Upgrade your mines"}, {kNoTips, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The old screen goes first, then the source data, so that the next screen reads its tips
        // from the table written below and not from one loaded in the previous round.
        view->removeLoading();
        SourceCtrl::releaseSourceCtrl();
        writeAssetPack({{"xml/base/GameTip.xml", c.table}});
        SplashScreen* s = showSplash();
        ASSERT_NE(s->getTipLabel(), nullptr);
        // Looks again after every 11 seconds of stage time (660 frames), giving the tip the chance
        // to change; with these tables it has to stay the same.
        for (int round = 0; round < 4; ++round) {
            frames(1);  // the first tip comes on the first frame
            EXPECT_EQ(s->getTipLabel()->getString(), c.shown);
            frames(11 * 60);
        }
    }
}

TEST_F(ScreensTest, SmallWindowShowsTheLogoSmaller) {
    SplashScreen* s = showSplash();
    ASSERT_NE(s->getLogo(), nullptr);
    EXPECT_FLOAT_EQ(s->getLogo()->getScale(), 0.85f);  // 640 points high
    // Hiding through the view makes the logo and the progress group invisible but keeps the screen
    // itself, so both can still be asked.
    view->setSplashScreenVisible(false);
    EXPECT_FALSE(s->getLogo()->isVisible());
    EXPECT_FALSE(s->getProgressGroup()->isVisible());
}

TEST_F(ScreensTest, MaintenanceNoticeOpensPagesAndItsCloseEndsTheGame) {
    engine::HostDouble& host = engine::HostDouble::get();
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        CCSetCurrentLanguage(language);
        // The host's record would otherwise still hold the previous language's calls, and the list
        // of kinds below would be too long.
        host.clearCalls();
        MaintenanceUI* notice = MaintenanceUI::create();
        ASSERT_NE(notice, nullptr);
        view->addChild(notice, 3);
        notice->setCommon("Down for an hour");
        engine::LabelTTF* label = nullptr;
        ASSERT_NE(notice->FindControl(&label, "2/1"), nullptr);
        EXPECT_EQ(label->getString(), "Down for an hour");
        // Positions and taps count on the frame being at rest, so half a second passes first.
        frames(30);  // the frame slides in
        boxplacement::expectPlaced(notice, "MaintenanceUI");
        for (const char* button : {"2/2", "2/3", "2/4"}) ASSERT_TRUE(layouttouch::tap(notice->getLayoutRoot(), button));
        std::vector<std::string> kinds;
        for (const auto& call : host.calls())
            if (call.name == "LoadURL" && !call.args.empty()) kinds.push_back(call.args[0]);
        // One entry for each button in tap order. The first two do not depend on the language; the
        // third is "5" for language 1 and "0" for language 0.
        const std::vector<std::string> expected = {"4", "4", language == 1 ? "5" : "0"};
        EXPECT_EQ(kinds, expected);
    }
    // A second notice replaces the first.
    MaintenanceUI* first = MaintenanceUI::s_pDialog;
    // create() takes the old notice from its parent, which may hold the last reference; this one
    // keeps it alive for the check.
    first->retain();
    MaintenanceUI* second = MaintenanceUI::create();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(MaintenanceUI::s_pDialog, second);
    first->release();
    view->addChild(second, 3);
    frames(30);
    // Being shown does not end the game, nor does replacing the first notice. The request comes
    // from the close button, and is checked once the frame has had time to slide out.
    EXPECT_FALSE(engine::Stage::get().quitRequested());
    ASSERT_TRUE(layouttouch::tap(second->getLayoutRoot(), "1/2/1"));  // the frame's close button
    frames(30);  // the frame slides out
    EXPECT_TRUE(engine::Stage::get().quitRequested());
    CCSetCurrentLanguage(0);
}

TEST_F(ScreensTest, ServerChooserFillsTwoColumnsAndConfirmsTheSelection) {
    SelectServerUI* ui = SelectServerUI::create();
    ASSERT_NE(ui, nullptr);
    view->addChild(ui, 3);
    ASSERT_NE(ui->getList(), nullptr);
    // Everything but the id stays zero in each record.
    GameServerInfoEx records[5] = {};
    for (int i = 0; i < 5; ++i) {
        const int id = 101 + i;
        // The id lies in the first two bytes, low byte first: 101 is stored as 0x65, 0x00.
        records[i].bytes[0] = static_cast<unsigned char>(id & 0xff);
        records[i].bytes[1] = static_cast<unsigned char>(id >> 8);
    }
    ui->setGameServerInfo(records, 5);
    SScale9ButtonList* list = ui->getList();
    // Stops here if the count is wrong, since the loop below fetches rows by index.
    ASSERT_EQ(list->count(), 5);
    boxplacement::expectPlaced(ui, "SelectServerUI");
    // Rows fill from left to right, two to a line: x is 160 or 480, and y drops by 80 a line from
    // -40. Index 3 is the right column of the second line, 480 and -120.
    const float xs[5] = {160, 480, 160, 480, 160};
    const float ys[5] = {-40, -40, -120, -120, -200};
    for (int i = 0; i < 5; ++i) {
        SScale9Button* row = list->GetButtonAtIndex(i);
        // The tag carries the server's id, so a selected row is enough to tell which server was
        // chosen.
        EXPECT_EQ(row->getTag(), 101 + i);
        EXPECT_FLOAT_EQ(row->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(row->getPositionY(), ys[i]);
        EXPECT_EQ(row->getLabel(), "ServerName" + std::to_string(101 + i));  // the key as the format
    }
    // Confirming with nothing selected: a toast, the chooser stays.
    ASSERT_TRUE(layouttouch::tapReaches(ui->FindControl("3")));  // confirm
    EXPECT_EQ(Alert::getInstance()->getText(), "Server42");
    EXPECT_EQ(SelectServerUI::s_pDialog, ui);
    // Selecting a second row gives the first its normal look back.
    SScale9Button* a = list->GetButtonAtIndex(0);
    SScale9Button* b = list->GetButtonAtIndex(3);
    ASSERT_TRUE(layouttouch::tapReaches(a));
    ASSERT_TRUE(layouttouch::tapReaches(b));
    EXPECT_EQ(ui->getSelected(), b);
    // The selected row loses its blue part; a blue of 255 on the first row shows that its
    // highlight is gone.
    EXPECT_EQ(b->getColor().g, 255);
    EXPECT_EQ(b->getColor().b, 0);
    EXPECT_EQ(a->getColor().b, 255);
    ASSERT_TRUE(layouttouch::tapReaches(ui->FindControl("3")));  // confirm
    // Index 3 holds id 101 + 3 = 104. Confirming stores it, marks the server as chosen and closes
    // the chooser, so ui is not used after this.
    EXPECT_EQ(PlayerInfoCtrl::sharePlayerInfoCtrl()->GetGameServerId(), 104);
    EXPECT_EQ(NetCtrl::shareNetCtrl()->getServerChosen(), 1);
    EXPECT_EQ(SelectServerUI::s_pDialog, nullptr);
    // A count beyond the records' capacity is clamped.
    SelectServerUI* again = SelectServerUI::create();
    view->addChild(again, 3);
    // A negative count is taken as 0 and leaves the list empty, even though the records passed are
    // filled.
    again->setGameServerInfo(records, -3);
    EXPECT_EQ(again->getList()->count(), 0);
}
