// The loading and login steps against the loopback HTTP server and the
// scripted login and game servers: the step table, the stop screens, the
// sign-in watchdog, the update offer and the stored password.
#include <algorithm>

#include "LogoScene.h"
#include "Platform/StoredPassword.h"
#include "RendererEntry.h"
#include "ShellTestSupport.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/Alliance/SCorpsJoinPage.h"
#include "UI/Dialog/Alliance/SCorpsNoneUI.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MaintenanceUI.h"
#include "UI/Main/SplashScreen.h"
#include "engine/LabelTTF.h"
#include "support/RootFrames.h"

using shelltest::ShellTest;

namespace {

// Runs the game's loading and login steps against local servers and reads the outcome from the
// log, the posts, the host double and the requests served. A test serves a configuration, starts
// the scene or a single loading step, then steps frames until a condition holds, and checks the
// screen or request that follows. With answerGuests off, the guest sign-in is asked for but gets
// no reply, which holds the flow at that point. Servers, preferences and handler answers have to
// be in place before the step that reads them.
std::vector<int> loggedSteps() {
    std::vector<int> steps;
    // Searching backwards from position 0 matches only a line that begins with the text. The
    // prefix is 16 characters long, so "setLoadingStep, 22" yields 22.
    for (const std::string& line : engine::Log::texts())
        if (line.rfind("setLoadingStep, ", 0) == 0) steps.push_back(std::stoi(line.substr(16)));
    return steps;
}

}  // namespace

class LoadingFlowTest : public ShellTest {};

TEST_F(LoadingFlowTest, FullStartUpReachesTheHomeViewOnce) {
    startServers();
    nativeInit(960, 640);
    engine::Files::get().addSearchPath(engine::Files::get().writablePath());
    MainViewCtrl* root = MainViewCtrl::shareMainViewCtrl();
    // The condition passed to stepUntil also samples: each time it sees a new step while the
    // loading screen exists, it notes the target. A step that came and went between two looks is
    // missing here, and reading it gives 0, which fails the comparison below.
    std::map<int, int> targets;  // loading step -> the loading screen's target then
    int last = -1;
    ASSERT_TRUE(stepUntil(
        [&] {
            if (root->getLoadingStep() != last && root->getSplashScreen() != nullptr) {
                last = root->getLoadingStep();
                targets[last] = root->getSplashScreen()->getTargetPercent();
            }
            return posts->count(2659) > 0;
        },
        30.0));
    // Step 22 runs between 2 and 3. The log gives the full order, which the samples could miss.
    const std::vector<int> expectedSteps = {0, 1, 2, 22, 3, 4, 5, 6};
    EXPECT_EQ(loggedSteps(), expectedSteps);
    EXPECT_EQ(targets[1], 20);
    EXPECT_EQ(targets[2], 40);
    EXPECT_EQ(targets[3], 70);
    EXPECT_EQ(targets[4], 90);
    EXPECT_EQ(targets[5], 100);
    EXPECT_EQ(posts->count(2644), 1);

    // The configuration first, then the announcements.
    std::vector<std::string> paths;
    for (const auto& r : served.server().requests()) paths.push_back(r.path);
    auto config = std::find(paths.begin(), paths.end(), kConfigPath);
    auto announce = std::find(paths.begin(), paths.end(), kAnnouncePath);
    // Both must have been found; otherwise the distance of an end iterator would pass for a
    // position in the order check.
    ASSERT_NE(config, paths.end());
    ASSERT_NE(announce, paths.end());
    EXPECT_LT(config - paths.begin(), announce - paths.begin());

    // Loaded: the loading screen is gone, the HUD is a child at z 2 once, the
    // home view is current.
    EXPECT_EQ(root->getSplashScreen(), nullptr);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    EXPECT_EQ(hud->getParent(), root);
    EXPECT_EQ(hud->getZOrder(), 2);
    // Counts the HUD among the children, since a second addition would not show in its parent or z
    // order.
    EXPECT_EQ(std::count(root->getChildren().begin(), root->getChildren().end(), hud), 1);
    EXPECT_EQ(root->getCurrentView(), 0);
    EXPECT_EQ(HomeCtrl::sharedHomeCtrl()->getParent(), root);
    EXPECT_TRUE(engine::Log::has("==========Success Login======"));
    EXPECT_EQ(engine::HostDouble::get().callCount("PostAdxInfo"), 1u);
    // Half a second of further frames would show a second end-of-loading post.
    for (int i = 0; i < 30; ++i) engine::Stage::get().step(1.0 / 60.0);
    EXPECT_EQ(posts->count(2659), 1);
    EXPECT_FALSE(engine::Log::contains(key));
}

