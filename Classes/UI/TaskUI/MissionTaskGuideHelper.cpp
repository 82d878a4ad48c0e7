/*
 * Turns a task row into a move through the UI. gotoTask drops the pending message observer and
 * hands over to dispatchTask, whose switch on the task type opens a screen directly or calls one
 * of the goto methods. Screens that depend on a building pass through hasBuilding first, which
 * either lets the call go on or ends it with a toast. The two building methods close the dialog,
 * find the building on the current map, focus it, show its arrow and store its type. That stored
 * type and its flag are the state shared with restoreTaskGuideArrows.
 */
#include "UI/TaskUI/MissionTaskGuideHelper.h"

#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Home/BuildingScene.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kSpaceBuildInfoMsg = "2603";

void changeDialog(unsigned type) {
    MainUICtrl::shareMainUICtrl()->changeDialog(type, true, false);
}

void closeDialog() {
    MainUICtrl::shareMainUICtrl()->closeDialog();
}
}  // namespace

// The instance hangs on a static pointer, so program exit does not destroy it and callers never
// own it.
MissionTaskGuideHelper* MissionTaskGuideHelper::getInstance() {
    static MissionTaskGuideHelper* instance = new MissionTaskGuideHelper();
    return instance;
}

// The notifier must not be left with a destroyed object as its observer.
MissionTaskGuideHelper::~MissionTaskGuideHelper() {
    clearRegesterdMsg();
}

void MissionTaskGuideHelper::clearRegesterdMsg() {
    engine::Notifier::get().removeObserver(this, kSpaceBuildInfoMsg);
}

// The id is a building type and not one particular building. It counts only while the flag is not
// 0: with id 13 and flag 0, getTaskGuideBuildingID still gives -1.
void MissionTaskGuideHelper::setTaskGuideBuildingID(int id, int flag) {
    m_buildingId = id;
    m_flag = flag;
}

void MissionTaskGuideHelper::clearTaskGuideBuildingID() {
    m_flag = 0;
    m_buildingId = -1;
}

// A negative type covers both a cleared id and a flag of 0, so nothing is drawn after
// clearTaskGuideBuildingID. The cast passes over map children that are not buildings, and the loop
// does not stop at the first match, because several buildings can share one type.
void MissionTaskGuideHelper::restoreTaskGuideArrows(BuildingScene* map) const {
    const int type = getTaskGuideBuildingID();
    if (map == nullptr || type < 0) return;
    for (engine::Node* child : map->getChildren())
        if (auto* building = dynamic_cast<Kv2Build*>(child))
            if (building->getBuildType() == type) building->showTaskGuideArrow();
}

void MissionTaskGuideHelper::toast(const char* key) const {
    Alert::getInstance()->show(CCLocalizedString(key, key), kToastSeconds);
}

// Any count other than 0 passes. Callers must stop when this returns false, since the player has
// then already been told why by the toast.
bool MissionTaskGuideHelper::hasBuilding(int type, const char* toastKey) const {
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getAlreadyBuildNumberByID(type) != 0)
        return true;
    toast(toastKey);
    return false;
}

// The observer is removed before dispatching, so a space build message awaited for an earlier task
// cannot select a building after the player has gone on to a new one. A direct call to
// dispatchTask skips this step.
void MissionTaskGuideHelper::gotoTask(int taskId, int targetId, int taskType, int buildingId, int arrow,
                                      int techId) {
    clearRegesterdMsg();
    dispatchTask(taskId, targetId, taskType, buildingId, arrow, techId);
}

