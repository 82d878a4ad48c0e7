// The tour on the client as shipped: the project's own pack and string files
// only, logged in against the scripted login and game servers as the desktop
// host is, in English and in Chinese. No screen of the catalogue logs a
// missing file, table key or text key on the way in; every entry opens, and
// the English pictures show no finding but those on the list still open
// (tests/fixtures/tour/open-findings.txt), every one of which still shows;
// the Chinese ones show none off that list and no English text of the
// string files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/MsgBox/SCorpsInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsResourceCallHomePage.h"
#include "UI/Dialog/Alliance/SCorpsResourceDefendPage.h"
#include "HttpServer.h"
#include "LoginScript.h"
#include "NetCenter/ApplicationHelper.h"
#include "Platform/ApplicationInfo.h"
#include "ScreenTour.h"
#include "Tour/TourTestSupport.h"
#include "TourRunner.h"
#include "UI/Home/BuildDetailUI.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "MainViewCtrl.h"
#include "UI/Friend/FriendAuthPage.h"
#include "UI/Friend/FriendFaceBookPage.h"
#include "UI/Friend/FriendGamePage.h"
#include "UI/Friend/FriendSearchPage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Layout/LayoutManager.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/Dialog/Events/DaySignBonusItem.h"
#include "Common/Display/RichTextLabel.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/Dialog/Events/SGameEventInfoBox.h"
#include "UI/Dialog/SDialogBase.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Portrait/PortraitChooseItem.h"
#include "UI/Portrait/PortraitChooseListPage.h"
#include "Common/Controls/CMButton.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/ShipRD/ShipBlueprintInfoBox.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/ShipRD/ShipPartInfoBox.h"
#include "UI/ShipRD/ShipProduceFrame.h"
#include "UI/ShipRD/ShipRDCenterFrame.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/ShipRD/ScienceInfo.h"
#include "UI/MsgBox/SShipEnterNumberBox.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/SPopupDialog.h"
#include "Common/Controls/CMScale9Button.h"
#include "engine/LayerColor.h"
#include "UI/Main/FaceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Portrait/Portrait.h"
#include "UI/Main/MenuUI.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "Common/Display/Alert.h"
#include "UI/TaskUI/DailyTaskPage.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/TaskMainUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/LabelTTF.h"
#include "support/LayoutTouch.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "Platform/InvokeHelper.h"
#include "engine/Prefs.h"
#include "engine/HostDouble.h"
#include "engine/Stage.h"

