// Friends and mail: the kept friend-list and friend-level records, the mail
// and battle-report stores, and the request flags. Held by value in the
// player hub; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/FriendRecords.h"

class FriendInfoCtrl : public CModuleBase {
public:
    FriendInfoCtrl();
    ~FriendInfoCtrl() override;

    void Init() override;
    void clear() override;

    // Marks a friend-list request as outstanding; the friend-list reply reads it.
    void SetRequestFriendList(bool outstanding) { m_requestFriendList = outstanding; }
    bool IsRequestFriendList() const { return m_requestFriendList; }

    void setFriendListInfo(const MSG_RESP_FRIENDLIST* record);
    const MSG_RESP_FRIENDLIST& getFriendListInfo() const { return m_friendList; }
    void setFriendLevelInfo(const MSG_RESP_FRIENDLEVEL* record);
    const MSG_RESP_FRIENDLEVEL& getFriendLevelInfo() const { return m_friendLevel; }

    // Empties every mail, report and fight-result store and resets the mail
    // page counters and the loaded flag.
    void ClearEmailData();

private:
    MSG_RESP_FRIENDLIST m_friendList;
    MSG_RESP_FRIENDLEVEL m_friendLevel;
    bool m_requestFriendList = false;

    // Mail and battle-report stores: whole records as received, by mail id.
    std::vector<int64_t> m_mailOrder;
    std::map<int64_t, std::vector<char>> m_mails;
    std::vector<int64_t> m_reportOrder;
    std::map<int64_t, std::vector<char>> m_reports;
    std::map<int64_t, std::vector<char>> m_mailBodies;
    std::map<int64_t, std::vector<char>> m_fightResults;
    int m_mailPage = 0;
    int m_reportPage = 0;
    bool m_mailLoaded = false;
};
