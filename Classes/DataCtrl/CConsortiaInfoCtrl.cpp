#include "DataCtrl/CConsortiaInfoCtrl.h"

#include <algorithm>

#include "DataCtrl/PlayerInfoCtrl.h"

CConsortiaInfoCtrl::CConsortiaInfoCtrl() = default;

CConsortiaInfoCtrl::~CConsortiaInfoCtrl() = default;

void CConsortiaInfoCtrl::Init() {
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void CConsortiaInfoCtrl::clear() {
    m_consortiaId = -1;
    m_myself = MSG_RESP_CONSORTIAMYSELF();
    m_members.clear();
    m_authUsers.clear();
    m_attackedStars.clear();
    CModuleBase::clear();
}

void CConsortiaInfoCtrl::ClearCache() {
    m_consortiaId = -1;
    m_authUsers.clear();
    m_members.clear();
    m_myself = MSG_RESP_CONSORTIAMYSELF();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    role.consortiaId = -1;
    hub->setPlayerRoleInfo(&role);
}

void CConsortiaInfoCtrl::DealMember(long long memberId) {
    if (static_cast<uint64_t>(memberId) == PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid()) {
        ClearCache();
        return;
    }
    m_members.erase(memberId);
    // Lowered also when the member was not in the map; never below none.
    if (m_myself.memberCount > 0) --m_myself.memberCount;
}

void CConsortiaInfoCtrl::RemoveAuthUser(long long applicantId) {
    m_authUsers.erase(std::remove_if(m_authUsers.begin(), m_authUsers.end(),
                                     [applicantId](const MSG_RESP_CONSORTIAAUTHUSER_TEMP& entry) {
                                         return entry.applicantGuid == applicantId;
                                     }),
                      m_authUsers.end());
}

void CConsortiaInfoCtrl::UseSendMail() {
    // An allowance already used up stays at none instead of wrapping to 255.
    if (m_myself.mailsLeft > 0) --m_myself.mailsLeft;
}

void CConsortiaInfoCtrl::ClearAtkRess() {
    m_attackedStars.clear();
}