namespace {

const char kKey[] = "0123456789abcdef0123456789abcdef";

// Steps frames until `done` holds or `ms` of wall time passed.
bool stepUntil(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        engine::Stage::get().step(1.0f / 60.0f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
}

class TourLogTest : public tourtest::TourSceneTest, public ::testing::WithParamInterface<int> {
protected:
    // The services the local HTTP peer answers for, as the desktop host has them.
    static constexpr ApplicationInfo::Service kServedHosts[] = {
        ApplicationInfo::kAnnounceHost, ApplicationInfo::kRegionalAnnounceHost, ApplicationInfo::kPaymentHost,
        ApplicationInfo::kRegionalPaymentHost};
    void SetUp() override {
        TourSceneTest::SetUp();
        CCSetCurrentLanguage(GetParam());
        // The resource root the build assembles, on the start-up's search
        // paths, with the atlas images at their sizes: the shipped pack,
        // tables and strings, with nothing of the fixtures over them.
        engine::Files::get().setResourceRoot(VOSTREL_RESOURCE_ROOT);
        TourRunner::registerImageSizes(GetParam());
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        CCLocalizedString("VIPUI_10", "", true);
        // The tutorial's overlay made again from the shipped layout.
        STaskGuideUI::releaseInstance();

        // As the desktop host starts its own servers for the tour.
        ASSERT_TRUE(script.start(devserver::LoginScript::playedAccount()));
        ApplicationInfo* info = ApplicationInfo::getInstance();
        // The announcement service, as the desktop host serves it: the
        // loading's announcement step lists its samples.
        announcements = std::make_unique<vtest::HttpServer>(engine::Files::get().writablePath());
        ASSERT_TRUE(announcements->start());
        announcements->setFault("/api/event_notice.php",
                                vtest::HttpServer::answer(devserver::LoginScript::announcementsJson()));
        // The payment service's products too: a login whose product request
        // fails counts a failure, and the fourth in one process raises the
        // connect retry box over whatever test logs in then.
        announcements->setFault("/api/get_game_card.php",
                                vtest::HttpServer::answer(devserver::LoginScript::productsJson()));
        for (ApplicationInfo::Service s : kServedHosts) {
            savedAnnounceHosts.push_back(info->getServiceAddress(s));
            ApplicationInfo::ServiceAddress a;
            a.host = "127.0.0.1";
            a.port = announcements->port();
            info->setServiceAddress(s, a);
        }
        info->clearLoginServers();
        info->addLoginServer({"127.0.0.1", script.loginPort()});
        scene->addChild(net);
        // The played account's phone: signed in through Facebook, whose
        // friends not playing yet its host lists when asked.
        engine::Prefs::get().setInt("LoginType", 1);
        engine::HostDouble::get().setAnswer("getFaceBookFriends", [](const engine::HostDouble::Call&) {
            std::vector<std::string> ids, names;
            for (const auto& f : devserver::LoginScript::facebookFriendsNotInGame()) {
                ids.push_back(f.first);
                names.push_back(f.second);
            }
            InvokeHelper::invokeSetFaceBookFriendsNotInGame(names, ids);
        });
        hub->ResetLoadingMsg();
        hub->SetPlayerInfo(0x1122334455667788ULL, "DevPilot", kKey);
        ASSERT_TRUE(stepUntil([this] { return view->getLoadingStep() == 5; }, 10000)) << "no login";
        // The loading screen's animation ends, which ends the login as on a
        // phone (the HUD's login-time requests: friend requests, suggestions).
        view->onFinishedLoading(0);
        ASSERT_EQ(view->getLoadingStep(), 6);
        // The login-time records and the start-up requests' answers.
        stepUntil([] { return false; }, 500);
        // The HUD over the root view's screens, as the login puts it (the
        // scene's lies beside the view, under it).
        if (hud->getParent() != view) {
            hud->retain();
            hud->removeFromParentAndCleanup(false);
            view->addChild(hud, MainViewCtrl::kHudZOrder);
            hud->release();
        }
        // The HUD, its building menu and the home view made again from the
        // shipped layouts and pictures, as the desktop host has them (the
        // scene's were made before the shipped pack): what a player taps.
        BuildingPopupMenu::releaseInstance();
        hud->reloadUINormal();
        hud->initMainUiNormal(0);
        view->showMainView(1);
        stepFor(0.2f);
        // As the loading's announcement step asks for them.
        ApplicationHelper::getInstance()->retrieveAnnouncement();
        ASSERT_TRUE(stepUntil([] { return !ApplicationHelper::getInstance()->getAnnouncements().empty(); }, 5000))
            << "no announcements";
        view->showMainView(0);
        // As the root view resumes the tutorial once loading has ended.
        hud->showGuide(0);
        stepFor(0.5f);
    }
    void TearDown() override {
        // The HUD back beside the view, where the scene's tear-down takes it.
        if (hud->getParent() == view) {
            hud->retain();
            hud->removeFromParentAndCleanup(false);
            scene->addChild(hud);
            hud->release();
        }
        CCSetCurrentLanguage(0);
        engine::HostDouble::get().setAnswer("getFaceBookFriends", nullptr);
        engine::Prefs::get().remove("LoginType");
        net->closeNetworkThread();
        stepUntil([this] { return !net->isConnectThreadRunning(); }, 3000);
        net->removeFromParentAndCleanup(true);
        TourSceneTest::TearDown();
        script.stop();
        ApplicationInfo* info = ApplicationInfo::getInstance();
        for (size_t i = 0; i < savedAnnounceHosts.size(); ++i) info->setServiceAddress(kServedHosts[i], savedAnnounceHosts[i]);
        ApplicationHelper::getInstance()->setAnnouncements({});
        announcements.reset();
    }
    devserver::LoginScript script;
    std::unique_ptr<vtest::HttpServer> announcements;
    std::vector<ApplicationInfo::ServiceAddress> savedAnnounceHosts;
};

TEST_P(TourLogTest, NoScreenLogsAMissingFileTableKeyOrTextKey) {
    ScreenTour tour;
    // The game server answers while the tour steps.
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    TourRunner runner(tour);
    runner.setDrawFilter([](size_t) { return false; });
    const TourRunner::Result result = runner.run(engine::Files::get().writablePath() + "tour-log");
    ASSERT_TRUE(result.folderError.empty()) << result.folderError;
    ASSERT_EQ(result.screens.size(), tour.size());
    for (const TourRunner::Screen& s : result.screens) {
        EXPECT_TRUE(s.opened) << s.name << ": " << s.error;
        const ScreenTour::Opened& o = s.opening;
        for (const std::string& line : o.missingFiles) ADD_FAILURE() << s.name << " missing file: " << line;
        for (const std::string& line : o.missingTableKeys)
            ADD_FAILURE() << s.name << " missing table key: " << line;
        for (const std::string& line : o.missingTextKeys)
            ADD_FAILURE() << s.name << " missing text key: " << line;
    }
}

bool shownInTree(const engine::Node* n);

// Whether the tutorial's guide shows over the screens.
bool guideShown() {
    if (!STaskGuideUI::hasInstance()) return false;
    for (const engine::Node* n = STaskGuideUI::getInstance(); n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return STaskGuideUI::getInstance()->isRunning();
}

TEST_P(TourLogTest, ThePlayedLoginIsPastTheTutorialWhichKeepsEntriesOfItsOwn) {
    // A returning player in an alliance: the HUD in its ordinary mode, no guide.
    const int64_t alliance = hub->getPlayerRoleInfo()->consortiaId;  // a packed field, read by value
    EXPECT_NE(alliance, -1);
    EXPECT_EQ(hud->getUIMode(), 0);
    EXPECT_FALSE(guideShown());
    // Its name long settled: the HUD's head shows the portrait it wears.
    EXPECT_EQ(hub->getPlayerInfo()->nameState, 1);
    auto* face = dynamic_cast<FaceUI*>(hud->getHudControl("101/11"));
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->getPortrait(), nullptr);
    EXPECT_TRUE(face->getPortrait()->isFrameDisplayed(
        ZurEvadi::createIconSprite(Portrait_GetPortrait(devserver::LoginScript::kPlayerHead, false))));
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const int played = hub->getPlayerRoleInfo()->guide;
    const int playedBuildings = hub->getPlayerBuildInfo()->count;
    std::set<std::string> tutorials;
    for (size_t i = 0; i < tour.size(); ++i) {
        const ScreenTour::Entry& e = tour.entries()[i];
        if (e.name.rfind("tutorial-", 0) != 0) continue;
        tutorials.insert(e.name);
        SCOPED_TRACE(e.name);
        const ScreenTour::Opened opened = tour.open(i);
        ASSERT_TRUE(opened.ok) << opened.error;
        // As a new player meets it: the guide over the screen, its advisor
        // done speaking, the HUD in the guide's mode; on the home view the
        // tutorial's first line.
        EXPECT_TRUE(guideShown());
        EXPECT_TRUE(opened.problems.empty()) << opened.problems.front();
        if (e.kind == ScreenTour::Kind::Home) {
            std::string drawn;
            for (const engine::DrawRecord& r : engine::DrawRecorder::get().records())
                if (r.kind == "label") drawn += r.name;
            // The line is drawn in runs: compared without its spaces.
            auto bare = [](std::string text) {
                text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
                return text;
            };
            drawn = bare(drawn);
            EXPECT_NE(drawn.find(bare(CCLocalizedString("GuideManName1"))), std::string::npos) << drawn;
            EXPECT_NE(drawn.find(bare(CCLocalizedString("GuideText0_1"))), std::string::npos) << drawn;
        }
        STaskGuideUI* guide = STaskGuideUI::getInstance();
        if (e.name == "tutorial-SScienceDialog") {
            // The technology guide, which guide 105 hands on to at progress
            // 108, has led the player into the dialog: its first technology.
            EXPECT_EQ(guide->getTaskID(), 111);
            EXPECT_EQ(guide->getGuideType(), 211);
            EXPECT_EQ(+hub->getPlayerRoleInfo()->guide, 108);
        } else {
            EXPECT_EQ(+hub->getPlayerRoleInfo()->guide, 0);
            EXPECT_NE(hud->getUIMode(), 0);
            // A new player's base: the city centre alone, at its first level.
            const MSG_RESP_BUILDINFO* base = hub->getPlayerBuildInfo();
            ASSERT_EQ(base->count, 1);
            EXPECT_EQ(+base->entries[0].type, 0);
            EXPECT_EQ(+base->entries[0].level, 0);
        }
        if (e.kind == ScreenTour::Kind::Dialog) {
            EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), e.dialogType);
        }
        if (e.name == "tutorial-SScienceDialog") {
            // The technology the guide points at takes the tap: its panel
            // opens and, once open, shows the level-up button the guide
            // goes on to.
            engine::Node* cell = guide->getGuideNode(211);
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(layouttouch::tapNode(cell));
            EXPECT_TRUE(stepUntil(
                [guide] {
                    return guide->getGuideType() == 212 && guide->canOperate() && shownInTree(guide->getGuideNode(212));
                },
                2000));
        }
        tour.close(i);
        // Closed, the played account is back past the tutorial, in its own base.
        EXPECT_FALSE(guideShown());
        EXPECT_EQ(+hub->getPlayerRoleInfo()->guide, played);
        EXPECT_EQ(hub->getPlayerBuildInfo()->count, playedBuildings);
        EXPECT_EQ(hud->getUIMode(), 0);
    }
    EXPECT_EQ(tutorials, (std::set<std::string>{"tutorial-home", "tutorial-SScienceDialog"}));
}

