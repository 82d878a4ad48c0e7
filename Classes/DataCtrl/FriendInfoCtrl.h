// Friends and mail: the friend list as the server pages it out, pending
// friend requests, suggested players, profiles, the social-network friends,
// the mail list with its bodies and read flags, and the battle reports behind
// report mails. Held by value in the player hub; main thread only.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/MailRecords.h"
#include "DataCtrl/ReportRecords.h"

class FriendInfoCtrl : public CModuleBase {
public:
    using FriendMap = std::map<int64_t, FriendChatUserInfo>;
    using AuthList = std::list<MSG_RESP_ADDFRIENDAUTH>;
    using MailMap = std::map<int64_t, MSG_RESP_EMAILINFO_TEMP>;
    using FBFriendMap = std::map<std::string, FaceBookFriendInfo>;

    // Client messages.
    static constexpr int kMailPageMsg = 2606;
    static constexpr int kFriendPageMsg = 2617;
    static constexpr int kFriendPageState10Msg = 2618;
    static constexpr int kFriendListLoadedMsg = 2619;
    static constexpr int kAttachmentsTakenMsg = 2655;
    static constexpr int kFriendRequestsMsg = 2660;

    static constexpr int kMailsPerPage = 9;
    static constexpr int kFriendsPerRequestPage = 5;
    static constexpr int kMaxFriendPages = 20;
    static constexpr float kToastSeconds = 3.5f;

    FriendInfoCtrl();
    ~FriendInfoCtrl() override;

    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Resets the friend-list state, the requests, the profiles, the mail
    // paging and the request flags; keeps the mail, report, body, friend-info,
    // suggestion and social-network stores.
    void clear() override;

    // Marks a friend-list request as outstanding; the friend-list reply clears it.
    void SetRequestFriendList(bool outstanding) { m_requestFriendList = outstanding; }
    bool IsRequestFriendList() const { return m_requestFriendList; }

    void setFriendListInfo(const MSG_RESP_FRIENDLIST* record);
    const MSG_RESP_FRIENDLIST& getFriendListInfo() const { return m_friendList; }
    void setFriendLevelInfo(const MSG_RESP_FRIENDLEVEL* record);
    const MSG_RESP_FRIENDLEVEL& getFriendLevelInfo() const { return m_friendLevel; }

    // ---- friends ----
    FriendMap& GetFriendList() { return m_friends; }
    // With true, starts a whole-list load when the map is empty or short of
    // the total.
    FriendMap& GetAllFriendList(bool load);
    int GetAllFriendCount() const { return m_totalFriends; }
    void DelFriendByGuid(int64_t guid);
    MSG_RESP_FRIENDINFO* GetFriendInfo(int64_t guid);
    MSG_RESP_USERINFO* GetUserInfo(int64_t guid);
    void ClearFriendUserInfo();
    FBFriendMap& GetFBFriendsNotInGame() { return m_fbNotInGame; }
    FBFriendMap& GetFBFriendsInGame() { return m_fbInGame; }
    bool isLoadingAllFriends() const { return m_loadingFriends; }
    int getExpectedFriendPages() const { return m_expectedFriendPages; }

    // ---- friend requests ----
    // Sends the request once until clear.
    void RequestAuthInfo();
    AuthList& GetAllAuthInfo() { return m_authList; }
    // 1 when at least one request is pending, else 0.
    int GetAllAuthCount() const { return m_authList.empty() ? 0 : 1; }
    void deleteAuthInfoByGuid(int64_t guid);

    // ---- suggested players ----
    void RequestIntroduceFriends();
    // 0 search results (left to the search page), 1 suggested players.
    void SetSearchPlayerInfoType(int kind) { m_searchKind = kind; }
    int GetSearchPlayerInfoType() const { return m_searchKind; }
    std::vector<SearchPlayerInfo>& GetFriendIntroduceInfo() { return m_introduce; }
    void DeleteFriendIntroduceByGuid(int64_t guid);

    // ---- mail paging ----
    // Starts a list load with page 0 (kind -1 = the whole list), or asks for
    // the next page while one runs.
    void RequestEmailPage(int kind);
    void requestNextPage();
    bool bEmailGetData() const { return m_mailLoaded; }
    // Empties every mail, report, body and battle-report store and the paging
    // counters except the page count.
    void ClearEmailData();
    void ClearEmailDataEX();
    int getEmailTotal() const { return m_mailTotal; }
    int getEmailPageCount() const { return m_mailPageCount; }
    int getEmailPagesReceived() const { return m_mailPagesReceived; }
    bool isEmailLoading() const { return m_mailLoading; }

