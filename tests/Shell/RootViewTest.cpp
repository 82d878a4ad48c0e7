// The root view once loaded: main views, the back and menu keys, alerts.
#include <thread>

#include "ShellTestSupport.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"
#include "engine/KeyDispatcher.h"
#include "engine/TextureStore.h"

using shelltest::ShellTest;

namespace {

// A pop-up that leaves the HUD's list when asked to close.
class ProbePopup : public engine::Node, public IPopopDialogProtocol {
public:
    void closeDialog() override {
        ++closes;
        // Taking itself off the list here is what lets HasPopupDialog() turn false after one back
        // press.
        MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    }
    int closes = 0;
};

class ProbeDialog : public SDialogBase {
public:
    ProbeDialog() : SDialogBase("SplashScreen.xml", -75) {}
    void onDialogReturn(engine::Node* sender, void* data) override {
        // Counts first and then hands on to the base, whose handling the back-key test relies on
        // to make the HUD's current dialog go away.
        ++returns;
        SDialogBase::onDialogReturn(sender, data);
    }
    int returns = 0;
};

}  // namespace

class RootViewTest : public ShellTest {
protected:
    // The base set-up must come first: it resets the engine and registers the post counters that
    // the scene and the key handlers then work with. The loading step is left unset, so a test
    // that needs the back key armed calls setLoadingStep(2) itself.
    void SetUp() override {
        ShellTest::SetUp();
        runGameScene();
        view->initBeforeLoadingStep1();  // the key handlers on
    }
    void frames(int n) {
        // Stage time, not real time: 60 calls make one second however fast the test runs.
        for (int i = 0; i < n; ++i) engine::Stage::get().step(1.0 / 60.0);
    }
    static bool quitBoxShown() {
        // The first half short-circuits, so getSingleton() is not called while there is no box.
        return SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown();
    }
};

TEST_F(RootViewTest, MainViewsSwitchWithoutDestroyingTheViews) {
    view->showMainView(0);
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    EXPECT_EQ(home->getParent(), view);
    EXPECT_EQ(home->getTag(), 0);
    view->showMainView(3);
    BattleMap* map = BattleMap::sharedBattleMap();
    EXPECT_EQ(map->getParent(), view);
    // The home view is detached but the pointer stays usable, which is why it can be checked here
    // and shown again at the end of the test.
    EXPECT_EQ(home->getParent(), nullptr);
    EXPECT_EQ(view->getCurrentView(), 3);
    // The same view again: nothing removed, nothing added.
    view->showMainView(1);
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    // Taken after view 1 is in place, so the repeated call has an exact count to match.
    const size_t children = view->getChildren().size();
    view->showMainView(1);
    EXPECT_EQ(port->getParent(), view);
    EXPECT_EQ(view->getChildren().size(), children);
    // Name 2 only logs, but becomes current; the real view is then added anew.
    view->showMainView(2);
    EXPECT_TRUE(engine::Log::has("showMainView Error!"));
    // The failed switch leaves the previous view attached although the current number has moved on
    // to 2. The next request for 1 is therefore not a repeat and has to cope with a port that is
    // still a child.
    EXPECT_EQ(port->getParent(), view);
    view->showMainView(1);
    EXPECT_EQ(port->getParent(), view);
    // Into the home base the HUD's building menu closes.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    view->addChild(hud, 2);
    BuildingPopupMenu::sharedBuildingPopupMenu()->showUp();
    hud->setMainPopPanelFlags(MainUICtrl::kPanelBuildingMenu);  // open as the HUD opens it
    ASSERT_TRUE(hud->isPopUp());
    view->showMainView(0);
    EXPECT_FALSE(hud->isPopUp());
    // Puts the port on screen again, so that its removal on the way back to loading can be seen.
    view->showMainView(1);
    // Back to loading: HUD and view leave, the view is -1, home comes back.
    view->enterBackGround();
    EXPECT_EQ(view->getCurrentView(), -1);
    EXPECT_EQ(hud->getParent(), nullptr);
    EXPECT_EQ(port->getParent(), nullptr);
    // With the current view at -1, a request for 0 counts as a change and attaches home again.
    view->showMainView(0);
    EXPECT_EQ(home->getParent(), view);
}