TEST_P(TourLogTest, TheScreensAPlayerTapsOpenOpenByTheirTapsFromTheHomeView) {
    if (GetParam() != 0) GTEST_SKIP() << "the taps are the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    std::set<int> tapped;
    for (size_t i = 0; i < tour.size(); ++i) {
        const ScreenTour::Entry& e = tour.entries()[i];
        // A dialog's tabs share its taps: its first tab for all.
        if (e.taps.empty() || e.page > 1) continue;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.kind, ScreenTour::Kind::Dialog);
        EXPECT_EQ(e.how.rfind("a tap on ", 0), 0u) << e.how;
        const ScreenTour::Opened opened = tour.open(i);
        ASSERT_TRUE(opened.ok) << opened.error;
        // Tapped, not opened by the call instead.
        EXPECT_TRUE(opened.how.empty()) << opened.how;
        EXPECT_TRUE(opened.tapStopped.empty()) << opened.tapStopped;
        if (e.panel) {
            // A pop-up the last tap raised over the dialog the taps opened.
            EXPECT_EQ(opened.root, e.panel());
            EXPECT_NE(opened.root, nullptr);
        } else {
            EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), e.dialogType);
        }
        tapped.insert(e.dialogType);
        tour.close(i);
        EXPECT_EQ(hud->getCurrentDialog(), nullptr);
        if (e.panel) {
            EXPECT_EQ(e.panel(), nullptr);
        }
    }
    // The HUD's, the menu ring's and the buildings' screens.
    for (int type : {7, 76, 11, 14, 15, 63, 3, 51, 81, 4}) EXPECT_EQ(tapped.count(type), 1u) << type;
    // The profile from the HUD's head portrait, and the portrait chooser the
    // profile's Portrait button raises over it.
    EXPECT_EQ(tapped.count(40), 1u);
    EXPECT_EQ(tapped.count(77), 1u);
    // The no-alliance dialog from the alliance centre; the join requests, the
    // event log and the settings from the alliance information page's buttons.
    for (int type : {50, 52, 53, 54}) EXPECT_EQ(tapped.count(type), 1u) << type;
    // The pirate defence from the battle page's difficulty box; the resource
    // stars from its star panel and list button, a held star's Go and Fleets.
    for (int type : {55, 56, 57, 58, 59}) EXPECT_EQ(tapped.count(type), 1u) << type;
    // The production dialog from the shipyard's free slot, the model viewer
    // from the research centre's first design.
    EXPECT_EQ(tapped.count(83), 1u);
    EXPECT_EQ(tapped.count(82), 1u);
    // The chat history from the HUD's chat strip, which the closed menu ring
    // brought up; the ring open again afterwards, as the home view starts.
    EXPECT_EQ(tapped.count(12), 1u);
    // The private chat from the chat history's private tab, its conversation
    // row tapped (the tap frees the row it landed on).
    EXPECT_EQ(tapped.count(13), 1u);
    auto* ring = dynamic_cast<MenuUI*>(hud->getHudControl("201/12"));
    ASSERT_NE(ring, nullptr);
    stepUntil([ring] { return ring->isShowed(); }, 2000);
    EXPECT_TRUE(ring->isShowed());
}

TEST_P(TourLogTest, TheNoAllianceDialogIsMetByAPlayerInNoAllianceAndThePlayedAllianceComesBack) {
    if (GetParam() != 0) GTEST_SKIP() << "the state is the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const int64_t played = hub->getPlayerRoleInfo()->consortiaId;  // packed fields, read by value
    const int job = hub->getPlayerRoleInfo()->consortiaJob;
    ASSERT_NE(played, -1);
    for (const char* name : {"SCorpsNoneUI-1", "SCorpsNoneUI-2"}) {
        SCOPED_TRACE(name);
        size_t entry = tour.size();
        for (size_t i = 0; i < tour.size(); ++i)
            if (tour.entries()[i].name == name) entry = i;
        ASSERT_LT(entry, tour.size());
        const ScreenTour::Opened opened = tour.open(entry);
        ASSERT_TRUE(opened.ok) << opened.error;
        EXPECT_TRUE(opened.how.empty()) << opened.how;
        EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), 50);
        EXPECT_EQ(+hub->getPlayerRoleInfo()->consortiaId, -1);
        tour.close(entry);
        EXPECT_EQ(+hub->getPlayerRoleInfo()->consortiaId, played);
        EXPECT_EQ(+hub->getPlayerRoleInfo()->consortiaJob, job);
    }
    // Back in the alliance, the alliance centre opens the member dialog.
    size_t member = tour.size();
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == "SCorpsUI-1") member = i;
    ASSERT_LT(member, tour.size());
    const ScreenTour::Opened opened = tour.open(member);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_TRUE(opened.how.empty()) << opened.how;
    EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), 51);
    tour.close(member);
}

TEST_P(TourLogTest, ThePirateDefenceIsMetBetweenPirateEventsAndThePlayedEventComesBack) {
    if (GetParam() != 0) GTEST_SKIP() << "the state is the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    CConsortiaInfoCtrl* alliance = hub->GetConsortiaInfoCtrl();
    size_t entry = tour.size();
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == "SCorpsPiratesUIDefendUI") entry = i;
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_TRUE(opened.how.empty()) << opened.how;
    EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), 55);
    EXPECT_EQ(hud->getCurrentDialog()->getTag(), 0);  // the first difficulty
    // Opened from the alliance dialog, which its back button returns to.
    EXPECT_EQ(hud->backDialogCount(), 1u);
    EXPECT_EQ(+alliance->GetConsortiaMyself()->pirateGalaxyId, -1);
    tour.close(entry);
    // The played alliance's running event, as its record (1557) has it.
    EXPECT_NE(+alliance->GetConsortiaMyself()->pirateGalaxyId, -1);
}

TEST_P(TourLogTest, TheAllianceInfoBoxOpensOverTheRankingFromLyraGuardsRow) {
    if (GetParam() != 0) GTEST_SKIP() << "the taps are the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    size_t entry = tour.size();
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == "SCorpsInfoBox") entry = i;
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    auto* dialog = dynamic_cast<SCorpsUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getTabList(), nullptr);
    EXPECT_EQ(dialog->getTabList()->getSelectedID(), 3);  // the ranking
    SCorpsInfoBox* box = SCorpsInfoBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(opened.root, box);
    EXPECT_EQ(box->getConsortiaId(), devserver::LoginScript::kFirstAlliance + 1);
    EXPECT_STREQ(box->getProclaim().name, "Lyra Guard");
    tour.close(entry);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_P(TourLogTest, TheAlliancesStarFleetsAreTheFleetStationedThereAndTheHomeFleetsToSend) {
    if (GetParam() != 0) GTEST_SKIP() << "the fleets are the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    using devserver::LoginScript;
    for (const char* name : {"SCorpsResourceFleetUI-1", "SCorpsResourceFleetUI-2"}) {
        SCOPED_TRACE(name);
        size_t entry = tour.size();
        for (size_t i = 0; i < tour.size(); ++i)
            if (tour.entries()[i].name == name) entry = i;
        ASSERT_LT(entry, tour.size());
        const ScreenTour::Opened opened = tour.open(entry);
        ASSERT_TRUE(opened.ok) << opened.error;
        EXPECT_TRUE(opened.how.empty()) << opened.how;
        auto* dialog = dynamic_cast<SDialogBase*>(hud->getCurrentDialog());
        ASSERT_NE(dialog, nullptr);
        if (auto* defend = dynamic_cast<SCorpsResourceDefendPage*>(dialog->FindControl("4/1")); defend && defend->isVisible()) {
            // The fleets at home go; one of the star's five places is taken.
            ASSERT_NE(defend->getList(), nullptr);
            EXPECT_EQ(defend->getList()->count(), 2);
            for (int64_t fleet : LoginScript::kHomeFleets) EXPECT_NE(defend->rowOf(fleet), nullptr) << fleet;
            EXPECT_EQ(defend->getFreeSlots(), defend->getFleetLimit() - 1);
        }
        if (auto* home = dynamic_cast<SCorpsResourceCallHomePage*>(dialog->FindControl("4/2")); home && home->isVisible()) {
            // The one stationed there comes home.
            ASSERT_NE(home->getList(), nullptr);
            EXPECT_EQ(home->getListedCount(), 1);
            EXPECT_NE(home->rowOf(LoginScript::kAwayFleet), nullptr);
        }
        tour.close(entry);
    }
}

// "screen<TAB>kind<TAB>id path" per line; "#" starts a comment.
std::set<std::string> readOpenList(const std::string& path) {
    std::set<std::string> out;
    std::ifstream f(path);
    std::string line;
    while (std::getline(f, line))
        if (!line.empty() && line[0] != '#') out.insert(line);
    return out;
}

// A tour's findings, keyed as the open list has them ("screen\tkind\tpath"),
// each with what the summary says of it; every screen must have opened.
std::map<std::string, std::string> findingsOf(const TourRunner::Result& result) {
    std::map<std::string, std::string> found;
    for (const TourRunner::Screen& s : result.screens) {
        EXPECT_TRUE(s.opened) << s.name << ": " << s.error;
        for (const TourFindings::Finding& f : s.findings)
            found[s.name + "\t" + TourFindings::kindName(f.kind) + "\t" + f.path] =
                s.name + " " + TourFindings::kindName(f.kind) + " at " + (f.path.empty() ? "the root" : f.path) +
                ": " + f.detail +
                (s.opening.problems.empty() ? "" : " (its opening: " + s.opening.problems.front() + ")");
    }
    return found;
}