// Task types are matched one by one, and each case reads just the arguments it needs. taskId
// serves the log line in the default case and has no part in choosing the action.
void MissionTaskGuideHelper::dispatchTask(int taskId, int targetId, int taskType, int buildingId, int arrow,
                                          int techId) {
    switch (taskType) {
        case 1:
        case 2:
        case 3:
            // A target of 0 is valid and is passed on. A negative one means no target: the call
            // then uses 0 with the third argument false, the same call as for type 4.
            if (targetId >= 0)
                SBattleSelectUI::show(targetId, true, true, true);
            else
                SBattleSelectUI::show(0, true, false, true);
            break;
        case 4:
            SBattleSelectUI::show(0, true, false, true);
            break;
        case 5:
            SBattleSelectUI::show(301, true, false, true);
            break;
        case 7:
        case 38:
            SBattleSelectUI::show(601, true, false, true);
            break;
        case 6:
        case 20:
            SBattleUI::show(5, -1);
            break;
        case 8:
        case 23:
        case 24:
        case 25:
        case 26:
        case 28:
            gotoPVPSearchTask();
            break;
        case 9:
        case 14:
            changeDialog(84);
            break;
        case 10:
        case 11:
            gotoHomeBuildingTask(taskType, buildingId, arrow);
            break;
        case 12:
            gotoShipResearchTask();
            break;
        case 13:
            gotoShipProductionTask();
            break;
        case 15:
        case 16:
            ForceUI_ShowCommanderListPage(0, 0, 0, true);
            break;
        case 17:
        case 35:
        case 37:
        case 39:
            gotoTechTask(techId);
            break;
        case 18:
            ForceUI_ShowChooseCommanderPage(false, -1, true, true);
            break;
        case 19:
            gotoShipRecyclingTask();
            break;
        case 21:
            TaskUI_Show(1, true);
            break;
        case 22:
            gotoAllianceDonateTask();
            break;
        case 27:
            gotoRecruitTask();
            break;
        case 29:
        case 30:
            gotoCreateDefendBuildingTask(buildingId, arrow);
            break;
        case 31:
            ForceUI_ShowRecruitePage(false, 1, true);
            STaskGuideUI::getInstance()->StartTaskGuide(kRecruitGuide);
            break;
        case 32:
            SIncreaseQuantityUI::show(0);
            break;
        case 33:
            closeDialog();
            break;
        // The arrow argument is forced to 0, so this type opens the space-port build bar and stops
        // there, without focusing or marking a building, whatever the row asked for.
        case 34:
            gotoCreateDefendBuildingTask(buildingId, 0);
            break;
        case 36:
            // The building type decides which map to use. Types 13 and 15 to 18 go to the space
            // port; 14 falls outside both tests and goes to the home map, as do 12 and 19. The 10
            // passed on makes gotoHomeBuildingTask use the getHueBuildByBuildID lookup.
            if (buildingId == 13 || (buildingId >= 15 && buildingId <= 18))
                gotoCreateDefendBuildingTask(buildingId, arrow);
            else
                gotoHomeBuildingTask(10, buildingId, arrow);
            break;
        case 40:
            changeDialog(14);
            break;
        default:
            // An unknown type still closes the dialog, so the button has a visible effect, and the
            // log keeps the id and type needed to add a case.
            engine::Log::print(
                "MissionTaskGuideHelper::dispatchTask() task %d of type %d: no action, dialog closed", taskId,
                taskType);
            closeDialog();
            break;
    }
}

void MissionTaskGuideHelper::gotoHomeBuildingTask(int taskType, int buildingId, int arrow) {
    closeDialog();
    // The dialog is closed by now, whatever follows. This method does not switch views, so the
    // arrow is shown only if the home map is already the main view. The arrow value must be
    // exactly 1, and building type 0 is accepted.
    if (STaskGuideUI::getMainView() != STaskGuideUI::kViewHome || arrow != 1 || buildingId < 0) return;
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    // Type 11 and the other types use different lookups on the same home map; either may find
    // nothing, which the null test below handles.
    Kv2Build* building =
        taskType == 11 ? home->getBuildByBuildID(buildingId) : home->getHueBuildByBuildID(buildingId);
    if (building == nullptr) {
        engine::Log::print("MissionTaskGuideHelper::gotoHomeBuildingTask() no building of type %d",
                           buildingId);
        return;
    }
    home->focusBuilding2(building);
    building->showTaskGuideArrow();
    // Stored last, after the building was found, so a failed lookup leaves the previously kept
    // type as it was.
    setTaskGuideBuildingID(buildingId, arrow);
}