TEST_F(LoadingFlowTest, MaintenanceStopsLoadingAndShowsTheNotice) {
    // The second argument switches the maintenance notice on with "1"; the other tests pass "0".
    serveConfig(shelltest::configWith("{\"host\":\"127.0.0.1:1\"}", "1"));
    runGameScene();
    startLoading();
    ASSERT_TRUE(stepUntil([] { return MaintenanceUI::s_pDialog != nullptr; }));
    MaintenanceUI* notice = MaintenanceUI::s_pDialog;
    EXPECT_EQ(notice->getParent(), view);
    EXPECT_EQ(notice->getZOrder(), 3);
    EXPECT_TRUE(notice->isVisible());
    engine::LabelTTF* label = nullptr;
    // Finds the control by its id path and also stores it in label as a LabelTTF.
    ASSERT_NE(notice->FindControl(&label, "2/1"), nullptr);
    EXPECT_EQ(label->getString(), "Back at ten");
    EXPECT_TRUE(NetCtrl::shareNetCtrl()->isCloseRequested());
    EXPECT_EQ(posts->count(2644), 1);
    // The server check stays open, and that is what holds loading back. After another second the
    // step is still 3 and no guest sign-in has been asked for.
    EXPECT_TRUE(view->isServerCheckPending());
    for (int i = 0; i < 60; ++i) engine::Stage::get().step(1.0 / 60.0);
    EXPECT_EQ(engine::HostDouble::get().callCount("RequestGuestLogin"), 0u);
    EXPECT_EQ(view->getLoadingStep(), 3);
    // The loading screen itself stays behind the notice; only its progress group and logo are
    // hidden.
    EXPECT_FALSE(view->getSplashScreen()->getProgressGroup()->isVisible());
    EXPECT_FALSE(view->getSplashScreen()->getLogo()->isVisible());
}

TEST_F(LoadingFlowTest, IgnoreMaintenanceFlagLetsLoadingGoOn) {
    serveConfig(shelltest::configWith("{\"host\":\"127.0.0.1:1\"}", "1"));
    // The same configuration as in the maintenance test, with the ignore flag set before loading
    // starts. The check then counts as done and the flow goes on to the guest sign-in.
    ApplicationInfo::getInstance()->setIgnoreMaintain(1);
    answerGuests = false;
    runGameScene();
    startLoading();
    ASSERT_TRUE(stepUntil([] { return engine::HostDouble::get().callCount("RequestGuestLogin") > 0; }));
    EXPECT_EQ(MaintenanceUI::s_pDialog, nullptr);
    EXPECT_FALSE(view->isServerCheckPending());
    EXPECT_EQ(posts->count(2644), 1);
}

TEST_F(LoadingFlowTest, UnansweredGuestSignInOpensTheRetryBoxOnceAfterThirtySeconds) {
    answerGuests = false;
    runGameScene();
    startLoading();
    ASSERT_TRUE(stepUntil([] { return engine::HostDouble::get().callCount("RequestGuestLogin") > 0; }));
    // Lets the HTTP requests finish first, so that none of them can open the retry box while the
    // seconds are counted.
    ASSERT_TRUE(updtest::stepUntil([] { return CCNetwork::requestsRunning() == 0; }));
    engine::Stage& stage = engine::Stage::get();
    // 29 times 60 frames make 29 seconds, still under the limit; two seconds more pass it. The 40
    // seconds after that would fit a second full period, and the count must stay at 1.
    for (int i = 0; i < 29 * 60; ++i) stage.step(1.0 / 60.0);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 0);
    for (int i = 0; i < 2 * 60; ++i) stage.step(1.0 / 60.0);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 1);
    for (int i = 0; i < 40 * 60; ++i) stage.step(1.0 / 60.0);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 1);
}