TEST_P(TourLogTest, EveryEntryOpensAndItsPicturesShowOnlyTheFindingsStillOpen) {
    if (GetParam() != 0) GTEST_SKIP() << "the list still open is of the English tour";
    ScreenTour tour;
    // As the desktop host: a moment after each frame for the game server's answers.
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    TourRunner runner(tour);
    runner.setDrawFilter([](size_t) { return false; });
    // One tour's findings, each with what the summary says of it.
    auto tourFindings = [&] {
        const TourRunner::Result result = runner.run(engine::Files::get().writablePath() + "tour-findings");
        EXPECT_EQ(result.screens.size(), tour.size());
        return findingsOf(result);
    };
    const std::map<std::string, std::string> found = tourFindings();
    const std::string listPath = std::string(VOSTREL_FIXTURES) + "/tour/open-findings.txt";
    // VOSTREL_WRITE_OPEN_FINDINGS=1 writes the list anew from this tour.
    if (const char* write = std::getenv("VOSTREL_WRITE_OPEN_FINDINGS"); write != nullptr && *write == '1') {
        std::ofstream f(listPath, std::ios::trunc);
        f << "# The tour's findings still open (screen, kind, id path), left for the screens' mending: the tour's "
             "test fails on a finding not listed here and on a line that no longer shows, so the list only "
             "shrinks.\n";
        for (const auto& line : found) f << line.first << "\n";
    }
    ASSERT_TRUE(std::ifstream(listPath).good()) << "no list at " << listPath;
    const std::set<std::string> open = readOpenList(listPath);
    bool differs = false;
    for (const auto& line : found) differs = differs || open.count(line.first) == 0;
    for (const std::string& line : open) differs = differs || found.count(line) == 0;
    if (!differs) return;
    // A picture drawn while a list still settles (rows filled a frame at a
    // time, a row's press offset) differs from one tour to the next: what
    // the list does not hold counts when a second tour shows it too, and a
    // line counts as mended when neither shows it.
    const std::map<std::string, std::string> again = tourFindings();
    for (const auto& line : found)
        if (open.count(line.first) == 0 && again.count(line.first) != 0)
            ADD_FAILURE() << "a new finding: " << line.second;
    for (const std::string& line : open)
        if (found.count(line) == 0 && again.count(line) == 0)
            ADD_FAILURE() << "mended, so off the list now: " << line;
}

// The home area's screens as the played account meets them: opened as the
// tour opens them (their callers' calls, their tabs tapped), then used as a
// player uses them.
size_t entryNamed(const ScreenTour& tour, const std::string& name) {
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == name) return i;
    return tour.size();
}

engine::Node* layoutOf(engine::Node* root) {
    auto* base = dynamic_cast<SDialogBase*>(root);
    return base != nullptr && base->getLayoutRoot() != nullptr ? base->getLayoutRoot() : root;
}

// The visible rows of a list, in order.
std::vector<engine::Node*> rowsOf(engine::Node* list) {
    std::vector<engine::Node*> rows;
    engine::Node* content = list != nullptr ? LayoutManager::GetChildByID("-1", list) : nullptr;
    if (content == nullptr && list != nullptr && !list->getChildren().empty()) content = list->getChildren().front();
    if (content != nullptr)
        for (engine::Node* c : content->getChildren())
            if (c->isVisible()) rows.push_back(c);
    return rows;
}

bool shownInTree(const engine::Node* n) {
    for (; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

TEST_P(TourLogTest, TheSignInPageShowsTheCalendarOfTheLoginAndTheOpenDaySignsInAtATap) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "DoingsMainUI_76-2");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    engine::Node* list = LayoutManager::GetChildByID("12/2/-1/4", layoutOf(opened.root));
    ASSERT_NE(list, nullptr);
    std::vector<DaySignBonusItem*> days;
    for (engine::Node* row : rowsOf(list))
        if (auto* day = dynamic_cast<DaySignBonusItem*>(row)) days.push_back(day);
    ASSERT_EQ(days.size(), static_cast<size_t>(devserver::LoginScript::kCalendarDays));
    for (size_t i = 0; i < days.size(); ++i) {
        const int want = static_cast<int>(i) < devserver::LoginScript::kSignedDays
                             ? DaySignBonusItem::kSigned
                             : (static_cast<int>(i) == devserver::LoginScript::kSignedDays ? DaySignBonusItem::kOpen
                                                                                           : DaySignBonusItem::kAhead);
        EXPECT_EQ(days[i]->getSignStatus(), want) << "day " << i;
        layouttouch::expectInWindow(days[i], "day " + std::to_string(i));
    }
    // The open day, tapped: signed, and its award announced.
    DaySignBonusItem* today = days[devserver::LoginScript::kSignedDays];
    ASSERT_TRUE(layouttouch::tapNode(today));
    EXPECT_TRUE(stepUntil([today] { return today->getSignStatus() == DaySignBonusItem::kSigned; }, 3000));
    SCommonAwardBox* award = SCommonAwardBox::getInstance();
    ASSERT_NE(award, nullptr);
    EXPECT_TRUE(award->isVisible());
    tour.close(entry);
}

// The restricted page's first node, tapped by the played account (who has
// passed the restricted instances before it in their table): it opens the
// instance or asks for the entry pass, never toasts "pass the one before".
TEST_P(TourLogTest, TheFirstRestrictedNodeOpensForThePlayedAccount) {
    if (GetParam() != 0) GTEST_SKIP() << "the taps are the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "SBattleSelectUI-2");
    ASSERT_LT(entry, tour.size());
    // On the first node's page whatever instance the screens before showed.
    CEctypeInfoCtrl* ectypes = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl();
    const int shown = ectypes->getShowEctypeId();
    ectypes->setShowEctypeId(303);
    const ScreenTour::Opened opened = tour.open(entry);
    ectypes->setShowEctypeId(shown);
    ASSERT_TRUE(opened.ok) << opened.error;
    SBattleUIRestrictedItem* first = nullptr;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (first != nullptr || !n->isVisible()) return;
        if (auto* item = dynamic_cast<SBattleUIRestrictedItem*>(n))
            if (item->getTag() == 1) first = item;
        for (engine::Node* c : n->getChildren()) walk(c);
    };
    walk(engine::Stage::get().runningScene());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isGray());
    if (Alert::hasInstance()) Alert::getInstance()->hide();
    ASSERT_TRUE(layouttouch::tapNode(first->getIconButton()));
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    EXPECT_TRUE(stepUntil(
        [hud] {
            const SQuickPayDialog* pay = SQuickPayDialog::getInstance();
            return hud->getCurrentDialogID() == 41 || (pay != nullptr && pay->isVisible());
        },
        3000))
        << (Alert::hasInstance() ? Alert::getInstance()->getText() : std::string("no toast"));
    tour.close(entry);
}

// The activities dialog as its callers other than the HUD open it: by the
// taps a player makes, on its lucky-draw page, over the screen it came from.
TEST_P(TourLogTest, TheActivitiesDialogOpensOnItsLuckyDrawPageFromTheGenePageAndFromALuckyDrawQuest) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const struct {
        const char* entry;
        unsigned type;
        unsigned from;  // the dialog waiting on the back stack
    } cases[] = {{"DoingsMainUI_30", 30, 23}, {"DoingsMainUI_84", 84, 79}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const size_t entry = entryNamed(tour, c.entry);
        ASSERT_LT(entry, tour.size());
        const ScreenTour::Opened opened = tour.open(entry);
        ASSERT_TRUE(opened.ok) << opened.error;
        EXPECT_TRUE(opened.tapStopped.empty()) << opened.tapStopped;
        MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
        EXPECT_EQ(hud->getCurrentDialogID(), c.type);
        EXPECT_NE(hud->getBackDialog(c.from), nullptr);
        engine::Node* layout = layoutOf(opened.root);
        for (const char* page : {"12/1", "12/2", "12/3"}) {
            engine::Node* node = LayoutManager::GetChildByID(page, layout);
            ASSERT_NE(node, nullptr) << page;
            EXPECT_EQ(shownInTree(node), std::string(page) == "12/3") << page;
        }
        tour.close(entry);
    }
}