// Unlike gotoHomeBuildingTask, this one changes to the space port itself. The UI mode and the
// build bar are set before the arrow conditions are tested, so a task without an arrow still ends
// with the bar open.
void MissionTaskGuideHelper::gotoCreateDefendBuildingTask(int buildingId, int arrow) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->closeDialog();
    hud->switchView(STaskGuideUI::kViewSpacePort);
    hud->setUIMode(1);
    // The panel is requested only when the bar is not expanded yet, so an open bar is left alone.
    if (!hud->isSpaceBuildMenuBarExpand()) hud->setMainPopPanelStatus(MainUICtrl::kPanelSpaceBuildBar);
    // The main view is read again after switchView, because the lookup below is only right on the
    // space-port map.
    if (STaskGuideUI::getMainView() != STaskGuideUI::kViewSpacePort || arrow != 1 || buildingId < 0) return;
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    Kv2Build* building = port->getBuildByBuildID(buildingId);
    if (building == nullptr) {
        engine::Log::print("MissionTaskGuideHelper::gotoCreateDefendBuildingTask() no building of type %d",
                           buildingId);
        return;
    }
    port->focusBuilding2(building);
    building->showTaskGuideArrow();
    setTaskGuideBuildingID(buildingId, arrow);
}

void MissionTaskGuideHelper::gotoPVPSearchTask() {
    if (hasBuilding(14, "TaskMainUI_21")) RadarUI_ShowPVPSearchRival(true, false, -1);
}

void MissionTaskGuideHelper::gotoShipResearchTask() {
    if (hasBuilding(10, "TaskMainUI_20")) changeDialog(81);
}

void MissionTaskGuideHelper::gotoShipProductionTask() {
    if (hasBuilding(7, "TaskMainUI_18")) changeDialog(70);
}

void MissionTaskGuideHelper::gotoShipRecyclingTask() {
    if (hasBuilding(32, "TaskMainUI_17")) changeDialog(73);
}

void MissionTaskGuideHelper::gotoRecruitTask() {
    if (hasBuilding(5, "TaskMainUI_19")) ForceUI_ShowRecruitePage(true, 0, true);
}

// The dialog has to be opened before its content can be set, as the content goes to whatever
// getCurrentDialog returns after the change. The cast guards against another dialog, or none,
// being current; the method then logs and leaves the screen as it is.
void MissionTaskGuideHelper::gotoTechTask(int techId) {
    if (!hasBuilding(9, "TaskMainUI_16")) return;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(SScienceDialog::kDialogType, true, false);
    auto* science = dynamic_cast<SScienceDialog*>(hud->getCurrentDialog());
    if (science == nullptr) {
        engine::Log::print("MissionTaskGuideHelper::gotoTechTask() no technology dialog");
        return;
    }
    // Id 0 is a real technology id here. A negative id, which a quest row sends when its table has
    // no Tech value, opens content 1 instead.
    if (techId >= 0)
        science->setContentByTechId(techId);
    else
        science->setContent(1);
}

// Two conditions apply in turn, each with its own toast: the building must exist, then the
// player's consortiaId must differ from -1. A player who fails both sees only the first toast.
void MissionTaskGuideHelper::gotoAllianceDonateTask() {
    if (!hasBuilding(6, "TaskMainUI_14")) return;
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->consortiaId != -1)
        changeDialog(51);
    else
        toast("TaskMainUI_15");
}

