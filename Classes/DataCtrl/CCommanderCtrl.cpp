#include "DataCtrl/CCommanderCtrl.h"

#include <cstdlib>

#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"

CCommanderCtrl::CCommanderCtrl() = default;

CCommanderCtrl::~CCommanderCtrl() = default;

void CCommanderCtrl::Init() {
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void CCommanderCtrl::clear() {
    m_recruitDiscountMax = 0;
    m_recruitDiscountLeft = 0;
    m_disbanding.clear();
    CModuleBase::clear();
}

void CCommanderCtrl::newDayComming() {
    m_recruitDiscountLeft = m_recruitDiscountMax;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2665);
}

int CCommanderCtrl::getDecreaseRecruitCDTime() {
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    const int vipType = player ? player->vipType : -1;
    if (vipType == -1) return 0;
    const char* value =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Buff, vipType, "DecCmdTime");
    return value ? std::atoi(value) : 0;
}

void CCommanderCtrl::ModifyCommandShipTeam(long long fleetId, const char* name, const MSG_SHIPTEAM_NUM* slots,
                                           long long commanderId, char attackTarget, char attackRange,
                                           signed char mode) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    if (fleetId == -1) {
        net->get_MSG_REQUEST_CREATESHIPTEAM(name, slots, commanderId, attackTarget, attackRange);
    } else if (mode == 2) {
        net->get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(fleetId, slots, attackTarget, attackRange, 1);
    } else {
        net->get_MSG_REQUEST_EDITSHIPTEAM(fleetId, name, slots, commanderId, attackTarget, attackRange,
                                          static_cast<char>(mode));
    }
}

void CCommanderCtrl::DeteleCommandShip(long long fleetId) {
    m_disbanding.insert(fleetId);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DISBANDSHIPTEAM(fleetId);
}

// No commander records are kept here yet, so there is no link to set.
void CCommanderCtrl::shipTeamCommanderChanged(long long commanderId, long long fleetId) {
    (void)commanderId;
    (void)fleetId;
}

void CCommanderCtrl::clearCommandersShipteamFlag() {}

void CCommanderCtrl::setCommandersShipteamFlagWithSkillId(int cardId, long long fleetId) {
    (void)cardId;
    (void)fleetId;
}