    // ---- reading mail ----
    MailMap& GetAllEmailList(bool unused = false);
    MailMap& GetAllReport() { return m_allReports; }
    MailMap& GetOneEmailList() { return m_pageMails; }
    MailMap& GetOneReport() { return m_pageReports; }
    MSG_RESP_READEMAIL* getEmailContentById(int64_t id);
    // Copies the (page * 9 + index)-th mail into `out` and returns 1; else 0,
    // and with `request` asks the server for that page.
    int GetEmailByPageIndex(int page, int index, bool request, MSG_RESP_EMAILINFO_TEMP& out);
    int GetBattleByPageIndex(int page, int index, bool request, MSG_RESP_EMAILINFO_TEMP& out);
    // Unread counts: 0 mails, 1 attack reports, 2 defence reports, -1 all.
    // Starts a list load and answers 0 while the list is not loaded.
    int getNoReadEmailNum(int kind);
    std::string getEmailTimeFormatDHM(int64_t time);

    // ---- changing mail ----
    void setAllEmailRead(int kind);
    void UpdateEmailReadFlag(int64_t id, bool report, int8_t value);
    void deleteEmail(int64_t id, bool report);
    void deleteEmailContent(int64_t id);
    void EmptyEmailList(bool report);
    void DeleteReadEmail(bool report);

    // ---- battle reports ----
    MSG_RESP_FIGHTRESULT* getEmailFightResultById(int64_t id);
    MSG_RESP_SHIPTEAMDIE* getShipTeamDieContentById(int64_t id);

private:
    void do_MSG_RESP_FIGHTRESULT(const unsigned char* data, int length);
    void do_MSG_RESP_ADDFRIEND(const unsigned char* data, int length);
    void do_MSG_RESP_DELFRIEND(const unsigned char* data, int length);
    void do_MSG_RESP_FRIENDLIST(const unsigned char* data, int length);
    void do_MSG_RESP_EMAILINFO(const unsigned char* data, int length);
    void do_MSG_RESP_READEMAIL(const unsigned char* data, int length);
    void do_MSG_RESP_EMAILGOODS(const unsigned char* data, int length);
    void do_MSG_RESP_FRIENDINFO(const unsigned char* data, int length);
    void do_MSG_RESP_FRIENDLEVEL(const unsigned char* data, int length);
    void do_MSG_RESP_ADDFRIENDAUTH(const unsigned char* data, int length);
    void do_MSG_RESP_FRIENDPASSAUTH(const unsigned char* data, int length);
    void do_MSG_RESP_NEWEMAILNOTICE(const unsigned char* data, int length);
    void do_MSG_RESP_USERINFO(const unsigned char* data, int length);
    void do_MSG_RESP_SOCIAL_SERACH_PLAYER(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPTEAMDIE(const unsigned char* data, int length);

    void requestMailPage(int page, int kind, int filter2);
    void resetMailPaging();
    int countUnread(const MailMap& map, int side) const;

    MSG_RESP_FRIENDLIST m_friendList;
    MSG_RESP_FRIENDLEVEL m_friendLevel;
    std::vector<SearchPlayerInfo> m_introduce;

    // Mail stores by mail id, and the paging counters.
    MailMap m_allMails;
    MailMap m_allReports;
    MailMap m_pageMails;
    MailMap m_pageReports;
    std::map<int64_t, MSG_RESP_READEMAIL> m_bodies;
    int m_mailTotal = 0;
    bool m_mailLoaded = false;
    int m_mailPagesReceived = 0;
    int m_mailPageCount = -1;
    bool m_mailLoading = false;

    // Battle reports by report id.
    std::map<int64_t, MSG_RESP_FIGHTRESULT> m_fightResults;
    std::map<int64_t, MSG_RESP_SHIPTEAMDIE> m_shipTeamDie;

    FriendMap m_friends;
    AuthList m_authList;  // newest first, one per guid
    int m_totalFriends = 0;
    std::map<int64_t, MSG_RESP_FRIENDINFO> m_friendInfos;
    std::map<int64_t, MSG_RESP_USERINFO> m_userInfos;
    FBFriendMap m_fbNotInGame;
    FBFriendMap m_fbInGame;
    int m_expectedFriendPages = 0;
    int m_receivedFriendPages = 0;
    bool m_loadingFriends = false;
    bool m_authRequested = false;
    bool m_introduceRequested = false;
    int m_searchKind = 1;
    bool m_requestFriendList = false;
};