// The building detail as the space port's build bar opens it: for the
// bar's first defence building, over the space port, and home again after.
TEST_P(TourLogTest, TheBuildingDetailOpensFromTheSpacePortBuildBarForItsFirstBuilding) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "BuildDetailUI");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    BuildDetailUI* detail = BuildDetailUI::getInstance();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(opened.root, detail);
    EXPECT_EQ(detail->getBuildingId(), 15);
    EXPECT_EQ(MainViewCtrl::shareMainViewCtrl()->getCurrentView(), 1);
    tour.close(entry);
    EXPECT_EQ(MainViewCtrl::shareMainViewCtrl()->getCurrentView(), 0);
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->getUIMode(), 0);
}

TEST_P(TourLogTest, TheEventsPageListsTheAnnouncementsAndARowOpensItsText) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "DoingsMainUI_76-3");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    engine::Node* list = LayoutManager::GetChildByID("12/1/-1/1", layoutOf(opened.root));
    ASSERT_NE(list, nullptr);
    const std::vector<engine::Node*> rows = rowsOf(list);
    ASSERT_EQ(rows.size(), ApplicationHelper::getInstance()->getAnnouncements().size());
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(layouttouch::tapNode(rows.front()));
    EXPECT_TRUE(stepUntil([] { return SGameEventInfoBox::getShown() != nullptr; }, 2000));
    SGameEventInfoBox* box = SGameEventInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getIndex(), 0);
    ASSERT_NE(box->getText(), nullptr);
    EXPECT_NE(box->getText()->getString().find("Tuesday"), std::string::npos) << box->getText()->getString();
    tour.close(entry);
    MainUICtrl::shareMainUICtrl()->ClosePopupDialog();
}

TEST_P(TourLogTest, TheTaskDialogListsTheQuestsOfTheLoginAndItsCloseButtonClosesIt) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "TaskMainUI-2");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    engine::Node* layout = layoutOf(opened.root);
    const std::vector<engine::Node*> rows = rowsOf(LayoutManager::GetChildByID("9", layout));
    // The main quests 201 and 205 of the tasks record, both done, their rewards
    // waiting, then its side quest 534 on its first level.
    ASSERT_EQ(rows.size(), 3u);
    auto* name = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("-1/2", rows.front()));
    ASSERT_NE(name, nullptr);
    // Named by the main task table of the language's pack.
    EXPECT_EQ(name->getString(), GetParam() == 0 ? "First victory" : "首战告捷");
    auto* side = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("-1/2", rows.back()));
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->getString(), CCLocalizedString("ExtendTask_534_1"));
    // A quest whose progress shows its goal reached is claimed, not gone to.
    for (engine::Node* row : rows) {
        auto* progress = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("-1/5", row));
        ASSERT_NE(progress, nullptr);
        const std::string shown = progress->getString();
        const size_t slash = shown.find('/');
        ASSERT_NE(slash, std::string::npos) << shown;
        if (shown.substr(0, slash) != shown.substr(slash + 1)) continue;
        SCOPED_TRACE(shown);
        EXPECT_TRUE(shownInTree(LayoutManager::GetChildByID("-1/4", row)));
        EXPECT_FALSE(shownInTree(LayoutManager::GetChildByID("-1/8", row)));
    }
    // The way out, as a player leaves it.
    engine::Node* close = LayoutManager::GetChildByID("50/-1/1", layout);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(shownInTree(close));
    ASSERT_TRUE(layouttouch::tapNode(close));
    EXPECT_TRUE(stepUntil([] { return MainUICtrl::shareMainUICtrl()->getCurrentDialog() == nullptr; }, 2000));
    tour.close(entry);
}

TEST_P(TourLogTest, TheDailyPageIsDrawnWithItsPointsTrackGrownToTodaysPoints) {
    // The first look of the run: the track grows from nothing.
    DailyTaskPage::setStaticPoint(-1);
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "TaskMainUI-1");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    auto* tasks = dynamic_cast<TaskMainUI*>(opened.root);
    ASSERT_NE(tasks, nullptr);
    DailyTaskPage* page = tasks->getDailyPage();
    ASSERT_NE(page, nullptr);
    // The task record's finished daily task pays today's points.
    const int points = TaskUI_GetCurPoints();
    EXPECT_GT(points, 0);
    EXPECT_FALSE(page->isSpeedingUp());
    EXPECT_EQ(page->getShownPoints(), static_cast<float>(points));
    tour.close(entry);
}

TEST_P(TourLogTest, TheVipDialogDrawsItsPrivilegesAndItsPriceOnItsOpenButton) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "VIPUI-1");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    engine::Node* layout = layoutOf(opened.root);
    const std::vector<engine::Node*> rows = rowsOf(LayoutManager::GetChildByID("5/4", layout));
    ASSERT_FALSE(rows.empty());
    for (engine::Node* row : rows) {
        engine::Node* first = LayoutManager::GetChildByID("-1/1/1", row);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(shownInTree(first)) << "the privilege row " << row->getTag() << " is not drawn";
    }
    engine::Node* button = LayoutManager::GetChildByID("5/5/1", layout);
    auto* price = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("5/5/1/1", layout));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(price, nullptr);
    EXPECT_FALSE(price->getString().empty());
    EXPECT_TRUE(layouttouch::touchRect(button).containsPoint(layouttouch::worldCentre(price)));
    tour.close(entry);
}

TEST_P(TourLogTest, ThePortraitChooserMarksThePortraitsThePlayerOwnsAndShadesTheWholeWindow) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "PortraitChooseListPage");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_TRUE(opened.problems.empty()) << opened.problems.front();
    auto* page = dynamic_cast<PortraitChooseListPage*>(opened.root);
    ASSERT_NE(page, nullptr);
    // The worn portrait and the bought one, as the server's answer lists them; one for sale not.
    for (int head : {devserver::LoginScript::kPlayerHead, devserver::LoginScript::kBoughtHead}) {
        PortraitChooseItem* cell = page->getItem(head);
        ASSERT_NE(cell, nullptr) << head;
        EXPECT_TRUE(cell->isActivated()) << head;
    }
    ASSERT_NE(page->getItem(21), nullptr);
    EXPECT_FALSE(page->getItem(21)->isActivated());
    // The frame's shade lies on the window, not beside it.
    auto* frame = dynamic_cast<SPopupDialog2*>(opened.frame);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getMask(), nullptr);
    const engine::Vec2 origin = frame->getMask()->convertToWorldSpace(engine::Vec2());
    EXPECT_NEAR(origin.x, 0.f, 1.f);
    EXPECT_NEAR(origin.y, 0.f, 1.f);
    tour.close(entry);
}

TEST_P(TourLogTest, TheProfilesVipAndShieldRowsCaptionTheirButtons) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "SPlayerInfoUI");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    const std::vector<engine::Node*> rows = rowsOf(LayoutManager::GetChildByID("5/9", layoutOf(opened.root)));
    ASSERT_EQ(rows.size(), 2u);
    for (engine::Node* row : rows) {
        auto* go = dynamic_cast<CMScale9Button*>(LayoutManager::GetChildByID("-1/18/4", row));
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->getLabel(), CCLocalizedString("SPlayerInfoUIItem_Go", ""));
        EXPECT_FALSE(go->getLabel().empty());
    }
    tour.close(entry);
}