TEST_F(RootViewTest, BackKeyWaitsForLoadingThenClosesPopupsBeforeAskingToQuit) {
    engine::KeyDispatcher& keys = engine::KeyDispatcher::get();
    keys.injectBack();  // before loading step 2: nothing
    EXPECT_FALSE(quitBoxShown());
    // The count runs from the fixture's set-up, so the single post expected further down also
    // proves that the presses which closed the pop-up and the dialog posted nothing.
    EXPECT_EQ(posts->count(2631), 0);
    EXPECT_FALSE(MainUICtrl::hasInstance());  // nothing during loading makes the HUD
    view->setLoadingStep(2);
    ASSERT_TRUE(view->isBackKeyArmed());

    // A pop-up over a dialog: only the pop-up closes.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    view->addChild(hud, 2);
    ProbeDialog* dialog = nullptr;
    // The creator stores the dialog it makes, so the test can compare it with the HUD's current
    // one. It captures a local by reference, so dialog 40 may be opened only while this body runs.
    DialogFactory::shareFactory()->setCreator(40, [&dialog] { return dialog = new ProbeDialog(); });
    hud->showDialog(40);
    // The dialog is not expected to be current until the stage has stepped.
    frames(2);
    ASSERT_NE(hud->getCurrentDialog(), nullptr);
    ProbePopup* popup = new ProbePopup();
    hud->RetainPopuDialog(popup);
    keys.injectBack();
    EXPECT_EQ(popup->closes, 1);
    EXPECT_FALSE(hud->HasPopupDialog());
    EXPECT_EQ(hud->getCurrentDialog(), dialog);
    EXPECT_EQ(dialog->returns, 0);
    EXPECT_FALSE(quitBoxShown());
    // Drops the reference from new, after the last read of the pop-up's counter.
    popup->release();

    // The dialog alone goes back; with neither, the quit box.
    keys.injectBack();
    EXPECT_EQ(dialog->returns, 1);
    // Waits for the dialog to leave, for at most 600 frames or 10 seconds of stage time. The
    // assertion after it reports a dialog that stays.
    for (int i = 0; i < 600 && hud->getCurrentDialog() != nullptr; ++i) frames(1);
    ASSERT_EQ(hud->getCurrentDialog(), nullptr);
    keys.injectBack();
    EXPECT_EQ(posts->count(2631), 1);
    ASSERT_TRUE(quitBoxShown());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    EXPECT_EQ(box->getTitle(), "CommonMsgBox_Title");
    EXPECT_EQ(box->getText(), "QuiteGameText0");
    // The key numbers run against the button order: the left button has Text2 and quits, the right
    // one has Text1 and stays.
    EXPECT_EQ(box->getLeftButton()->getLabel(), "QuiteGameText2");
    EXPECT_EQ(box->getRightButton()->getLabel(), "QuiteGameText1");
    EXPECT_TRUE(hud->hasMsgBox());
    shelltest::pressBox(1);  // stay
    EXPECT_FALSE(engine::Stage::get().quitRequested());
    EXPECT_FALSE(hud->hasMsgBox());
    // Declining must not use up the question: the same key has to open the box a second time.
    keys.injectBack();
    shelltest::pressBox(0);  // quit
    EXPECT_TRUE(engine::Stage::get().quitRequested());
}

TEST_F(RootViewTest, BackKeyLeavesATutorialStepAlone) {
    view->setLoadingStep(2);
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    guide->setVisible(true);
    engine::KeyDispatcher::get().injectBack();
    EXPECT_FALSE(quitBoxShown());
    // The second press differs from the first in nothing but the guide's visibility, so the guide
    // alone accounts for the missing box.
    guide->setVisible(false);
    engine::KeyDispatcher::get().injectBack();
    EXPECT_TRUE(quitBoxShown());
}

TEST_F(RootViewTest, MenuKeyAlwaysPosts2632) {
    // No loading step is set here: unlike the back key, the menu key does not wait for step 2.
    engine::KeyDispatcher::get().injectMenu();
    EXPECT_EQ(posts->count(2632), 1);
}