TEST_F(LoadingFlowTest, OptionalUpdateOffersSkipAndOpensOnlyASafeAddress) {
    const std::string update =
        "\"clientUpdate\":{\"isUpdate\":\"1\",\"version\":\"9.0\",\"minVersion\":\"0.1\",\"url\":\"%s\","
        "\"content\":\"New ships\"},";
    // Addresses with https or market are handed to the host; plain http and javascript are refused
    // and nothing is opened.
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{"http://example.invalid/app", false},
                 {"javascript:alert(1)", false},
                 {"https://example.invalid/app", true},
                 {"market://details?id=vostrel", true}};
    answerGuests = false;
    runGameScene();
    view->showLoading(false);  // the loading screen counts as started at once
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        char extra[512];
        // Puts the case's address into the template. The text stays well under 512 characters; a
        // longer one would be cut and break the JSON.
        std::snprintf(extra, sizeof extra, update.c_str(), c.url);
        serveConfig(shelltest::configWith("{\"host\":\"127.0.0.1:1\"}", "0", extra));
        engine::HostDouble::get().clearCalls();
        // Entering step 2 again reads the configuration anew, so each case gets its own offer
        // without a restart.
        view->setLoadingStep(2);
        ASSERT_TRUE(stepUntil(
            [] { return SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown(); }));
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        EXPECT_EQ(box->getTitle(), "UpdateTitle");
        EXPECT_EQ(box->getText(), "New ships");
        EXPECT_EQ(box->getLeftButton()->getLabel(), "Skip");
        EXPECT_EQ(box->getRightButton()->getLabel(), "Update");
        // Index 1 presses the right button, Update, and 0 the left one.
        shelltest::pressBox(1);
        EXPECT_EQ(engine::HostDouble::get().callCount("LoadURL"), c.opened ? 1u : 0u);
        // Loading stays held after Update whether or not the address was opened, so a refused
        // address does not let the player past the offer.
        EXPECT_TRUE(view->isServerCheckPending());
        EXPECT_EQ(engine::HostDouble::get().callCount("RequestGuestLogin"), 0u);
    }
    // Skip: the configuration again, no offer this run, loading goes on.
    view->setLoadingStep(2);
    ASSERT_TRUE(stepUntil([] { return SCommonMsgBox::getSingleton()->isShown(); }));
    // The count is taken before Skip, so the one extra request checked below is the one Skip
    // causes. The server still offers the update, but with the check off the second reading does
    // not open the box.
    const int configs = served.server().count("GET", kConfigPath);
    shelltest::pressBox(0);
    EXPECT_FALSE(view->isUpdateCheckOn());
    ASSERT_TRUE(stepUntil([] { return engine::HostDouble::get().callCount("RequestGuestLogin") > 0; }));
    EXPECT_EQ(served.server().count("GET", kConfigPath), configs + 1);
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isShown());
}

TEST_F(LoadingFlowTest, RequiredUpdateExitEndsTheGame) {
    // The minimum version is 9.0 here against 0.1 in the optional case, which turns the left
    // button from Skip into Exit.
    serveConfig(shelltest::configWith(
        "{\"host\":\"127.0.0.1:1\"}", "0",
        "\"clientUpdate\":{\"isUpdate\":\"1\",\"version\":\"9.0\",\"minVersion\":\"9.0\",\"url\":\"\"},"));
    runGameScene();
    view->setLoadingStep(2);
    ASSERT_TRUE(
        stepUntil([] { return SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown(); }));
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getLeftButton()->getLabel(), "Exit");
    shelltest::pressBox(0);
    EXPECT_TRUE(engine::Stage::get().quitRequested());
}

