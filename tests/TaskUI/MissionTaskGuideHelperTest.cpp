// The go-there helper: actions by task type opening the game's own screens,
// the instance selection refused during a space fight, building arrows and
// the kept building id, missing-building toasts.
#include <cstdio>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "TaskUI/DailyTestSupport.h"
#include "UI/Battle/PVPSeachRival.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Chat/ChatHistoryUI.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SMallUI.h"
#include "UI/Dialog/Ships/SShipBuildUI.h"
#include "UI/Dialog/Ships/SShipRecycleSelecUI.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/CommanderReruitFrame.h"
#include "UI/ForceUI/FleetMainUI.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/SettingDialog.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/ShipRD/ShipRDCenterFrame.h"
#include "UI/TaskUI/DoingsMainUI.h"
#include "UI/TaskUI/TaskMainUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "support/RecordBuilder.h"

using dailytest::DailyTest;

namespace {

// Each test calls the helper with a bare task type and then reads the result back from the HUD:
// the current dialog, the alert text, the building arrows or the kept building id. The arguments
// of gotoTask run: task id, target, type, building type, arrow flag, tech id. In most places -1
// means none. So gotoTask(1, -1, 36, 15, 1, -1) is task 1 of type 36, pointing at building type
// 15.
class GoThereTest : public DailyTest {
protected:
    // The base set-up has to run first, because the lines below already use the HUD. The request
    // records outlive a single test, so they are reset here. Both shared maps are hung on the HUD,
    // and view 0, the home map, is put in front before the first frame.
    void SetUp() override {
        DailyTest::SetUp();
        helper = MissionTaskGuideHelper::getInstance();
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        // The actions open the game's own dialogs, with the resource root's pictures.
        rootframes::addAtlasFrames();
        home = HomeCtrl::sharedHomeCtrl();
        hud->addChild(home, 0);
        port = SpacePortCtrl::sharedSpacePortCtrl();
        hud->addChild(port, 0);
        hud->switchView(0);
        frame();
    }

    // A dialog current on the HUD, as the task dialog would be.
    void openDialog(int type = 79) {
        // The stepped half second lets the dialog settle before its id is read. A failed ASSERT
        // leaves only this function, so the calling test still runs on.
        hud->showDialog(static_cast<unsigned>(type));
        stepSeconds(0.5f);
        ASSERT_EQ(static_cast<int>(hud->getCurrentDialogID()), type);
    }

    // The hue flag marks a building as a preview. It matters to the arrow tests, since types 10
    // and 36 look among the home previews while type 11 takes an existing building.
    Kv2Build* addBuilding(BuildingScene* map, int type, bool hue = false) {
        Kv2Build* b = Kv2Build::createBuilding(type);
        b->setHueMode(hue);
        map->addBuilding(b);
        return b;
    }

    // Asking hasInstance first makes "no alert at all" read as an empty string, so a comparison
    // with an expected text simply fails.
    std::string toastText() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    // The PVP opponent search on the HUD, or null.
    PVPSeachRival* searchPopup() const {
        // The search popup is a direct child of the HUD and not its current dialog, so
        // getCurrentDialog cannot be used to find it.
        for (engine::Node* child : hud->getChildren())
            if (auto* popup = dynamic_cast<PVPSeachRival*>(child)) return popup;
        return nullptr;
    }

