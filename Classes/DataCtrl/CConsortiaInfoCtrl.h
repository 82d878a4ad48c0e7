// The alliance controller: the player's alliance record, its members, join
// requests, the resource stars under attack and copies of the alliance list,
// ranking, donation, star, field, value and event records. It writes the
// alliance id, job and store capacity into the hub's role record. Held by
// value in the player hub; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ConsortiaRecords.h"
#include "engine/Clock.h"

class CConsortiaInfoCtrl : public CModuleBase {
public:
    CConsortiaInfoCtrl();
    ~CConsortiaInfoCtrl() override;

    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Alliance, members, lists and kept records reset; the pirate notice armed
    // again. Join requests and attacked stars stay.
    void clear() override;

    MSG_RESP_CONSORTIAMYSELF* GetConsortiaMyself() { return &m_myself; }
    int64_t GetConsortiaId() const { return m_consortiaId; }
    std::map<int64_t, MSG_RESP_CONSORTIAMEMBER_TEMP>& GetConsortiaMember() { return m_members; }
    std::map<int64_t, MSG_RESP_CONSORTIAMEMBER_TEMP>& GetMembers() { return m_members; }
    std::vector<MSG_RESP_CONSORTIAAUTHUSER_TEMP>& GetAuthUsers() { return m_authUsers; }
    std::map<int32_t, MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO>& GetAtkRess() { return m_attackedStars; }
    const std::vector<MSG_RESP_CONSORTIAINFO_TEMP>& GetConsortiaList() const { return m_list; }
    int GetConsortiaListTotal() const { return m_listTotal; }
    const std::vector<MSG_RESP_CONSORTIARANK_TEMP>& GetConsortiaRank() const { return m_ranking; }
    int GetConsortiaRankTotal() const { return m_rankingTotal; }
    const MSG_RESP_CONSORTIATHROWRANK& GetThrowRank() const { return m_throwRank; }
    const MSG_RESP_CONSORTIASTAR& GetConsortiaStar() const { return m_stars; }
    const MSG_RESP_CONSORTIAFIELD& GetConsortiaField() const { return m_fields; }
    const MSG_RESP_CONSORTIAUPDATAVALUE& GetUpdateValue() const { return m_valueUpdate; }
    const MSG_RESP_CONSORTIAEVENT& GetConsortiaEvent() const { return m_events; }

    // -1 = none; 0 to 3, the founder 3.
    int GetMyJob() const { return m_myJob; }
    static std::string GetJobName(int job);

    bool ShowBattleIcon() const { return m_showBattleIcon; }
    void SetShowBattleIcon(bool show) { m_showBattleIcon = show; }
    bool isPirateNoticeArmed() const { return m_pirateNoticeArmed; }

    // When the running alliance upgrade was first seen (local clock).
    engine::Clock::TimeOfDay getUpgradeStartTime() const { return m_upgradeStart; }

    // Copy at most 255 characters and a terminator into the notice or the
    // proclamation of the own-alliance record; null is the empty text.
    void SetNotice(const char* text);
    void SetProclaim(const char* text);

    // Forgets the player's alliance, also in the stored role record.
    void ClearCache();
    // The player's own id: ClearCache; another member: erased from the member
    // map, and the member count lowered by one when one was erased.
    void DealMember(long long memberId);
    // Removes that applicant's join requests.
    void RemoveAuthUser(long long applicantId);
    // One alliance mail used of today's allowance; none left stays none.
    void UseSendMail();
    // Empties the resource stars under attack.
    void ClearAtkRess();

    // Record handlers: the whole record, head included, and its length.
    // Each returns false (after a log line) for a record too short to read.
    bool do_MSG_RESP_CREATECONSORTIA(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAMYSELF(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAMEMBER(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAINFO(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIARANK(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAAUTHUSER(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIASETOFFICIAL(const unsigned char* data, int length);
    bool do_MSG_RESP_OPERATECONSORTIABRO(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAGIVEN(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAWEALTH(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAUPGRADE(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAUPGRADECANCEL(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAUPGRADECOMPLETE(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAUPDATAVALUE(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIABUYGOODS(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIABUILDING(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIATHROWRANK(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIASTAR(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAFIELD(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIAEVENT(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO(const unsigned char* data, int length);
    bool do_MSG_RESP_PIRATEFIGHTBRO(const unsigned char* data, int length);

private:
    void storeRoleAllianceId(int64_t consortiaId);

    int64_t m_consortiaId = -1;
    MSG_RESP_CONSORTIAMYSELF m_myself;
    std::map<int64_t, MSG_RESP_CONSORTIAMEMBER_TEMP> m_members;
    std::vector<MSG_RESP_CONSORTIAINFO_TEMP> m_list;
    std::map<int32_t, MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO> m_attackedStars;
    int m_listTotal = -1;
    bool m_showBattleIcon = false;
    bool m_pirateNoticeArmed = true;
    std::vector<MSG_RESP_CONSORTIAAUTHUSER_TEMP> m_authUsers;
    int m_myJob = -1;
    std::vector<MSG_RESP_CONSORTIARANK_TEMP> m_ranking;
    int m_rankingTotal = -1;
    MSG_RESP_CONSORTIATHROWRANK m_throwRank;
    MSG_RESP_CONSORTIASTAR m_stars;
    MSG_RESP_CONSORTIAFIELD m_fields;
    engine::Clock::TimeOfDay m_upgradeStart;
    MSG_RESP_CONSORTIAUPDATAVALUE m_valueUpdate;
    MSG_RESP_CONSORTIAEVENT m_events;
};