TEST_P(TourLogTest, TheFirstTopUpBonusOpensForAPlayerWhoseBonusWaitsAndItsCloseButtonLeavesIt) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "SFirstPunchUI");
    ASSERT_LT(entry, tour.size());
    engine::Node* button = hud->getHudControl("101/18");
    ASSERT_NE(button, nullptr);
    // The played account has no first top-up: the HUD offers no bonus.
    EXPECT_FALSE(button->isVisible());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_TRUE(opened.problems.empty()) << opened.problems.front();
    // The bonus waits: the HUD shows its button and the claim takes a tap.
    EXPECT_TRUE(button->isVisible());
    engine::Node* layout = layoutOf(opened.root);
    auto* claim = dynamic_cast<CMScale9Button*>(LayoutManager::GetChildByID("9/2/1", layout));
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->getEnabled());
    // The way out, as a player leaves it.
    engine::Node* close = LayoutManager::GetChildByID("10", layout);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(shownInTree(close));
    ASSERT_TRUE(layouttouch::tapNode(close));
    EXPECT_TRUE(stepUntil([this] { return hud->getCurrentDialog() == nullptr; }, 2000));
    tour.close(entry);
    // The played account's tasks again.
    EXPECT_TRUE(stepUntil([button] { return !button->isVisible(); }, 2000));
}

// The English texts of the string files that read otherwise in Chinese:
// whole texts, and the longer ones of several words a label may hold among
// other text. Formats and mark-up are left out (drawn filled in).
struct EnglishTexts {
    std::map<std::string, std::string> whole;  // text -> its key
    std::map<std::string, std::string> phrases;
};

EnglishTexts englishTextsOfTheStringFiles() {
    auto read = [](const char* file) {
        LocalizedStrings::Table table;
        std::ifstream in(std::string(VOSTREL_RESOURCE_ROOT) + "/" + file, std::ios::binary);
        LocalizedStrings::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                                table);
        return table;
    };
    const LocalizedStrings::Table en = read("xml_en/Localized_en");
    const LocalizedStrings::Table zh = read("xml_zh/Localized_zh");
    EnglishTexts out;
    for (const auto& entry : en) {
        const std::string& text = entry.second;
        const auto chinese = zh.find(entry.first);
        if (chinese == zh.end() || chinese->second == text) continue;
        if (text.find_first_of("%<\n") != std::string::npos) continue;
        const bool word = std::adjacent_find(text.begin(), text.end(), [](char a, char b) {
                              return std::isalpha(static_cast<unsigned char>(a)) &&
                                     std::isalpha(static_cast<unsigned char>(b));
                          }) != text.end();
        if (!word) continue;
        out.whole[text] = entry.first;
        if (text.size() >= 10 && text.find(' ') != std::string::npos) out.phrases[text] = entry.first;
    }
    return out;
}

// A run of a rich text or a chat message (a line, a mail, a notice): words
// drawn one by one, mostly of other players' or the server's text.
bool inRichText(const engine::Node* n) {
    for (; n != nullptr; n = n->getParent())
        if (dynamic_cast<const RichTextLabel*>(n) != nullptr || dynamic_cast<const ChatMsgContPanel*>(n) != nullptr)
            return true;
    return false;
}

TEST_P(TourLogTest, TheChinesePicturesDrawTheTextsInChineseAndOnlyTheFindingsStillOpen) {
    if (GetParam() != 1) GTEST_SKIP() << "the Chinese tour";
    const EnglishTexts english = englishTextsOfTheStringFiles();
    ASSERT_GT(english.whole.size(), 100u);
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    TourRunner runner(tour);
    // Asked for each screen while its drawn frame is current: its labels.
    std::set<std::string> drawnEnglish;
    runner.setDrawFilter([&](size_t i) {
        for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
            if (r.kind != "label" || inRichText(r.rawNode())) continue;
            const std::string text = r.name;
            const auto whole = english.whole.find(text);
            if (whole != english.whole.end()) {
                drawnEnglish.insert(tour.entries()[i].name + ": \"" + text + "\", the English of " + whole->second);
                continue;
            }
            for (const auto& phrase : english.phrases)
                if (text.find(phrase.first) != std::string::npos)
                    drawnEnglish.insert(tour.entries()[i].name + ": \"" + text + "\" holds the English of " +
                                        phrase.second);
        }
        return false;
    });
    auto tourFindings = [&] {
        const TourRunner::Result result = runner.run(engine::Files::get().writablePath() + "tour-chinese");
        EXPECT_EQ(result.screens.size(), tour.size());
        return findingsOf(result);
    };
    const std::map<std::string, std::string> found = tourFindings();
    for (const std::string& line : drawnEnglish) ADD_FAILURE() << "English in a Chinese picture: " << line;
    // The list still open is the English tour's: a Chinese finding not on it
    // counts when a second tour shows it too (a list may still settle).
    const std::set<std::string> open = readOpenList(std::string(VOSTREL_FIXTURES) + "/tour/open-findings.txt");
    bool differs = false;
    for (const auto& line : found) differs = differs || open.count(line.first) == 0;
    if (!differs) return;
    const std::map<std::string, std::string> again = tourFindings();
    for (const auto& line : found)
        if (open.count(line.first) == 0 && again.count(line.first) != 0)
            ADD_FAILURE() << "a finding in Chinese: " << line.second;
}

// The social screens as the played account meets them.
// The text of label `path` of a row, "" when it has none.
std::string rowText(engine::Node* row, const char* path) {
    auto* item = dynamic_cast<SScale9ButtonItemBase*>(row);
    auto* label = item != nullptr ? dynamic_cast<engine::LabelTTF*>(item->FindControl(path)) : nullptr;
    return label != nullptr ? label->getString() : std::string();
}

// The designs of the played account as the research centre and the
// production dialog show them: the Lancer researched at login, so the
// production dialog offers it beside the public Skirmisher (the queue builds
// Lancers) and the research centre offers its next design, the Lancer II.
TEST_P(TourLogTest, TheResearchedLancerIsBuiltAndItsNextDesignResearched) {
    if (GetParam() != 0) GTEST_SKIP() << "the designs are the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    auto rowTags = [](SScale9ButtonList* list) {
        std::vector<int> tags;
        if (list != nullptr)
            for (int i = 0; i < list->count(); ++i) tags.push_back(list->GetButtonAtIndex(i)->getTag());
        return tags;
    };
    {
        const size_t entry = entryNamed(tour, "ShipProduceFrame-1");
        ASSERT_LT(entry, tour.size());
        const ScreenTour::Opened opened = tour.open(entry);
        ASSERT_TRUE(opened.ok) << opened.error;
        auto* produce = dynamic_cast<ShipProduceFrame*>(hud->getCurrentDialog());
        ASSERT_NE(produce, nullptr);
        EXPECT_EQ(rowTags(produce->getDesignList()), (std::vector<int>{1111, 1001}));
        tour.close(entry);
    }
    {
        const size_t entry = entryNamed(tour, "ShipRDCenterFrame-1");
        ASSERT_LT(entry, tour.size());
        const ScreenTour::Opened opened = tour.open(entry);
        ASSERT_TRUE(opened.ok) << opened.error;
        auto* centre = dynamic_cast<ShipRDCenterFrame*>(hud->getCurrentDialog());
        ASSERT_NE(centre, nullptr);
        const std::vector<int> tags = rowTags(centre->getBlueprintList());
        ASSERT_FALSE(tags.empty());
        EXPECT_EQ(tags.front(), 1002);
        EXPECT_EQ(std::count(tags.begin(), tags.end(), 1001), 0);
        tour.close(entry);
    }
}

