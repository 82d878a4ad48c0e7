#include "UI/ForceUI/FleetModifyPage.h"

FleetModifyPage::FleetModifyPage() : SDialogBase(kLayout, kPriority) {}

FleetModifyPage::~FleetModifyPage() = default;

void FleetModifyPage::setCommanderID(long long commanderId, long long fleetId) {
    m_commanderId = commanderId;
    m_fleetId = fleetId;
    m_fightView = false;
}

void FleetModifyPage::setFightShipteamInfo(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* info) {
    if (!info) return;
    m_fight = *info;
    m_fightView = true;
    m_fleetId = info->fleetId;
}
