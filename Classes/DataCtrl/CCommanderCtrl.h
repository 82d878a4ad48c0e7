// The commander controller: the recruit discount counters, and the commit of
// the fleet editor's result. Held by value in the player hub; main thread only.
#pragma once

#include <cstdint>
#include <set>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ShipTeamTypes.h"

class CCommanderCtrl : public CModuleBase {
public:
    CCommanderCtrl();
    ~CCommanderCtrl() override;

    void Init() override;
    void clear() override;

    // A new day: the discounted recruits left become the daily number; posts 2665.
    void newDayComming();
    int getRecruitDiscountMaxNum() const { return m_recruitDiscountMax; }
    int getRecruitDiscountLastNum() const { return m_recruitDiscountLeft < 0 ? 0 : m_recruitDiscountLeft; }

    // Seconds the VIP buff takes off the recruit cool-down ("DecCmdTime" of
    // the Buff row of the VIP type), 0 without a VIP buff.
    int getDecreaseRecruitCDTime();

    // Commits the fleet editor's result: fleet -1 creates a fleet; mode 2
    // edits from the commander screen; any other mode edits the fleet.
    void ModifyCommandShipTeam(long long fleetId, const char* name, const MSG_SHIPTEAM_NUM* slots,
                               long long commanderId, char attackTarget, char attackRange, signed char mode);
    // Remembers the fleet as being disbanded and asks for it.
    void DeteleCommandShip(long long fleetId);
    const std::set<int64_t>& getDisbandingFleets() const { return m_disbanding; }

    // Fleet links, kept in step by the ship controller: the commander (by id,
    // or the first one holding the card) leads the fleet; -1 for none.
    void shipTeamCommanderChanged(long long commanderId, long long fleetId);
    void clearCommandersShipteamFlag();
    void setCommandersShipteamFlagWithSkillId(int cardId, long long fleetId);

private:
    int m_recruitDiscountMax = 0;
    int m_recruitDiscountLeft = 0;
    std::set<int64_t> m_disbanding;
};