// A ship's details as a ship row shows them: the salvage yard's first row,
// the Lancers at home, opens the model viewer on the Lancer in model mode,
// for information only (no costs, no research), the recycle page behind it.
TEST_P(TourLogTest, AShipRowOpensItsDetailsInTheModelViewer) {
    if (GetParam() != 0) GTEST_SKIP() << "the route is the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "SShipInfoUI-details");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_TRUE(opened.tapStopped.empty()) << opened.tapStopped;
    auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isModelMode());
    EXPECT_EQ(viewer->getModelId(), 1001);
    ASSERT_NE(viewer->getCostGroup(), nullptr);
    EXPECT_FALSE(shownInTree(viewer->getCostGroup()));
    tour.close(entry);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

// The technology panel as a tap on a cell shows it, with the shipped
// pictures: the name, the level, the costs with their icons and the time
// stand apart, and the description lies below them.
TEST_P(TourLogTest, TheTechnologyPanelsRowsStandApart) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const size_t entry = entryNamed(tour, "SScienceDialog-info");
    ASSERT_LT(entry, tour.size());
    const ScreenTour::Opened opened = tour.open(entry);
    ASSERT_TRUE(opened.ok) << opened.error;
    auto* science = dynamic_cast<SScienceDialog*>(hud->getCurrentDialog());
    ASSERT_NE(science, nullptr);
    ScienceInfo* info = science->getScienceInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(shownInTree(info->getRoot()));
    engine::Node* content = info->getContentNode();
    const std::vector<std::pair<const char*, engine::Node*>> rows = {
        {"name", info->getNameLabel()},           {"level", info->getLevelLabel()},
        {"He3 icon", content->getChildByTag(20)},  {"He3", info->getHe3Label()},
        {"metal icon", content->getChildByTag(21)}, {"metal", info->getMetalLabel()},
        {"time icon", info->getTimeIcon()},       {"time", info->getTimeLabel()},
        {"description", info->getDescription()},
    };
    auto rectOf = [](engine::Node* n) {
        const engine::Size2 size = n->getContentSize();
        const engine::Vec2 a = n->convertToWorldSpace(engine::Vec2(0.f, 0.f));
        const engine::Vec2 b = n->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return std::array<float, 4>{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    for (size_t a = 0; a < rows.size(); ++a) {
        ASSERT_NE(rows[a].second, nullptr) << rows[a].first;
        for (size_t b = a + 1; b < rows.size(); ++b) {
            if (!shownInTree(rows[a].second) || !shownInTree(rows[b].second)) continue;
            const auto p = rectOf(rows[a].second), q = rectOf(rows[b].second);
            const float w = std::min(p[2], q[2]) - std::max(p[0], q[0]);
            const float h = std::min(p[3], q[3]) - std::max(p[1], q[1]);
            EXPECT_FALSE(w > 1.f && h > 1.f) << rows[a].first << " over " << rows[b].first;
        }
    }
    tour.close(entry);
}

// A row's action as a player taps it: on the salvage yard's page a recycle
// row's Recycle asks for one to all of its ships at home (the Lancers, 40 in
// the stock the local server sends), on the station's repair page a repair
// row's Repair for all of its damaged ships (the 3 Lancer IIs).
TEST_P(TourLogTest, ARowsRecycleOrRepairAsksHowManyOfItsShips) {
    if (GetParam() != 0) GTEST_SKIP() << "the box opens the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const struct {
        const char* entry;
        int mode;
        long long model;
        int most;
        int value;
        unsigned dialog;
    } cases[] = {
        {"SShipEnterNumberBox-recycle", 1, 1001, 40, 1, 72},
        {"SShipEnterNumberBox-repair", 3, 1002, 3, 3, 73},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const size_t entry = entryNamed(tour, c.entry);
        ASSERT_LT(entry, tour.size());
        const ScreenTour::Opened opened = tour.open(entry);
        ASSERT_TRUE(opened.ok) << opened.error;
        auto* box = dynamic_cast<SShipEnterNumberBox*>(opened.root);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMode(), c.mode);
        EXPECT_EQ(box->getModelId(), c.model);
        ASSERT_NE(box->getSlider(), nullptr);
        EXPECT_EQ(box->getSlider()->getMaxValue(), c.most);
        EXPECT_EQ(box->getSlider()->getValue(), c.value);
        EXPECT_EQ(hud->getCurrentDialogID(), c.dialog);
        tour.close(entry);
    }
}

// The blueprint and part boxes as the model viewer's icons open them: over
// the viewer (its child), for the blueprint and the first part that the
// viewer's Lancer II needs (the Lancer researched at login).
TEST_P(TourLogTest, TheBlueprintAndPartBoxesOpenOverTheModelViewerFromItsIcons) {
    if (GetParam() != 0) GTEST_SKIP() << "the boxes open the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    const std::vector<SShipBlueprintPartMeta> needs = ships->getShipBlueprintPartVector(1002);
    ASSERT_FALSE(needs.empty());
    for (const char* name : {"ShipBlueprintInfoBox", "ShipPartInfoBox"}) {
        SCOPED_TRACE(name);
        const size_t entry = entryNamed(tour, name);
        ASSERT_LT(entry, tour.size());
        const ScreenTour::Opened opened = tour.open(entry);
        ASSERT_TRUE(opened.ok) << opened.error;
        auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->getBlueprintId(), 1002);
        ASSERT_NE(opened.root, nullptr);
        EXPECT_EQ(opened.root->getParent(), viewer);
        if (auto* box = dynamic_cast<ShipBlueprintInfoBox*>(opened.root)) {
            EXPECT_EQ(box, ShipBlueprintInfoBox::getShown());
            EXPECT_EQ(box->getBlueprintId(), ships->getShipBlueprintPropsId(1002));
        } else {
            auto* part = dynamic_cast<ShipPartInfoBox*>(opened.root);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part, ShipPartInfoBox::getShown());
            EXPECT_EQ(part->getPartId(), needs.front().propsId);
            EXPECT_EQ(part->getPartCount(), needs.front().count);
        }
        tour.close(entry);
        EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    }
}

TEST_P(TourLogTest, TheFriendsDialogsPagesListTheFriendsRequestsAndSuggestionsOfTheLogin) {
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    // Each page as its tab opens it from the menu ring's friends button: the
    // rows the local server sends, names and levels (from each profile) in
    // the order shown.
    const struct {
        const char* entry;
        std::vector<std::pair<std::string, std::string>> rows;
    } pages[] = {
        {"SFriendDialog-1", {{"Orion", "12"}, {"Lyra", "18"}, {"Vega", "9"}}},
        {"SFriendDialog-2", {{"Deneb", "20"}, {"Altair", "12"}}},  // newest first
        {"SFriendDialog-3", {{"Mira", "8"}, {"Castor", "15"}, {"Pollux", "22"}}},
        // The Facebook friends the phone lists, by Facebook id; no level.
        {"SFriendDialog-4", {{"Ada Moreau", ""}, {"Ben Okafor", ""}, {"Chen Yu", ""}}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.entry);
        const size_t entry = entryNamed(tour, p.entry);
        ASSERT_LT(entry, tour.size());
        const ScreenTour::Opened opened = tour.open(entry);
        ASSERT_TRUE(opened.ok) << opened.error;
        EXPECT_TRUE(opened.how.empty()) << opened.how;
        engine::Node* page =
            LayoutManager::GetChildByID(("3/" + std::string(p.entry).substr(14)).c_str(), layoutOf(opened.root));
        SScale9ButtonList* list = nullptr;
        if (auto* friends = dynamic_cast<FriendGamePage*>(page)) list = friends->getList();
        if (auto* requests = dynamic_cast<FriendAuthPage*>(page)) list = requests->getList();
        if (auto* search = dynamic_cast<FriendSearchPage*>(page)) list = search->getList();
        if (auto* facebook = dynamic_cast<FriendFaceBookPage*>(page)) list = facebook->getList();
        ASSERT_NE(list, nullptr);
        std::vector<engine::Node*> rows;
        for (int i = 0; i < list->count(); ++i) rows.push_back(list->GetButtonAtIndex(i));
        ASSERT_EQ(rows.size(), p.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rowText(rows[i], "13"), p.rows[i].first) << "row " << i;
            EXPECT_EQ(rowText(rows[i], "17"), p.rows[i].second) << "row " << i;
        }
        if (auto* facebook = dynamic_cast<FriendFaceBookPage*>(page)) {
            // No sign-in hint over the rows, and each row can invite.
            engine::Node* hint = facebook->FindControl("4");
            EXPECT_TRUE(hint == nullptr || !shownInTree(hint));
            for (engine::Node* row : rows) {
                engine::Node* invite = dynamic_cast<SScale9ButtonItemBase*>(row)->FindControl("14");
                EXPECT_TRUE(invite != nullptr && shownInTree(invite));
            }
        }
        tour.close(entry);
    }
}

