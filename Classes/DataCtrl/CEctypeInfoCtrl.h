// The instance controller: progress through the instances (normal, elite and
// activity), the league state, what the instance screens remember between
// visits, and the entry rules read from the static instance tables. Held by
// value in the player hub; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/EctypeRecords.h"

// An ectypeId of -1 stands for no current instance, while tollgateId starts at 0 and so has no
// such marker. Both ids sit beside the records they are used with, and setting one leaves the
// other and the records as they were.
struct CLIENT_ECTYPEINFO {
    int32_t ectypeId = -1;  // current instance, -1 none
    int32_t tollgateId = 0;
    MSG_RESP_ECTYPESTATE state;
    std::vector<PassEctypeInfo> passList;
};

// Readers get plain copies of numbers but references to the larger records and lists, so what a
// caller sees through such a reference changes when the controller changes. The inline setters
// store what they are given without a range check, so callers must pass ids that make sense.
class CEctypeInfoCtrl : public CModuleBase {
public:
    static constexpr int kDailyChallenges = 3;
    // This numbering is separate from the others in the class: 3 is normal here but activity in
    // getEctypeTypeByID, and normal is 0 as a tableKind. Convert between them explicitly and never
    // pass one for another.
    static constexpr int kServerKindNormal = 3;
    static constexpr int kServerKindElite = 6;

    CEctypeInfoCtrl();
    ~CEctypeInfoCtrl() override;

    void Init() override;
    void clear() override;
    void DealMsg(engine::Object* object) override;

    void setEctypeId(int id) { m_info.ectypeId = id; }
    int getEctypeId() const { return m_info.ectypeId; }  // -1 = none
    void setTollgateId(int id) { m_info.tollgateId = id; }
    int getTollgateId() const { return m_info.tollgateId; }
    // A copy of the kept state with its own head.
    MSG_RESP_ECTYPESTATE getEctypeInfo() const;
    // Refers to the live list. Iterators and element pointers taken from it can go stale once the
    // list is refilled, so copy what must outlast the current call.
    const std::vector<PassEctypeInfo>& getPassList() const { return m_info.passList; }

    // Progress queries (first entry with the id).
    int getEctypeStarLevel(int id) const;  // -1 without an entry
    bool getEctypePassFlag(int id) const;
    bool getEctypeChallenged(int id) const;
    int getEctypeRestTimes(int id) const;
    int getEctypeResetTimes(int id) const;

    void setLastEctypeId(int id) { m_lastEctypeId = id; }
    int getLastEctypeId() const { return m_lastEctypeId; }
    bool getIsInLeague() const { return m_inLeague; }
    int getFleetSetStatus() const { return m_fleetSetStatus; }
    const MSG_RESP_MATCHINFO& GetMatchInfo() const { return m_matchInfo; }
    const MSG_RESP_MATCHPAGE& GetMathcPage() const { return m_matchPage; }
    // Copies the whole list, so the caller may change or drop its own afterwards. The PVP list is
    // kept apart, and storing one doesn't touch the other.
    void setLastFleets(const std::vector<int64_t>& fleets) { m_lastFleets = fleets; }
    const std::vector<int64_t>& getLastFleets() const { return m_lastFleets; }
    void setLastPVPFleets(const std::vector<int64_t>& fleets) { m_lastPVPFleets = fleets; }
    const std::vector<int64_t>& getLastPVPFleets() const { return m_lastPVPFleets; }

    void setPassedEctypeId(int id);
    void setPassedEliteEctypeId(int id);
    int getPassedEctypeId() const { return m_passedNormalId; }
    int getPassedEliteEctypeId() const { return m_passedEliteId; }
    // The end id itself has to be passed: with an end of 120, a passed id of 119 gives false and
    // 120 gives true. Both members start at -1, so the comparison also holds while neither has
    // been set.
    bool getEctypePassAllFlag() const { return m_passedNormalId >= m_normalEnd; }
    bool getEliteEctypePassAllFlag() const { return m_passedEliteId >= m_eliteEnd; }
    // Steps the last instance to the next one once it is passed.
    void goToNextEctype();

    void setShowEctypeId(int id) { m_showEctypeId = id; }
    int getShowEctypeId() const { return m_showEctypeId; }
    void setShowEctypeArrow(bool on) { m_showArrow = on; }
    bool getShowEctypeArrow() const { return m_showArrow; }
    void setLastFightEctypeId(int id) { m_lastFightEctypeId = id; }
    int getLastFightEctypeId() const { return m_lastFightEctypeId; }
    void setLastFightSPNeed(int sp) { m_lastFightSP = sp; }
    int getLastFightSPNeed() const { return m_lastFightSP; }
    void setLastFightEctypeType(int kind) { m_lastFightKind = kind; }
    int getLastFightEctypeType() const { return m_lastFightKind; }

    void resetEctypeRestTime();
    void addEliteEctypeChallengeTimes(int id, int n);

    // Entry rules over the static tables.
    void initEctypeConfigData();
    // 1 normal, 2 elite, 3 activity, -1 none.
    int getEctypeTypeByID(int id) const;
    int getConfigStartIDByType(int kind) const;
    int getConfigEndIDByType(int kind) const;
    // tableKind: 0 normal, 1 elite, 2 activity.
    bool isEctypeCanChallenged(int id, int tableKind) const;
    int getMaxRefreshEliteEctypeTimes() const;

private:
    void do_MSG_RESP_ECTYPESTATE(const unsigned char* data, int length);
    void do_MSG_RESP_PASS_TOLLGATE(const unsigned char* data, int length);
    void do_MSG_RESP_ECTYPEPASS(const unsigned char* data, int length);
    void do_MSG_RESP_MATCHINFO(const unsigned char* data, int length);
    void do_MSG_RESP_MATCHPAGE(const unsigned char* data, int length);
    void do_MSG_RESP_MATCHSHIPTEAM_FLAG(const unsigned char* data, int length);
    void do_MSG_RESP_ECTYPEUPDATE(const unsigned char* data, int length);
    void do_MSG_RESP_MOPUP_ECTYPE(const unsigned char* data, int length);
    // Unlike the other handlers this one isn't handed the record, so it can't read any field of
    // the reply.
    void do_MSG_RESP_RESET_ELITEECTYPE();

    const PassEctypeInfo* findEntry(int id) const;
    void stepLast(int first, int last, bool allPassed);

    CLIENT_ECTYPEINFO m_info;
    MSG_RESP_MATCHINFO m_matchInfo;
    MSG_RESP_MATCHPAGE m_matchPage;
    bool m_inLeague = false;
    int32_t m_fleetSetStatus = 0;
    int32_t m_lastEctypeId = -1;
    std::vector<int64_t> m_lastFleets;
    std::vector<int64_t> m_lastPVPFleets;
    bool m_firstPartExpected = true;
    // -1 lies below any id from 0 up, so the first real id that is stored compares as progress.
    int32_t m_passedNormalId = -1;
    int32_t m_passedEliteId = -1;
    int32_t m_showEctypeId = -1;
    bool m_showArrow = false;
    // This and the two fields after it start at 0, not at the -1 used for the other instance ids
    // here. A test for -1 won't tell that no fight has been stored yet.
    int32_t m_lastFightEctypeId = 0;
    int32_t m_lastFightSP = 0;
    int32_t m_lastFightKind = 0;
    int32_t m_normalStart = -1;
    int32_t m_normalEnd = -1;
    int32_t m_eliteStart = -1;
    int32_t m_eliteEnd = -1;
};
