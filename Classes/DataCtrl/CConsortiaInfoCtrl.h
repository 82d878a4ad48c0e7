// The alliance controller: the player's alliance record, its members, join
// requests and the resource stars under attack. Held by value in the player
// hub; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ConsortiaRecords.h"

class CConsortiaInfoCtrl : public CModuleBase {
public:
    CConsortiaInfoCtrl();
    ~CConsortiaInfoCtrl() override;

    void Init() override;
    void clear() override;

    MSG_RESP_CONSORTIAMYSELF* GetConsortiaMyself() { return &m_myself; }
    int64_t GetConsortiaId() const { return m_consortiaId; }
    std::map<int64_t, MSG_RESP_CONSORTIAMEMBER_TEMP>& GetMembers() { return m_members; }
    std::vector<MSG_RESP_CONSORTIAAUTHUSER_TEMP>& GetAuthUsers() { return m_authUsers; }
    std::map<int32_t, MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO>& GetAtkRess() { return m_attackedStars; }

    // Forgets the player's alliance, also in the stored role record.
    void ClearCache();
    // The player's own id: ClearCache; another member: erased from the
    // member map, and the member count lowered by one.
    void DealMember(long long memberId);
    // Removes that applicant's join requests.
    void RemoveAuthUser(long long applicantId);
    // One alliance mail used of today's allowance.
    void UseSendMail();
    // Empties the resource stars under attack.
    void ClearAtkRess();

private:
    int64_t m_consortiaId = -1;
    MSG_RESP_CONSORTIAMYSELF m_myself;
    std::map<int64_t, MSG_RESP_CONSORTIAMEMBER_TEMP> m_members;
    std::vector<MSG_RESP_CONSORTIAAUTHUSER_TEMP> m_authUsers;
    std::map<int32_t, MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO> m_attackedStars;
};
