// The fight controller: damaged ships and their repair, cancelled jumps, the
// space-fighting flag, fight and mop-up results (commander experience, the
// delayed commander refreshes, the rating-prompt counter) and the quick
// updates of a fight section on two fleet nodes. Held by value in the player
// hub; main thread only (the delayed refreshes run from the action scheduler).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/FightRecords.h"

namespace engine {
class Node;
}
class ShipTeam;

// What the fight controller needs of the commanders.
class FightCommanderLink {
public:
    virtual ~FightCommanderLink() = default;
    // The stored 1000-byte detail record of the commander (experience int32
    // at 24, level int8 at 48), or null.
    virtual unsigned char* GetInfoById(int64_t commanderId) = 0;
    virtual void requestUpdateCommmanderInfo(int64_t commanderId, bool force) = 0;
    virtual void requestUpdateCommmandersInfo() = 0;
};

class FightInfoCtrl : public CModuleBase {
public:
    static constexpr int kSlotCount = 9;
    static constexpr int kMaxBruiseEntries = 1024;

    FightInfoCtrl();
    ~FightInfoCtrl() override;

    void Init() override;
    void clear() override;
    void DealMsg(engine::Object* object) override;

    // The commander side; null goes back to the built-in one, the hub's
    // commander controller.
    void setCommanderLink(FightCommanderLink* link);

    const BruiseShipRepair& getNowBruiseShipInfo() const { return m_repair; }
    const std::map<int64_t, int32_t>& GetBruiseShipInfo() const { return m_bruiseShips; }
    const std::map<int64_t, CANCEJUMPSHIPTEAM>& GetCancleJumpShipTeam() const { return m_cancelJumps; }
    void RemoveCancelJumpInfo(int64_t teamId) { m_cancelJumps.erase(teamId); }
    bool isSpaceFighting() const { return m_spaceFighting; }
    bool getShowAppraiseBoxFlag() const { return m_appraisePending; }
    int getFightCount() const { return m_fightCount; }
    // The player put the rating prompt off.
    void resetShowAppraiseBoxFlag();
    // Asks for the commander again one second from now.
    void delayRequestCommanderInfo(int64_t commanderId);
    size_t getPendingRefreshCount() const { return m_pending.size(); }

    // Quick fight updates: the section and the two nodes (the target may be null).
    void setSectionData(MSG_RESP_FIGHTSECTION* section, ShipTeam* src, ShipTeam* obj);
    MSG_RESP_FIGHTSECTION* getSectionData() const { return m_section; }
    ShipTeam* getSrcTeam() const { return m_srcTeam; }
    ShipTeam* getObjTeam() const { return m_objTeam; }
    void QuickUpdateHe3Data();
    void QuickUpdateHpData();
    void QuickUpdateTeamNumData();
    void QuickUpdateReduceEndureNShield(int& srcEndure, int& srcShield, int& objEndure, int& objShield,
                                        bool& miss);
    int getSrcReduceShipNum() const { return m_srcLost; }
    int getObjReduceShipNum() const { return m_objLost; }
    void setQuickFightData(const int32_t* hp, const uint16_t* shipNum);
    const int32_t* getQuickSrcReduceHp() const { return m_quickHp; }
    const uint16_t* getQuickSrcReduceShipNum() const { return m_quickShipNum; }

private:
    void do_MSG_RESP_BRUISESHIPINFO(const unsigned char* data, int length);
    void do_MSG_RESP_BRUISESHIPRELIVE(const unsigned char* data, int length);
    void do_MSG_RESP_BRUISESHIPDELETE(const unsigned char* data, int length);
    void do_MSG_RESP_SPEEDBRUISESHIP(const unsigned char* data, int length);
    void do_MSG_RESP_CANCELJUMPSHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_FIGHTRESULT(const unsigned char* data, int length);
    void do_MSG_RESP_FIGHTINIT_SHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_FIGHTINIT_BUILD(const unsigned char* data, int length);
    void do_MSG_RESP_ECTYPEMOPUP(const unsigned char* data, int length);
    void do_MSG_FIGHTGALAXYOVER() {}
    void do_MSG_RESP_ECTYPESTATE() {}
    void do_Update_ViewFlag();
    void onDelayRequestCommanderInfo(engine::Node* node, void* data);

    FightCommanderLink* commanders();
    // Experience the commander needs for the next level: "Exp" of Commander
    // row (1, level), 0 outside levels 0 to 48 or without the row.
    static int nextLevelExp(int level);
    static int64_t galaxyOnView();
    std::string appraiseKey() const;
    void countFightForAppraise();

    int32_t m_srcLost = 0;
    int32_t m_objLost = 0;
    BruiseShipRepair m_repair{};
    std::map<int64_t, int32_t> m_bruiseShips;
    std::map<int64_t, CANCEJUMPSHIPTEAM> m_cancelJumps;
    bool m_appraisePending = false;
    bool m_spaceFighting = false;
    int32_t m_fightCount = 0;
    std::set<int64_t*> m_pending;
    engine::Node* m_scheduleNode = nullptr;
    MSG_RESP_FIGHTSECTION* m_section = nullptr;
    ShipTeam* m_srcTeam = nullptr;
    ShipTeam* m_objTeam = nullptr;
    int32_t m_quickHp[kSlotCount] = {};
    uint16_t m_quickShipNum[kSlotCount] = {};
    FightCommanderLink* m_commanderLink = nullptr;
};