    MissionTaskGuideHelper* helper = nullptr;
    HomeCtrl* home = nullptr;
    SpacePortCtrl* port = nullptr;
};

bool hasArrow(Kv2Build* b) {
    return b->getGuideArrow() != nullptr;
}

// Gives the case tables a plain function pointer per dialog class. A null node yields false, so a
// row whose dialog did not open fails its check without crashing.
template <class T>
bool is(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

}  // namespace

TEST_F(GoThereTest, InstanceAndHubTypes) {
    struct Case {
        int type;
        int target;
        int id;
        bool arrow;
    };
    // Target -1 means no instance, while 0 is a real one: type 3 with target 0 gives id 0 and an
    // arrow, type 1 with -1 gives id 0 and none. Type 4 drops its target 9, and types 5 and 38 go
    // to the fixed ids 301 and 601.
    const Case cases[] = {{1, -1, 0, false}, {1, 12, 12, true},   {3, 0, 0, true},
                          {4, 9, 0, false},  {5, -1, 301, false}, {38, -1, 601, false}};
    CEctypeInfoCtrl* ectypes = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl();
    for (const Case& c : cases) {
        // Both values are preset to something the row does not expect, the arrow to the exact
        // opposite. The checks below can then pass only if gotoTask wrote them.
        ectypes->setShowEctypeId(-1);
        ectypes->setShowEctypeArrow(!c.arrow);
        helper->gotoTask(100, c.target, c.type, -1, 0, -1);
        EXPECT_NE(dynamic_cast<SBattleSelectUI*>(hud->getCurrentDialog()), nullptr) << c.type;
        EXPECT_EQ(ectypes->getShowEctypeId(), c.id) << c.type;
        EXPECT_EQ(ectypes->getShowEctypeArrow(), c.arrow) << c.type;
    }
    ectypes->setShowEctypeId(-1);
    ectypes->setShowEctypeArrow(false);
    EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), SBattleSelectUI::kDialogType);
    EXPECT_NE(dynamic_cast<SBattleSelectUI*>(hud->getCurrentDialog()), nullptr);
    // Type 20 opens the battle hub in place of the instance selection, on page 5 and with no
    // instance chosen beforehand.
    helper->gotoTask(100, -1, 20, -1, 0, -1);
    auto* battleHub = dynamic_cast<SBattleUI*>(hud->getCurrentDialog());
    ASSERT_NE(battleHub, nullptr);
    EXPECT_EQ(battleHub->getSelectedPage(), 5);
    EXPECT_EQ(battleHub->getDefaultDefaultSeltEctypeId(), -1);
}

// The dialog opened by one call is still current when the next call comes, so the chain also
// covers replacing one dialog with another. Each cast is asserted before its page is read, as a
// null pointer there would crash the test.
TEST_F(GoThereTest, DialogAndOpenerTypes) {
    openDialog();
    helper->gotoTask(100, -1, 21, -1, 0, -1);
    auto* tasks = dynamic_cast<TaskMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->getCurrentPage(), 1);  // the daily page
    helper->gotoTask(100, -1, 32, -1, 0, -1);
    EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), 64);
    auto* mall = dynamic_cast<SMallUI*>(hud->getCurrentDialog());
    ASSERT_NE(mall, nullptr);
    // The mall's page is read only after some frames have run, unlike the pages of the other
    // dialogs here, which are read at once.
    stepSeconds(0.5f);
    EXPECT_EQ(mall->getCurrentPage(), SMallUI::kPageTopUp);  // its first page
    helper->gotoTask(100, -1, 40, -1, 0, -1);
    EXPECT_NE(dynamic_cast<SettingDialog*>(hud->getCurrentDialog()), nullptr);
    helper->gotoTask(100, -1, 9, -1, 0, -1);
    auto* doings = dynamic_cast<DoingsMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(doings, nullptr);
    EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), 84);
    EXPECT_TRUE(hud->hasBackDialog());
    helper->gotoTask(100, -1, 16, -1, 0, -1);
    auto* commanders = dynamic_cast<CommanderListPage*>(hud->getCurrentDialog());
    ASSERT_NE(commanders, nullptr);
    EXPECT_EQ(commanders->getCommanderOperatorType(), CommanderListPage::kOPBrowse);
    helper->gotoTask(100, -1, 31, -1, 0, -1);
    auto* recruit = dynamic_cast<CommanderReruitFrame*>(hud->getCurrentDialog());
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(recruit->getSelectedPage(), 1);
    helper->gotoTask(100, -1, 18, -1, 0, -1);
    auto* fleets = dynamic_cast<FleetMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(fleets, nullptr);
    EXPECT_EQ(fleets->getSelectedPage(), FleetMainUI::kPageChooseCommander);
}