TEST_F(LoadingFlowTest, StoredPasswordIsReadOnlyThroughItsProtection) {
    // Set before the password is protected, because protecting and opening it both depend on the
    // host's key.
    engine::HostDouble::get().setQuery("getPasswordKey", "host-key-store-secret");
    runGameScene();
    engine::Prefs& prefs = engine::Prefs::get();
    prefs.setInt("LoginType", 3);
    prefs.setString("Username", "alice");
    std::string stored;
    ASSERT_TRUE(StoredPassword::protect("s3cret-pass", stored));
    prefs.setString("Password", stored);
    view->selectLoginType(0);
    ASSERT_TRUE(stepUntil([&] { return served.server().count("GET", "/public/qel_login") > 0; }));
    ASSERT_TRUE(updtest::stepUntil([] { return CCNetwork::requestsRunning() == 0; }));
    // The answer has arrived; these frames let its handling run, so that its log lines are there
    // for the checks below.
    for (int i = 0; i < 3; ++i) engine::Stage::get().step(1.0 / 60.0);
    bool asked = false;
    for (const auto& r : served.server().requests())
        if (r.target.find("s3cret-pass") != std::string::npos) asked = true;
    EXPECT_TRUE(asked);  // the clear password reaches only the account service
    // The name, the clear password and even the protected form have to stay out of the log.
    EXPECT_FALSE(engine::Log::contains("alice"));
    EXPECT_FALSE(engine::Log::contains("s3cret-pass"));
    EXPECT_FALSE(engine::Log::contains(stored));

    // A form that does not open: dropped, and the login-method screen is asked for.
    served.server().clearRequests();
    engine::Log::clear();
    // Written again because the first attempt may have changed it; the second has to start from
    // the same stored type.
    prefs.setInt("LoginType", 3);
    std::string broken = stored;  // one hex digit of its tag changed (a fixed "00" may be what it holds)
    // Picks a digit that differs from the present one: a last "a" becomes "0", and a last "0"
    // becomes "1".
    broken.back() = broken.back() == '0' ? '1' : '0';
    prefs.setString("Password", broken);
    view->selectLoginType(0);
    EXPECT_EQ(prefs.getString("Password"), "");
    // The fallback of 4 tells a stored 0 from a missing entry.
    EXPECT_EQ(prefs.getInt("LoginType", 4), 0);
    for (int i = 0; i < 3; ++i) engine::Stage::get().step(1.0 / 60.0);
    EXPECT_EQ(engine::Log::count("selectLoginType, KEY_LOGIN_TYPE = 0"), 1u);
    // A password that cannot be opened sends nothing at all to the server.
    EXPECT_TRUE(served.server().requests().empty());
    EXPECT_FALSE(engine::Log::contains("alice"));
}

// The scripted game server answers the alliance requests of its player, who
// is in no alliance: the join tab of the no-alliance dialog lists its three
// recommended alliances and shows the first one's proclamation.
TEST_F(LoadingFlowTest, PlayerInNoAllianceFindsTheRecommendedAlliancesOnTheJoinTab) {
    startServers();
    nativeInit(960, 640);
    engine::Files::get().addSearchPath(engine::Files::get().writablePath());
    ASSERT_TRUE(stepUntil([&] { return posts->count(2659) > 0; }, 30.0));
    // An alliance id of -1 marks a player without an alliance, which the dialog opened below
    // depends on.
    EXPECT_EQ(static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->consortiaId), -1);
    rootframes::addAtlasFrames();  // the pictures the loading read as textures only
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(SCorpsNoneUI::kDialogType, true);
    for (int i = 0; i < 40; ++i) engine::Stage::get().step(1.0 / 60.0);
    SCorpsNoneUI* dialog = dynamic_cast<SCorpsNoneUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getTabList(), nullptr);
    // Tab id 2 belongs to the join page, found under "3/2" once the tab is chosen.
    dialog->getTabList()->setSelectedID(2, true);
    SCorpsJoinPage* page = dynamic_cast<SCorpsJoinPage*>(dialog->FindControl("3/2"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(stepUntil([&] { return page->getList() && page->getList()->count() == 3; }));
    // The first row is selected without a tap, which is why its proclamation can be awaited
    // straight away.
    EXPECT_EQ(page->getList()->getSelectedID(), 0);
    engine::LabelTTF* proclaim = nullptr;
    ASSERT_NE(page->FindControl(&proclaim, "2/1/7"), nullptr);
    EXPECT_TRUE(stepUntil([&] { return proclaim->getString() == "Welcome to Orion Pact."; }));
    const std::vector<int> game = script.gameIds();
    // Checks that both requests reached the game server, in whatever order they came.
    EXPECT_NE(std::find(game.begin(), game.end(), 1660), game.end());
    EXPECT_NE(std::find(game.begin(), game.end(), 1552), game.end());
}
