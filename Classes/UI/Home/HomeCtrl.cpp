#include "UI/Home/HomeCtrl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Log.h"

namespace {
HomeCtrl* s_home = nullptr;
}

HomeCtrl* HomeCtrl::sharedHomeCtrl() {
    if (s_home == nullptr) {
        s_home = new HomeCtrl();
        s_home->init();
    }
    return s_home;
}

bool HomeCtrl::hasInstance() {
    return s_home != nullptr;
}

void HomeCtrl::releaseHomeCtrl() {
    if (s_home == nullptr) return;
    HomeCtrl* home = s_home;
    s_home = nullptr;
    home->removeFromParentAndCleanup(true);
    home->release();
}

int HomeCtrl::getResBuildingProductionPerHour(int index) const {
    auto it = m_productionPerSecond.find(index);
    if (it == m_productionPerSecond.end()) return 0;
    const double perSecond = std::ceil(static_cast<double>(it->second));
    // A rate whose hourly figure leaves the int range is held at its ends.
    if (std::isnan(perSecond)) return 0;
    if (perSecond > INT_MAX / 3600) return INT_MAX / 3600 * 3600;
    if (perSecond < INT_MIN / 3600) return INT_MIN / 3600 * 3600;
    return static_cast<int>(perSecond) * 3600;
}

void HomeCtrl::setResBuildingProductionRate(int index, float perSecond) {
    m_productionPerSecond[index] = perSecond;
}

void HomeCtrl::removeResBuildingProduction(int index) {
    m_productionPerSecond.erase(index);
}

namespace {

constexpr int kGuideQuest = 205;

// The main quest 205 of the stored task list, or null.
const MSG_RESP_TASKINFO_TEMP* guideQuest(PlayerInfoCtrl* hub) {
    const MSG_RESP_TASKINFO* tasks = hub->getPlayerTaskInfo();
    if (tasks == nullptr) return nullptr;
    const int count = std::clamp<int>(tasks->taskCount, 0, MSG_RESP_TASKINFO::kMaxTasks);
    for (int i = 0; i < count; ++i)
        if (tasks->tasks[i].kind == 0 && tasks->tasks[i].taskId == kGuideQuest) return &tasks->tasks[i];
    return nullptr;
}

}  // namespace

void HomeCtrl::checkTaskGuide(float) {
    if (!MainUICtrl::hasInstance()) return;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->setUpdaetVIPStatusImmediately(false);
    if (!MainViewCtrl::hasInstance() || MainViewCtrl::shareMainViewCtrl()->getCurrentView() != 0) return;
    if (hud->getCurrentDialog() != nullptr || hud->hasMsgBox()) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) {
        engine::Log::print("HomeCtrl::checkTaskGuide() no role record");
        return;
    }
    const int lead = hub->getPlayerRoleInfo()->guide;
    if (lead == 108) {
        hud->setUpdaetVIPStatusImmediately(true);
        unschedule(ENGINE_TIMER(HomeCtrl::checkTaskGuide));
        return;
    }
    if (lead != 104) m_vipLeadPending = false;
    BuildInfoCtrl* buildings = hub->GetBulidInfoCtrl();
    const bool homeFleet = !hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo().empty();
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    switch (lead) {
        case 101: {
            const MSG_RESP_TASKINFO_TEMP* quest = guideQuest(hub);
            if (quest && quest->finished == 0) guide->StartTaskGuide(101);
            break;
        }
        case 103: {
            const MSG_RESP_TASKINFO_TEMP* quest = guideQuest(hub);
            if (quest && quest->finished == 1 && quest->rewarded == 0) guide->StartTaskGuide(103);
            break;
        }
        case 104:
            hud->showFirstOpenVIPAnimate();
            m_vipLeadPending = true;
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SETLEADNUM(105);
            break;
        case 105:
            if (buildings->getCivicCenterLevel() > 1 && homeFleet) guide->StartTaskGuide(105);
            break;
        case 106:
            if (buildings->getBuildingLevelByID(14) >= 0 && homeFleet) guide->StartTaskGuide(106);
            break;
        case 107:
            if (buildings->getAllBuildingNumberByID(11) > 0) guide->StartTaskGuide(107);
            break;
        default:
            break;
    }
    if (!m_vipLeadPending && lead > 104) hud->setUpdaetVIPStatusImmediately(true);
}