TEST_F(GoThereTest, OtherTypesOnlyCloseTheDialog) {
    for (int type : {0, 41, 33, -5, 400}) {
        openDialog();
        // The log is emptied for each type, so a line left by the previous round cannot satisfy
        // the check below.
        engine::Log::clear();
        helper->gotoTask(7, -1, type, 2, 1, -1);
        stepSeconds(1.f);
        EXPECT_EQ(hud->getCurrentDialog(), nullptr) << type;
        // Type 33 closes the dialog like the others, but no log line is asked of it.
        if (type != 33) {
            EXPECT_TRUE(logHas("MissionTaskGuideHelper::dispatchTask() task 7 of type")) << type;
        }
    }
}

TEST_F(GoThereTest, BuildingsTheActionsNeed) {
    struct Case {
        int type;
        int building;
        const char* toast;
        int dialog;
        bool (*is)(engine::Node*);
    };
    // Each row is run twice. For type 12 without building 10, the toast is TaskMainUI_20 and
    // dialog 79 stays; once building 10 exists, the same call opens dialog 81, a
    // ShipRDCenterFrame.
    const Case cases[] = {{12, 10, "TaskMainUI_20", 81, &is<ShipRDCenterFrame>},
                          {13, 7, "TaskMainUI_18", 70, &is<SShipBuildUI>},
                          {19, 32, "TaskMainUI_17", 73, &is<SShipRecycleSelecUI>},
                          {27, 5, "TaskMainUI_19", 23, &is<CommanderReruitFrame>}};
    for (const Case& c : cases) {
        setBuildings({});
        openDialog();
        helper->gotoTask(1, -1, c.type, -1, 0, -1);
        EXPECT_EQ(toastText(), c.toast) << c.type;
        EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), 79) << c.type;
        setBuildings({{c.building, 1}});
        helper->gotoTask(1, -1, c.type, -1, 0, -1);
        EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), c.dialog) << c.type;
        EXPECT_TRUE(c.is(hud->getCurrentDialog())) << c.type;
        // Hiding the dialog lets the next row start from a fresh task dialog.
        hud->hideDialog();
    }
    // The PVP search wants the radar, then usable ships and fleets.
    setBuildings({});
    helper->gotoTask(1, -1, 8, -1, 0, -1);
    EXPECT_EQ(toastText(), "Build a radar first.");
    setBuildings({{14, 1}});
    // The radar, building 14, is there now, but the home ship list has no entry yet, so the search
    // must stay closed.
    helper->gotoTask(1, -1, 8, -1, 0, -1);
    EXPECT_EQ(searchPopup(), nullptr);
    // A fleet at home.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()["1"] = MSG_RESP_GALAXYSHIP_TEMP();
    // One entry in the home ship list is enough to let the search open. This call uses type 28,
    // which leads to the same popup.
    helper->gotoTask(1, -1, 28, -1, 0, -1);
    EXPECT_NE(searchPopup(), nullptr);
}

TEST_F(GoThereTest, AllianceDonation) {
    setBuildings({});
    helper->gotoTask(1, -1, 22, -1, 0, -1);
    EXPECT_EQ(toastText(), "Build an alliance centre first.");
    setBuildings({{6, 1}});
    // An alliance id of -1 means the player is in none. With the building in place, the refusal
    // now comes from the missing membership, and no dialog may open.
    hub->getPlayerRoleInfo()->consortiaId = -1;
    helper->gotoTask(1, -1, 22, -1, 0, -1);
    EXPECT_EQ(toastText(), "Join an alliance first.");
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    hub->getPlayerRoleInfo()->consortiaId = 88;
    openDialog();
    helper->gotoTask(1, -1, 22, -1, 0, -1);
    EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), 51);
    EXPECT_NE(dynamic_cast<SCorpsUI*>(hud->getCurrentDialog()), nullptr);
}