// Where the played account's home fleets stand on the maps of the
// dispatch and instance screens: on the window, and on the instance map
// clear of the fleet list's rows, as a player sees them. The dispatch's map
// is the target's port as the server's lists give it: no home fleet on it.
TEST_P(TourLogTest, TheHomeFleetsOnTheDispatchAndInstanceMapsStandOnTheWindowBesideTheFleetList) {
    if (GetParam() != 0) GTEST_SKIP() << "the maps are the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const engine::Size2 win = engine::Stage::get().winSize();
    const struct {
        const char* name;
        bool besideTheList;  // the report lies over the map and its list
        size_t homeFleets;
    } screens[] = {{"SDispatchFleetUI", true, 0}, {"SEctypeMapUI", true, 2}, {"InstanceMopUpReport", false, 2}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        size_t index = tour.size();
        for (size_t i = 0; i < tour.size(); ++i)
            if (tour.entries()[i].name == screen.name) index = i;
        ASSERT_LT(index, tour.size());
        const ScreenTour::Opened opened = tour.open(index);
        ASSERT_TRUE(opened.ok) << opened.error;
        std::vector<const ShipTeam*> fleets;
        std::vector<engine::Rect2> rows;  // the fleet lists
        std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
            if (!n->isVisible()) return;
            if (auto* team = dynamic_cast<const ShipTeam*>(n))
                if (team->getTeamID() == devserver::LoginScript::kHomeFleets[0] ||
                    team->getTeamID() == devserver::LoginScript::kHomeFleets[1])
                    fleets.push_back(team);
            // The list of the fleet rows: its content hangs below its origin.
            if (dynamic_cast<const SEctypeMapFleetItem*>(n) != nullptr)
                for (const engine::Node* up = n->getParent(); up != nullptr; up = up->getParent())
                    if (dynamic_cast<const SScale9ButtonList*>(up) != nullptr) {
                        const engine::Size2 size = up->getContentSize();
                        const engine::Rect2 r = up->nodeToWorldTransform().apply(
                            engine::Rect2(0.f, -size.height, size.width, size.height));
                        if (std::none_of(rows.begin(), rows.end(), [&r](const engine::Rect2& o) {
                                return o.origin == r.origin && o.size == r.size;
                            }))
                            rows.push_back(r);
                        break;
                    }
            for (const engine::Node* c : n->getChildren()) walk(c);
        };
        walk(engine::Stage::get().runningScene());
        EXPECT_EQ(fleets.size(), screen.homeFleets);
        if (screen.besideTheList) {
            EXPECT_EQ(rows.size(), 1u);
        }
        for (const ShipTeam* team : fleets) {
            const engine::Vec2 at = team->convertToWorldSpace(engine::Vec2());
            EXPECT_TRUE(at.x >= 0 && at.x <= win.width && at.y >= 0 && at.y <= win.height)
                << "fleet " << team->getTeamID() << " at " << at.x << ", " << at.y;
            if (!screen.besideTheList) continue;
            // The node's picture, count and bars reach 30 points to either
            // side, 70 above where it stands and 40 below.
            for (const engine::Rect2& r : rows)
                EXPECT_FALSE(at.x >= r.getMinX() - 30 && at.x <= r.getMaxX() + 30 && at.y >= r.getMinY() - 70 &&
                             at.y <= r.getMaxY() + 40)
                    << "fleet " << team->getTeamID() << " at " << at.x << ", " << at.y << " under the fleet list at "
                    << r.getMinX() << ", " << r.getMinY() << " to " << r.getMaxX() << ", " << r.getMaxY();
        }
        tour.close(index);
    }
}

// The PVP dispatch opened as the defence report's revenge opens it stands on
// the opponent's planet: Kestrel's space station and towers and his two
// fleets on the window, the fleets clear of the player's fleet rows.
TEST_P(TourLogTest, ThePVPDispatchShowsTheOpponentsPlanetAndFleetsOnTheWindow) {
    if (GetParam() != 0) GTEST_SKIP() << "the map is the same in either language";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    const engine::Size2 win = engine::Stage::get().winSize();
    size_t index = tour.size();
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == "SDispatchFleetPVPUI") index = i;
    ASSERT_LT(index, tour.size());
    const ScreenTour::Opened opened = tour.open(index);
    ASSERT_TRUE(opened.ok) << opened.error;
    const SSpaceportMapView* port = nullptr;
    engine::Rect2 rows;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
        if (!n->isVisible()) return;
        if (auto* view = dynamic_cast<const SSpaceportMapView*>(n)) port = view;
        // The list of the fleet rows: its content hangs below its origin.
        if (dynamic_cast<const SEctypeMapFleetItem*>(n) != nullptr)
            for (const engine::Node* up = n->getParent(); up != nullptr; up = up->getParent())
                if (dynamic_cast<const SScale9ButtonList*>(up) != nullptr) {
                    const engine::Size2 size = up->getContentSize();
                    rows = up->nodeToWorldTransform().apply(engine::Rect2(0.f, -size.height, size.width, size.height));
                    break;
                }
        for (const engine::Node* c : n->getChildren()) walk(c);
    };
    walk(engine::Stage::get().runningScene());
    ASSERT_NE(port, nullptr);
    ASSERT_GT(rows.size.width, 0.f);
    auto onWindow = [&win](const engine::Vec2& at) {
        return at.x >= 0 && at.x <= win.width && at.y >= 0 && at.y <= win.height;
    };
    ASSERT_EQ(port->getBuilds().size(), 4u);
    const engine::Vec2 station = port->getBuilds().front()->convertToWorldSpace(engine::Vec2());
    EXPECT_TRUE(onWindow(station)) << "the station at " << station.x << ", " << station.y;
    std::vector<long long> ids;
    for (const ShipTeam* team : port->getOtherShips()) {
        ids.push_back(team->getTeamID());
        const engine::Vec2 at = team->convertToWorldSpace(engine::Vec2());
        EXPECT_TRUE(onWindow(at)) << "fleet " << team->getTeamID() << " at " << at.x << ", " << at.y;
        // The node's picture, count and bars reach 30 points to either side,
        // 70 above where it stands and 40 below.
        EXPECT_FALSE(at.x >= rows.getMinX() - 30 && at.x <= rows.getMaxX() + 30 && at.y >= rows.getMinY() - 70 &&
                     at.y <= rows.getMaxY() + 40)
            << "fleet " << team->getTeamID() << " at " << at.x << ", " << at.y << " under the fleet list";
    }
    EXPECT_EQ(ids, (std::vector<long long>{devserver::LoginScript::kKestrelFleets[0],
                                            devserver::LoginScript::kKestrelFleets[1]}));
    tour.close(index);
}

INSTANTIATE_TEST_SUITE_P(Languages, TourLogTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("English") : std::string("Chinese");
                         });

}  // namespace