TEST_F(RootViewTest, TwoAlertsBeforeTheNextFrameShowTheLaterOnce) {
    std::string first = "first";
    // The request comes from another thread, so it may only be noted there and shown by a later
    // frame. Joining at once fixes the order: "first" is in place before "second" arrives.
    std::thread worker([this, &first] { view->scheduleAlert(first.c_str()); });
    worker.join();
    first = "overwritten";  // the view kept its own copy
    view->scheduleAlert("second");
    EXPECT_TRUE(view->getShownAlerts().empty());
    frames(1);
    // Both requests share one pending place, so the frame finds just the later text. The list of
    // shown alerts keeps growing, which is why "third" brings it to 2.
    ASSERT_EQ(view->getShownAlerts().size(), 1u);
    EXPECT_EQ(view->getShownAlerts()[0], "second");
    EXPECT_TRUE(view->isAlertVisible());
    view->scheduleAlert("third");
    frames(1);
    EXPECT_EQ(view->getShownAlerts().size(), 2u);
}

TEST_F(RootViewTest, MessageBoxesCloseOnGameStart) {
    view->setLoadingStep(2);
    engine::KeyDispatcher::get().injectBack();
    ASSERT_TRUE(quitBoxShown());
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2647);
    // No frame is stepped in between, so the box has to close while the message is being sent.
    EXPECT_FALSE(quitBoxShown());
    EXPECT_FALSE(engine::Stage::get().quitRequested());
}

TEST_F(RootViewTest, BattleMapStartsAgainAtTimeZero) {
    BattleMap* map = BattleMap::sharedBattleMap();
    // A leftover time from an earlier visit; showing the map has to put it back to 0.
    map->setSectionTime(4.5f);
    view->showMainView(3);
    EXPECT_EQ(map->getSectionTime(), 0.f);
    EXPECT_EQ(map->getParent(), view);
}

TEST_F(RootViewTest, AutoExitBodyEndsTheDirectorOnTheMainThread) {
    // One millisecond keeps the worker's wait short. The setting is static and would outlast this
    // test, so a long delay is set again after the join.
    MainViewCtrl::setAutoExitDelayMs(1);
    std::thread worker([] { MainViewCtrl::autoExit(nullptr); });
    worker.join();
    MainViewCtrl::setAutoExitDelayMs(30000);
    EXPECT_TRUE(engine::Log::has("autoExit"));
    EXPECT_TRUE(engine::Log::has("autoExitEnd"));
    EXPECT_FALSE(engine::Stage::get().quitRequested());  // not from the worker
    frames(1);
    // The frame may leave the stage with a quit requested or already ended; both count as the
    // director's end.
    EXPECT_TRUE(engine::Stage::get().quitRequested() || engine::Stage::get().hasEnded());
}

TEST_F(RootViewTest, AllInOnePreparationSkipsKtxAndHandlers) {
    engine::TextureStore& store = engine::TextureStore::get();
    for (int i = 0; i < MainViewCtrl::kAtlasCount; ++i) {
        // Sizes are registered under both sets of names, so a texture missing at the end means no
        // load was tried, not that one failed.
        store.registerSize(MainViewCtrl::g_pRealTextureNames[i], 8, 8);
        store.registerSize(MainViewCtrl::g_pImageNames[i], 8, 8);
    }
    // The fixture has already run initBeforeLoadingStep1(); without clearing, its log could be
    // mistaken for a call made by initBeforeLoading().
    engine::Log::clear();
    view->initBeforeLoading();
    EXPECT_TRUE(engine::Log::has("initBeforeLoading1 ----"));
    // These lines end in an elapsed time that differs from run to run, so only the part before it
    // is matched.
    for (const char* name : {"initBeforeLoading2", "initBeforeLoading5", "initBeforeLoading6", "initBeforeLoading8"})
        EXPECT_TRUE(engine::Log::contains(std::string(name) + " ---- time: ")) << name;
    EXPECT_FALSE(engine::Log::has("initBeforeLoadingStep1"));
    EXPECT_EQ(view->getImagesToLoad(), MainViewCtrl::kAtlasCount);
    // Loadable, but not loaded: the step's synchronous KTX loads are left out.
    for (int i = 0; i < MainViewCtrl::kAtlasCount; ++i)
        EXPECT_EQ(store.textureForKey(MainViewCtrl::g_pRealTextureNames[i]), nullptr) << i;
}