void MissionTaskGuideHelper::gotoChatTask() {
    MainUICtrl::shareMainUICtrl()->hideDialog();
    // The player's name is an argument, never the format.
    const MSG_ROLE_INFO* role = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo();
    // The name is a fixed-size array that may be filled to its last byte without a terminator, so
    // the length is capped at the array size and reading never runs past it.
    const std::string name(role->name, strnlen(role->name, sizeof role->name));
    const std::string text = ZurEvadi::stringWithFormat(CCLocalizedString("TaskGuideText1", "TaskGuideText1"), name);
    ChatUI_OpenChatHistory(0, text.c_str());
}

void MissionTaskGuideHelper::gotoAddFriendsTask() {
    MainUICtrl::shareMainUICtrl()->hideDialog();
    ChatUI_OpenChatHistory(0, nullptr);
}

// The switch to the home view comes before the lookup, and the building then gets a select event
// through the map. If there is no building of type 3, the player simply ends on the home map.
void MissionTaskGuideHelper::gotoCollectResTask() {
    closeDialog();
    MainUICtrl::shareMainUICtrl()->switchView(STaskGuideUI::kViewHome);
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    if (Kv2Build* building = home->getBuildByBuildID(3))
        home->processEvent(BuildingScene::kEventSelect, building);
}

void MissionTaskGuideHelper::gotoUpgradeCityCenterTask() {
    closeDialog();
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    if (Kv2Build* building = home->getBuildByBuildID(0))
        home->processEvent(BuildingScene::kEventSelect, building);
}

void MissionTaskGuideHelper::gotoDailyAwardTask() {
    TaskUI_Show(1, true);
}

// Maps task ids to instance numbers: 104 gives 0, 205 gives 205 - 204 = 1, and 233 gives 29. Any
// other id, such as 204 or 234, keeps -1 and opens nothing. The upper bound matches getLastTaskId,
// so change the two together.
void MissionTaskGuideHelper::gotoChallengeInstTask(int taskId) {
    int instance = -1;
    if (taskId == 104)
        instance = 0;
    else if (taskId >= 205 && taskId <= 233)
        instance = taskId - 204;
    if (instance < 0) return;
    gotoInstance(instance);
}

void MissionTaskGuideHelper::gotoInstance(int instance) {
    SBattleUI::show(1, instance);
}

void MissionTaskGuideHelper::gotoUseResPackTask() {
    SItemUIInfoUI::show(3);
}

void MissionTaskGuideHelper::gotoGetCommanderChipsTask() {
    SItemUIInfoUI::show(3);
}

void MissionTaskGuideHelper::gotoUseShipBlueprintTask() {
    SItemUIInfoUI::show(1);
}

void MissionTaskGuideHelper::gotoUpgradeShipBlueprintTask() {
    changeDialog(5);
}

void MissionTaskGuideHelper::gotoUpgradeModualBlueprintTask() {
    changeDialog(6);
}

void MissionTaskGuideHelper::gotoSupplyShipTeamTask() {
    ForceUI_ShowFleetSupplies(-1, true);
}

void MissionTaskGuideHelper::gotoMergeGemsTask() {
    Merge_ShowDoMergeUI(1);
}

void MissionTaskGuideHelper::gotoEmbedGemsTask() {
    ForceUI_ShowCommanderListPage(1, 0, 0, true);
}

void MissionTaskGuideHelper::gotoUseCommanderChipsTask() {
    ForceUI_ShowCommanderChip(false);
}

void MissionTaskGuideHelper::gotoUpgradeSpaceStationTask() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->closeDialog();
    hud->switchView(STaskGuideUI::kViewSpacePort);
    hud->setUIMode(1);
}

// The observer is removed first, which makes the handler act once per registration, even when the
// player has left the space port and the message is otherwise ignored.
void MissionTaskGuideHelper::handleRecvSpaceBuildInfo(engine::Object*) {
    clearRegesterdMsg();
    if (STaskGuideUI::getMainView() != STaskGuideUI::kViewSpacePort) return;
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    if (Kv2Build* building = port->getBuildByBuildID(SpacePortCtrl::kSpaceGateType))
        port->processEvent(BuildingScene::kEventSelect, building);
}