TEST_F(GoThereTest, TechnologyOpensTheTabOfTheTech) {
    setBuildings({});
    // The last argument carries the tech id, 1201, which the dialog must report back once building
    // 9 exists.
    helper->gotoTask(1, 3, 35, -1, 0, 1201);
    EXPECT_EQ(toastText(), "Build a technology centre first.");
    setBuildings({{9, 2}});
    openDialog();
    helper->gotoTask(1, 3, 35, -1, 0, 1201);
    auto* science = dynamic_cast<SScienceDialog*>(hud->getCurrentDialog());
    ASSERT_NE(science, nullptr);
    EXPECT_EQ(science->getTechId(), 1201);
    // With no tech id given, type 17 still opens the science dialog, and it must land on tab 1.
    helper->gotoTask(1, -1, 17, -1, 0, -1);
    science = dynamic_cast<SScienceDialog*>(hud->getCurrentDialog());
    ASSERT_NE(science, nullptr);
    EXPECT_EQ(science->getTab(), 1);
}

TEST_F(GoThereTest, SpacePortBuildBarAndArrows) {
    Kv2Build* first = addBuilding(port, 15);
    Kv2Build* second = addBuilding(port, 15);
    Kv2Build* other = addBuilding(port, 16);

    // Type 34 opens the build bar and never points.
    openDialog();
    // The call passes building 15 and arrow flag 1 on purpose: type 34 must ignore both, leaving
    // the first building without an arrow and the kept id at -1.
    helper->gotoTask(1, -1, 34, 15, 1, -1);
    stepSeconds(1.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_EQ(STaskGuideUI::getMainView(), STaskGuideUI::kViewSpacePort);
    EXPECT_EQ(hud->getUIMode(), 1);
    EXPECT_TRUE(hud->isSpaceBuildMenuBarExpand());
    EXPECT_FALSE(hasArrow(first));
    EXPECT_EQ(helper->getTaskGuideBuildingID(), -1);

    // Type 36 with a space-port building points at it and keeps its type.
    hud->switchView(0);
    // The pop panel is folded again, so an expanded bar below is the work of the next call and not
    // a leftover of the last one.
    hud->setMainPopPanelStatus(0);
    helper->gotoTask(1, -1, 36, 15, 1, -1);
    EXPECT_TRUE(hud->isSpaceBuildMenuBarExpand());
    EXPECT_TRUE(hasArrow(first));
    EXPECT_FALSE(hasArrow(other));
    EXPECT_EQ(helper->getTaskGuideBuildingID(), 15);

    // A rebuild of the map puts the arrow on every building of that type.
    first->removeFromParentAndCleanup(true);
    second->removeFromParentAndCleanup(true);
    // The new nodes start without arrows. Only the kept id, 15, lets restoreTaskGuideArrows find
    // them, and it marks both of that type but not the building of type 16.
    Kv2Build* rebuilt1 = addBuilding(port, 15);
    Kv2Build* rebuilt2 = addBuilding(port, 15);
    helper->restoreTaskGuideArrows(port);
    EXPECT_TRUE(hasArrow(rebuilt1));
    EXPECT_TRUE(hasArrow(rebuilt2));
    EXPECT_FALSE(hasArrow(other));

    // Removing the arrows also drops the kept id. Without that, the restore further down would put
    // them straight back.
    hud->removeAllTaskGuideArrow();
    EXPECT_FALSE(hasArrow(rebuilt1));
    EXPECT_FALSE(hasArrow(rebuilt2));
    EXPECT_EQ(helper->getTaskGuideBuildingID(), -1);
    helper->restoreTaskGuideArrows(port);
    EXPECT_FALSE(hasArrow(rebuilt1));

    // No building of the type on the map: no arrow, no id, the bar still opens.
    hud->setMainPopPanelStatus(0);
    helper->gotoTask(1, -1, 29, 17, 1, -1);
    EXPECT_TRUE(hud->isSpaceBuildMenuBarExpand());
    EXPECT_EQ(helper->getTaskGuideBuildingID(), -1);
}

TEST_F(GoThereTest, HomeBuildingArrows) {
    Kv2Build* preview = addBuilding(home, 2, true);
    Kv2Build* built = addBuilding(home, 11);

    // A daily row (arrow 0, building -1) only closes the dialog.
    openDialog();
    helper->gotoTask(1, -1, 10, -1, 0, -1);
    stepSeconds(1.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_FALSE(hasArrow(preview));

    // Type 36 with a home building type looks among the previews.
    helper->gotoTask(1, -1, 36, 2, 1, -1);
    EXPECT_EQ(STaskGuideUI::getMainView(), STaskGuideUI::kViewHome);
    EXPECT_TRUE(hasArrow(preview));
    EXPECT_EQ(helper->getTaskGuideBuildingID(), 2);

    // Type 11 takes an existing building; type 10 finds no preview of 11.
    helper->clearTaskGuideBuildingID();
    helper->gotoTask(1, -1, 10, 11, 1, -1);
    EXPECT_FALSE(hasArrow(built));
    EXPECT_EQ(helper->getTaskGuideBuildingID(), -1);
    helper->gotoTask(1, -1, 11, 11, 1, -1);
    EXPECT_TRUE(hasArrow(built));
    EXPECT_EQ(helper->getTaskGuideBuildingID(), 11);

    // On the space port the home arrows are not put.
    helper->clearTaskGuideBuildingID();
    // Building 3 is on the home map, so only the view on show can be what keeps the arrow away.
    hud->switchView(1);
    Kv2Build* again = addBuilding(home, 3);
    helper->gotoTask(1, -1, 11, 3, 1, -1);
    EXPECT_FALSE(hasArrow(again));
    EXPECT_EQ(helper->getTaskGuideBuildingID(), -1);
    // The calls above all pass task id 1, so the first argument of gotoTask is not what
    // getLastTaskId returns.
    EXPECT_EQ(helper->getLastTaskId(), 233);
}

TEST_F(GoThereTest, ChatTasksHideTheDialogsAndOpenTheChatHistory) {
    ChatUI_ResetHistoryRequests();
    // A name that looks like a format stays text.
    std::snprintf(hub->getPlayerRoleInfo()->name, sizeof hub->getPlayerRoleInfo()->name, "%s", "Ace%n%s");
    openDialog();
    helper->gotoChatTask();
    stepSeconds(0.5f);
    EXPECT_NE(dynamic_cast<ChatHistoryUI*>(hud->getCurrentDialog()), nullptr);
    EXPECT_EQ(ChatUI_LastHistoryRequest().count, 1);
    EXPECT_EQ(ChatUI_LastHistoryRequest().tab, 0);
    EXPECT_TRUE(ChatUI_LastHistoryRequest().prefilled);
    // The name must come through letter for letter. Used as a format string, its %n and %s would
    // reach for arguments that were never passed.
    EXPECT_EQ(ChatUI_LastHistoryRequest().text, "Hello, I am Ace%n%s");

    // A full 32-byte name without its terminator is read within its bound.
    std::memset(hub->getPlayerRoleInfo()->name, 'x', sizeof hub->getPlayerRoleInfo()->name);
    // The fill leaves no zero byte in the field, so reading the name as an ordinary C string would
    // run on into the memory behind it. All 32 characters are expected, and nothing after them.
    helper->gotoChatTask();
    EXPECT_EQ(ChatUI_LastHistoryRequest().text, "Hello, I am " + std::string(32, 'x'));

    openDialog();
    helper->gotoAddFriendsTask();
    stepSeconds(0.5f);
    EXPECT_NE(dynamic_cast<ChatHistoryUI*>(hud->getCurrentDialog()), nullptr);
    // The count runs on from the reset at the top: two chat calls and this one make three. Adding
    // friends opens the history without any prepared text.
    EXPECT_EQ(ChatUI_LastHistoryRequest().count, 3);
    EXPECT_FALSE(ChatUI_LastHistoryRequest().prefilled);
}

TEST_F(GoThereTest, MapFindsBuildingsByIndexAndKeepsOnePlacement) {
    Kv2Build* plain = addBuilding(home, 4);
    MSG_RESP_BUILDINFO_TEMP entry = {};
    entry.index = 17;
    entry.type = 4;
    Kv2Build* mine = Kv2Build::createWithData(engine::Vec2(), &entry);
    home->addBuilding(mine);
    EXPECT_EQ(home->getBuildByIndexID(17), mine);
    EXPECT_EQ(home->getBuildByIndexID(0), nullptr);  // the plain building has no entry
    EXPECT_EQ(plain->getBuildingEntry(), nullptr);
    // Both buildings are of type 4, and the lookup by type must return the one added first. Only
    // the index, 17, tells the second apart.
    EXPECT_EQ(home->getBuildByBuildID(4), plain);

    EXPECT_EQ(port->getCurrentBuild(), nullptr);
    // A type of -1 places nothing: there is no current building and the list stays empty.
    port->AddBuilding(-1, false);
    EXPECT_EQ(port->getCurrentBuild(), nullptr);
    EXPECT_TRUE(port->getBuildingList().empty());
    // A second placing removes the first node from the map.
    port->AddBuilding(21, false);
    Kv2Build* first = port->getCurrentBuild();
    ASSERT_NE(first, nullptr);
    // The next placing may free this node, so it is watched through a weak reference and the bare
    // pointer is not used again.
    engine::WeakRef<Kv2Build> firstRef(first);
    port->AddBuilding(22, true);
    Kv2Build* placed = port->getCurrentBuild();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getBuildType(), 22);
    EXPECT_EQ(port->getSelectMode(), 2);
    ASSERT_EQ(port->getBuildingList().size(), 1u);
    EXPECT_EQ(port->getBuildingList()[0], placed);
    EXPECT_EQ(placed->getParent(), port->getBuildingLayer());
    // This holds in both allowed outcomes: the old node is destroyed and the reference is null, or
    // it lives on without a parent.
    EXPECT_EQ(firstRef.get() ? firstRef.get()->getParent() : nullptr, nullptr);
}

TEST_F(GoThereTest, InstanceTypesAreRefusedDuringASpaceFightAtHome) {
    // A fight starts on the home galaxy on view.
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // The map is set to view galaxy 777 while the fight message is handled, and the record carries
    // the same id at offset 4. Clearing the flag afterwards puts the player back home with the
    // fight still running.
    map->isVisiting = true;
    map->viewGalaxyId = 777;
    const std::vector<char> fight = testsupport::BasicRec<char>(1416, 16 + 448).i64(4, 777).i32(12, 1).b;
    hub->GetFightInfoCtrl()->DealMsg(
        SMessage::createWithData(1416, fight.data(), static_cast<int>(fight.size())));
    // The rest of the test means nothing unless the fight is registered, so it stops here if the
    // message was not taken.
    ASSERT_TRUE(hub->GetFightInfoCtrl()->isSpaceFighting());
    map->isVisiting = false;
    CEctypeInfoCtrl* ectypes = hub->GetEctypeInfoCtrl();
    for (int type : {1, 2, 3, 4, 5, 7, 38}) {
        openDialog();
        // Dropping the alert each round makes sure the toast checked below was raised by this type
        // and not by the one before.
        Alert::releaseInstance();
        // With -1 set beforehand and target 12 passed in, an unchanged -1 shows that the refusal
        // comes before the instance is chosen.
        ectypes->setShowEctypeId(-1);
        helper->gotoTask(100, 12, type, -1, 0, -1);
        EXPECT_EQ(toastText(), CCLocalizedString("BattleTXT24", "BattleTXT24")) << type;
        EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), 79) << type;  // the task dialog stays
        EXPECT_EQ(ectypes->getShowEctypeId(), -1) << type;
        hud->hideDialog();
    }
    // On a visit the fight at home does not refuse.
    map->isVisiting = true;
    // The fight is still on and the arguments match the refused type 1 call. Only the visiting
    // flag differs, and target 12 now gets through.
    helper->gotoTask(100, 12, 1, -1, 0, -1);
    EXPECT_NE(dynamic_cast<SBattleSelectUI*>(hud->getCurrentDialog()), nullptr);
    EXPECT_EQ(ectypes->getShowEctypeId(), 12);
}
