/*
 * Keeps the player's friends, friend requests, suggestions, mails and battle reports as the
 * server's answers bring them in. DealMsg routes a message to its handler, which checks the
 * length, copies the record into a map or list and, for some messages, tells the rest of the
 * client through the player hub. The request methods only send; their results show up later in the
 * same containers, which the getters expose directly. Friend pages and mail pages are counted
 * separately, and those counters decide when a list is complete and which mail page is asked for
 * next.
 */
#include "DataCtrl/FriendInfoCtrl.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace {

// Copies the value out byte by byte because the wire fields sit at offsets such as 4 or 3291,
// where a direct 8-byte read could be misaligned. The caller must have checked that offset plus
// size lies within the record.
template <typename T>
T readAt(const unsigned char* data, int offset) {
    T v;
    std::memcpy(&v, data + offset, sizeof(T));
    return v;
}

// A text field of fixed width, read no further than its width.
std::string fieldText(const char* field, size_t width) {
    // A name that fills the whole field has no terminator, so strnlen stops at the width.
    return std::string(field, strnlen(field, width));
}

// Brings a count from the wire into 0..capacity. A negative count becomes 0, which keeps the later
// copy sizes from turning into huge unsigned values.
int clampCount(int count, int capacity) {
    return std::max(0, std::min(count, capacity));
}

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), FriendInfoCtrl::kToastSeconds);
}

// The messages this controller subscribes to. The list and the switch in DealMsg must agree: an id
// missing here is not registered by Init, and one missing there falls into the default case and is
// dropped.
const int kMsgIds[] = {1616, 1618, 1606, 1602, 1619, 1621, 1604, 1614,
                       1612, 1622, 1609, 1624, 1415, 1966, 1630};

}  // namespace

// A virtual call made in a constructor or destructor runs this class's own clear(), not an
// override further down.
FriendInfoCtrl::FriendInfoCtrl() {
    clear();
}

FriendInfoCtrl::~FriendInfoCtrl() {
    clear();
}

void FriendInfoCtrl::Init() {
    AddMsg(kMsgIds, static_cast<int>(std::size(kMsgIds)));
    // DealMsg is virtual, so naming the base method still reaches the override below.
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void FriendInfoCtrl::DealMsg(engine::Object* object) {
    // The cast also yields null for a null object, so one test covers both a missing message and
    // one of another type.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    if (msg->isReplay()) return;  // a replayed battle changes no stored state
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1415:
            do_MSG_RESP_FIGHTRESULT(data, length);
            break;
        case 1602:
            do_MSG_RESP_ADDFRIEND(data, length);
            break;
        case 1604:
            do_MSG_RESP_DELFRIEND(data, length);
            break;
        case 1606:
            do_MSG_RESP_FRIENDLIST(data, length);
            break;
        case 1609:
            do_MSG_RESP_EMAILINFO(data, length);
            // Sent after the handler has run, whatever became of the record, so a listener must
            // not take it as proof that new mail was stored.
            PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(kMailPageMsg);
            break;
        case 1612:
            do_MSG_RESP_READEMAIL(data, length);
            break;
        case 1614:
            do_MSG_RESP_EMAILGOODS(data, length);
            break;
        case 1616:
            do_MSG_RESP_FRIENDINFO(data, length);
            break;
        case 1618:
            do_MSG_RESP_FRIENDLEVEL(data, length);
            break;
        case 1619:
            do_MSG_RESP_ADDFRIENDAUTH(data, length);
            break;
        case 1621:
            do_MSG_RESP_FRIENDPASSAUTH(data, length);
            break;
        case 1622:
            do_MSG_RESP_NEWEMAILNOTICE(data, length);
            break;
        case 1624:
            do_MSG_RESP_USERINFO(data, length);
            break;
        case 1630:
            do_MSG_RESP_SOCIAL_SERACH_PLAYER(data, length);
            break;
        case 1966:
            do_MSG_RESP_SHIPTEAMDIE(data, length);
            break;
        default:
            break;
    }
}

void FriendInfoCtrl::clear() {
    // Assigning freshly built records puts back their default values instead of leaving the last
    // ones received.
    m_friendList = MSG_RESP_FRIENDLIST();
    m_friendLevel = MSG_RESP_FRIENDLEVEL();
    m_friends.clear();
    m_userInfos.clear();
    m_authList.clear();
    m_totalFriends = 0;
    m_expectedFriendPages = 0;
    m_receivedFriendPages = 0;
    m_loadingFriends = false;
    resetMailPaging();
    m_authRequested = false;
    m_introduceRequested = false;
    m_searchKind = 1;
    m_requestFriendList = false;
    CModuleBase::clear();
}

void FriendInfoCtrl::setFriendListInfo(const MSG_RESP_FRIENDLIST* record) {
    if (record == nullptr) {
        engine::Log::print("FriendInfoCtrl::setFriendListInfo() null record");
        return;
    }
    m_friendList = *record;
}

void FriendInfoCtrl::setFriendLevelInfo(const MSG_RESP_FRIENDLEVEL* record) {
    if (record == nullptr) {
        engine::Log::print("FriendInfoCtrl::setFriendLevelInfo() null record");
        return;
    }
    m_friendLevel = *record;
}

// ---- friends ----

FriendInfoCtrl::FriendMap& FriendInfoCtrl::GetAllFriendList(bool load) {
    // The returned reference is the live map. With load set, the requests go out and the map is
    // returned at once, so a caller sees it fill as do_MSG_RESP_FRIENDLIST handles the pages and
    // should wait for kFriendListLoadedMsg before treating it as complete.
    if (!load) return m_friends;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    if (m_totalFriends == 0 || m_friends.empty()) {
        // The page count comes with the first answer.
        m_loadingFriends = true;
        // An expected count of 0 means not known yet. All kMaxFriendPages pages are asked for up
        // front, and the first answer with a total above 0 sets the real number to wait for.
        m_expectedFriendPages = 0;
        m_receivedFriendPages = 0;
        for (int page = 0; page < kMaxFriendPages; ++page) net->get_MSG_REQUEST_FRIENDLIST(page, 0, 0);
        return m_friends;
    }
    // As many friends are held as the server last reported, so nothing is requested.
    if (static_cast<int>(m_friends.size()) >= m_totalFriends) return m_friends;
    int pages = m_totalFriends <= 4 ? 1 : m_totalFriends / kFriendsPerRequestPage + 1;
    pages = std::min(pages, kMaxFriendPages);
    // A reload of the list only: requests, profiles and mail paging stay.
    m_friends.clear();
    // The total goes back to 0 along with the map; the first page to arrive sets it again. The
    // expected page count is already known here, so the handler does not work it out.
    m_totalFriends = 0;
    m_receivedFriendPages = 0;
    m_expectedFriendPages = pages;
    m_loadingFriends = true;
    for (int page = 0; page < pages; ++page) net->get_MSG_REQUEST_FRIENDLIST(page, 0, 0);
    return m_friends;
}

void FriendInfoCtrl::DelFriendByGuid(int64_t guid) {
    m_friends.erase(guid);
}

MSG_RESP_FRIENDINFO* FriendInfoCtrl::GetFriendInfo(int64_t guid) {
    // The pointer leads into the map. A newer record for the same guid overwrites the entry in
    // place, but ClearFriendUserInfo destroys it, so do not keep the pointer across that call.
    auto it = m_friendInfos.find(guid);
    return it == m_friendInfos.end() ? nullptr : &it->second;
}

MSG_RESP_USERINFO* FriendInfoCtrl::GetUserInfo(int64_t guid) {
    auto it = m_userInfos.find(guid);
    return it == m_userInfos.end() ? nullptr : &it->second;
}

void FriendInfoCtrl::ClearFriendUserInfo() {
    m_friendInfos.clear();
    m_userInfos.clear();
}

// ---- friend requests and suggestions ----

void FriendInfoCtrl::RequestAuthInfo() {
    // The request goes out once; further calls do nothing until clear() lowers the flag. Later
    // changes to the list arrive through do_MSG_RESP_ADDFRIENDAUTH.
    if (m_authRequested) return;
    m_authRequested = true;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ADDFRIENDAUTH();
}

void FriendInfoCtrl::deleteAuthInfoByGuid(int64_t guid) {
    for (auto it = m_authList.begin(); it != m_authList.end(); ++it) {
        if (it->guid != guid) continue;
        // The erase invalidates the iterator, so the loop must end here. A guid that is not in the
        // list changes nothing and sends no message.
        m_authList.erase(it);
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(kFriendRequestsMsg);
        return;
    }
}

void FriendInfoCtrl::RequestIntroduceFriends() {
    // Same one-time guard as for the friend requests, with its own flag.
    if (m_introduceRequested) return;
    m_introduceRequested = true;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FRIEND_INTRODUCE();
}

void FriendInfoCtrl::DeleteFriendIntroduceByGuid(int64_t guid) {
    for (auto it = m_introduce.begin(); it != m_introduce.end(); ++it) {
        if (it->guid != guid) continue;
        m_introduce.erase(it);
        return;
    }
}

// ---- friend handlers ----

void FriendInfoCtrl::do_MSG_RESP_FRIENDLIST(const unsigned char* data, int length) {
    // Read ahead of the length check only so that the log line can show it, hence its own guard
    // for 5 bytes. The byte is signed: 0xFF reads as -1 and ends up as no entries.
    const int claimed = data != nullptr && length >= 5 ? static_cast<int8_t>(data[4]) : 0;
    engine::Log::print("-------->resp friend list<------------friend Num:%d", claimed);
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_FRIENDLIST", data, length, 12);
    if (length < 0) return;
    m_requestFriendList = false;
    const int room = (length - 12) / static_cast<int>(sizeof(FriendChatUserInfo));
    // Three limits apply: what the server claims, the whole entries the bytes hold and the 9 a
    // page record can store. A claim of 9 with bytes for 6 gives 6.
    const int n = clampCount(std::min(claimed, room), 9);
    if (n < claimed)
        engine::Log::print("FriendInfoCtrl::do_MSG_RESP_FRIENDLIST() %d entries of %d read", n, claimed);

    MSG_RESP_FRIENDLIST page;
    // Copies from byte 4 on, so the head keeps what the constructor gave it: 8 bytes of fixed
    // fields, then the n entries that start at byte 12.
    std::memcpy(reinterpret_cast<unsigned char*>(&page) + 4, data + 4, 8 + n * sizeof(FriendChatUserInfo));
    page.count = static_cast<int8_t>(n);
    m_totalFriends = page.totalFriends;
    for (int i = 0; i < n; ++i) {
        const int64_t guid = page.entries[i].guid;
        // Keyed by guid, so a friend sent twice replaces the earlier entry and is not counted
        // double.
        m_friends[guid] = page.entries[i];
    }

    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // During a full load single pages are not announced; only the last one sends
    // kFriendListLoadedMsg. Outside a load each page is announced by itself, with a separate
    // message for list state 10.
    if (m_loadingFriends) {
        ++m_receivedFriendPages;
        if (m_expectedFriendPages == 0 && m_totalFriends > 0) {
            // Rounds up, so a last page that is only partly filled is waited for too: one friend
            // more than kFriendsPerRequestPage makes two pages.
            const int pages = (m_totalFriends + kFriendsPerRequestPage - 1) / kFriendsPerRequestPage;
            m_expectedFriendPages = std::min(pages, kMaxFriendPages);
        }
        if (m_expectedFriendPages > 0 && m_receivedFriendPages >= m_expectedFriendPages) {
            m_expectedFriendPages = 0;
            m_receivedFriendPages = 0;
            m_loadingFriends = false;
            hub->SendClientMessage(kFriendListLoadedMsg);
        }
        return;
    }
    hub->SendClientMessage(page.listState == 10 ? kFriendPageState10Msg : kFriendPageMsg);
}

void FriendInfoCtrl::do_MSG_RESP_ADDFRIEND(const unsigned char* data, int length) {
    engine::Log::print("-------->resp add friend failure<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_ADDFRIEND", data, length, 8);
    if (length < 0) return;
    // Indexed by the result code, so the order matters: result 0 shows FriendText18 and result 3
    // shows FriendText19. A code outside 0..8 is logged and shows nothing.
    static const char* const kTexts[] = {"FriendText18", "FriendText20", "FriendText29",
                                         "FriendText19", "FriendText17", "FriendText30",
                                         "FriendText34", "FriendText35", "FriendText36"};
    const int32_t result = readAt<int32_t>(data, 4);
    if (result < 0 || result >= static_cast<int>(std::size(kTexts))) {
        engine::Log::print("FriendInfoCtrl::do_MSG_RESP_ADDFRIEND() unknown result %d", result);
        return;
    }
    toast(CCLocalizedString(kTexts[result]));
}

void FriendInfoCtrl::do_MSG_RESP_DELFRIEND(const unsigned char* data, int length) {
    engine::Log::print("-------->resp del friend<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_DELFRIEND", data, length, 12);
    if (length < 0) return;
    // Erasing a guid that is not in the list is harmless. No client message is sent from here.
    m_friends.erase(readAt<int64_t>(data, 4));
}

void FriendInfoCtrl::do_MSG_RESP_FRIENDINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp friend info<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_FRIENDINFO", data, length,
                          static_cast<int>(sizeof(MSG_RESP_FRIENDINFO)));
    if (length < 0) return;
    MSG_RESP_FRIENDINFO info;
    std::memcpy(&info, data, sizeof(info));
    const int64_t guid = info.guid;
    m_friendInfos[guid] = info;
}

void FriendInfoCtrl::do_MSG_RESP_FRIENDLEVEL(const unsigned char* data, int length) {
    engine::Log::print("-------->resp friend level<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_FRIENDLEVEL", data, length,
                          static_cast<int>(sizeof(MSG_RESP_FRIENDLEVEL)));
    if (length < 0) return;
    MSG_RESP_FRIENDLEVEL level;
    std::memcpy(&level, data, sizeof(level));
    setFriendLevelInfo(&level);
}

void FriendInfoCtrl::do_MSG_RESP_ADDFRIENDAUTH(const unsigned char* data, int length) {
    engine::Log::print("-------->resp add friend auth<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_ADDFRIENDAUTH", data, length,
                          static_cast<int>(sizeof(MSG_RESP_ADDFRIENDAUTH)));
    if (length < 0) return;
    MSG_RESP_ADDFRIENDAUTH request;
    std::memcpy(&request, data, sizeof(request));
    // Removing the old entry first keeps one request per guid and moves a repeated one to the
    // front. That removal sends kFriendRequestsMsg as well, so a repeat announces the list twice.
    deleteAuthInfoByGuid(request.guid);
    m_authList.push_front(request);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(kFriendRequestsMsg);
    if (request.announce != 0) {
        const std::string name = fieldText(request.name, sizeof(request.name));
        toast(ZurEvadi::stringWithFormat(CCLocalizedString("FriendText38"), name));
    }
}

void FriendInfoCtrl::do_MSG_RESP_FRIENDPASSAUTH(const unsigned char* data, int length) {
    engine::Log::print("-------->resp add friend pass auth<------------");
    // The name starts at byte 20, so 21 is the least length that leaves it one byte.
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_FRIENDPASSAUTH", data, length, 21);
    if (length < 0) return;
    // The name runs to its terminator, never past the record.
    const std::string name =
        fieldText(reinterpret_cast<const char*>(data) + 20, static_cast<size_t>(length - 20));
    toast(ZurEvadi::stringWithFormat("%s %s", name, CCLocalizedString("FriendText13")));
}

void FriendInfoCtrl::do_MSG_RESP_USERINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp user info<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_USERINFO", data, length,
                          static_cast<int>(sizeof(MSG_RESP_USERINFO)));
    if (length < 0) return;
    MSG_RESP_USERINFO info;
    std::memcpy(&info, data, sizeof(info));
    const int64_t guid = info.guid;
    m_userInfos[guid] = info;
}

void FriendInfoCtrl::do_MSG_RESP_SOCIAL_SERACH_PLAYER(const unsigned char* data, int length) {
    engine::Log::print("-------->resp social search player<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_SOCIAL_SERACH_PLAYER", data, length, 8);
    if (length < 0) return;
    // The answer becomes the suggestion list only while the search kind is 1, the value clear()
    // sets; for another kind the stored suggestions stay as they are.
    if (m_searchKind != 1) return;
    const int claimed = readAt<int32_t>(data, 4);
    const int room = (length - 8) / static_cast<int>(sizeof(SearchPlayerInfo));
    const int n = clampCount(claimed, room);
    if (n < claimed)
        engine::Log::print("FriendInfoCtrl::do_MSG_RESP_SOCIAL_SERACH_PLAYER() %d entries of %d read", n,
                           claimed);
    // The new answer replaces the old suggestions entirely, so an answer with no entries empties
    // the list.
    m_introduce.clear();
    for (int i = 0; i < n; ++i) {
        SearchPlayerInfo entry;
        std::memcpy(&entry, data + 8 + i * sizeof(SearchPlayerInfo), sizeof(entry));
        m_introduce.push_back(entry);
    }
}

// ---- mail paging ----

void FriendInfoCtrl::requestMailPage(int page, int kind, int filter2) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_EMAILINFO(0, page, static_cast<char>(kind),
                                                       static_cast<char>(filter2));
}

void FriendInfoCtrl::resetMailPaging() {
    m_mailTotal = 0;
    m_mailPagesReceived = 0;
    // With -1 as the page count requestNextPage finds nothing to ask for until the first answer
    // has set the real number.
    m_mailPageCount = -1;
    m_mailLoaded = false;
    m_mailLoading = false;
    m_pageMails.clear();
    m_pageReports.clear();
}

void FriendInfoCtrl::RequestEmailPage(int kind) {
    // The first call asks for page 0 with the given kind. While the loading flag stays up, later
    // calls ignore the kind and move on to the next page, so calling this repeatedly walks through
    // the whole mailbox.
    if (m_mailLoading) {
        requestNextPage();
        return;
    }
    m_mailLoading = true;
    m_mailLoaded = false;
    requestMailPage(0, kind, 255);
}

void FriendInfoCtrl::requestNextPage() {
    // Pages count from 0, so the number received is also the index of the next one: after pages 0
    // and 1 it is 2. Once all have arrived nothing is sent.
    if (m_mailPagesReceived < m_mailPageCount) requestMailPage(m_mailPagesReceived, 255, 255);
}

void FriendInfoCtrl::ClearEmailData() {
    // Drops every mail store, the bodies and reports included, which leaves pointers from the
    // getters dangling. With the loaded flag down, the next getNoReadEmailNum starts again from
    // page 0.
    m_allMails.clear();
    m_allReports.clear();
    m_pageMails.clear();
    m_pageReports.clear();
    m_bodies.clear();
    m_fightResults.clear();
    m_shipTeamDie.clear();
    m_mailTotal = 0;
    m_mailPagesReceived = 0;
    m_mailLoaded = false;
    m_mailLoading = false;
}

void FriendInfoCtrl::ClearEmailDataEX() {
    // Lighter than ClearEmailData: the collected mails, the bodies and the loaded flag stay. With
    // the received count at 0, the next answer works out the page count anew.
    m_pageMails.clear();
    m_pageReports.clear();
    m_mailPagesReceived = 0;
}

// ---- reading mail ----

FriendInfoCtrl::MailMap& FriendInfoCtrl::GetAllEmailList(bool unused) {
    (void)unused;
    return m_allMails;
}

MSG_RESP_READEMAIL* FriendInfoCtrl::getEmailContentById(int64_t id) {
    auto it = m_bodies.find(id);
    return it == m_bodies.end() ? nullptr : &it->second;
}

namespace {

bool nthEntry(const FriendInfoCtrl::MailMap& map, int page, int index, MSG_RESP_EMAILINFO_TEMP& out) {
    if (page < 0 || index < 0) return false;
    // Widened before the multiplication so that a large page number cannot overflow an int. The
    // position counts entries in the map's own order, which shifts when mails are added or
    // deleted.
    const long long n = static_cast<long long>(page) * FriendInfoCtrl::kMailsPerPage + index;
    if (n >= static_cast<long long>(map.size())) return false;
    auto it = map.begin();
    std::advance(it, static_cast<long>(n));
    out = it->second;
    return true;
}

}  // namespace

int FriendInfoCtrl::GetEmailByPageIndex(int page, int index, bool request, MSG_RESP_EMAILINFO_TEMP& out) {
    // Returns 1 with a copy in `out`, or 0 with `out` untouched. On a miss the page is requested
    // only if the caller wants it; the entry can be looked up again after kMailPageMsg.
    if (nthEntry(m_allMails, page, index, out)) return 1;
    if (request) requestMailPage(page, 255, 255);
    return 0;
}

int FriendInfoCtrl::GetBattleByPageIndex(int page, int index, bool request, MSG_RESP_EMAILINFO_TEMP& out) {
    if (nthEntry(m_allReports, page, index, out)) return 1;
    // Same scheme as for mails, except that the request carries kind 1.
    if (request) requestMailPage(page, 1, 255);
    return 0;
}

int FriendInfoCtrl::countUnread(const MailMap& map, int side) const {
    int n = 0;
    for (const auto& entry : map) {
        if (entry.second.readFlag != 0) continue;
        // Side 0 counts entries of both sides; another value counts only the reports whose
        // reportSide equals it.
        if (side != 0 && entry.second.reportSide != side) continue;
        ++n;
    }
    return n;
}

int FriendInfoCtrl::getNoReadEmailNum(int kind) {
    // Until all pages are in, a call returns 0 and asks for one more page, so the count depends on
    // being called again after the pages arrive.
    if (!m_mailLoaded) {
        RequestEmailPage(-1);
        return 0;
    }
    const int mails = countUnread(m_allMails, 0);
    const int attacks = countUnread(m_allReports, 1);
    const int defences = countUnread(m_allReports, 2);
    switch (kind) {
        case 0:
            return mails;
        case 1:
            return attacks;
        case 2:
            return defences;
        case -1:
            // The sum covers sides 1 and 2 only; a report with another side value is not counted.
            return mails + attacks + defences;
        default:
            return 0;
    }
}

std::string FriendInfoCtrl::getEmailTimeFormatDHM(int64_t time) {
    const int64_t d = engine::Clock::seconds() - time;
    // A time ahead of the local clock gives a negative difference and lands here too. Each limit
    // is the last second before the next unit: 59, 3599 and 86399.
    if (d <= 59) return CCLocalizedString("EmailCommonItem_6");
    if (d <= 3599) return ZurEvadi::stringWithFormat(CCLocalizedString("EmailCommonItem_5"), d / 60);
    if (d <= 86399) {
        return ZurEvadi::stringWithFormat(CCLocalizedString("EmailCommonItem_4"), d / 3600, (d % 3600) / 60);
    }
    const int64_t days = d / 86400;
    const int64_t hours = (d % 86400) / 3600;
    // For 93784 seconds: 1 day, 7384 / 3600 = 2 hours, and the remaining 184 seconds give 3
    // minutes.
    const int64_t minutes = (d - days * 86400 - hours * 3600) / 60;
    return ZurEvadi::stringWithFormat(CCLocalizedString("EmailCommonItem_3"), days, hours, minutes);
}

// ---- changing mail ----

void FriendInfoCtrl::setAllEmailRead(int kind) {
    // Changes only the local flags; nothing is sent to the server from here. A flag that is
    // already non-zero keeps its value.
    auto mark = [](MailMap& map, int side) {
        for (auto& entry : map) {
            if (side != 0 && entry.second.reportSide != side) continue;
            if (entry.second.readFlag == 0) entry.second.readFlag = 1;
        }
    };
    switch (kind) {
        case 0:
            mark(m_allMails, 0);
            break;
        case 1:
        // For reports the kind doubles as the side to match, 1 or 2.
        case 2:
            mark(m_allReports, kind);
            break;
        case -1:
            mark(m_allMails, 0);
            mark(m_allReports, 0);
            break;
        default:
            break;
    }
}

void FriendInfoCtrl::UpdateEmailReadFlag(int64_t id, bool report, int8_t value) {
    MailMap& map = report ? m_allReports : m_allMails;
    auto it = map.find(id);
    // An unknown id is ignored. Readers test only for non-zero, so a value of -1, stored as 255,
    // counts as read.
    if (it != map.end()) it->second.readFlag = static_cast<uint8_t>(value);
}

void FriendInfoCtrl::deleteEmail(int64_t id, bool report) {
    MailMap& map = report ? m_allReports : m_allMails;
    if (map.empty()) return;
    map.erase(id);
    // The body is kept in a separate map under the same id and has to be dropped separately.
    deleteEmailContent(id);
}

void FriendInfoCtrl::deleteEmailContent(int64_t id) {
    m_bodies.erase(id);
}

void FriendInfoCtrl::EmptyEmailList(bool report) {
    MailMap& map = report ? m_allReports : m_allMails;
    for (auto it = map.begin(); it != map.end();) {
        // Despite the name, mails that still have attachments to collect stay in the map. Taking
        // the iterator returned by erase keeps the loop valid.
        if (it->second.attachLeft <= 0)
            it = map.erase(it);
        else
            ++it;
    }
}

void FriendInfoCtrl::DeleteReadEmail(bool report) {
    MailMap& map = report ? m_allReports : m_allMails;
    for (auto it = map.begin(); it != map.end();) {
        // Stricter than EmptyEmailList: an entry goes only when it has been read and has no
        // attachments left.
        if (it->second.readFlag != 0 && it->second.attachLeft <= 0)
            it = map.erase(it);
        else
            ++it;
    }
}

// ---- mail handlers ----

void FriendInfoCtrl::do_MSG_RESP_EMAILINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp email info<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_EMAILINFO", data, length,
                          static_cast<int>(sizeof(MSG_RESP_EMAILINFO)));
    if (length < 0) return;
    const int claimed = readAt<int16_t>(data, 4);
    int total = readAt<int16_t>(data, 6);
    const int32_t filter = readAt<int32_t>(data, 8);
    if (total < 0) {
        engine::Log::print("FriendInfoCtrl::do_MSG_RESP_EMAILINFO() negative total %d read as 0", total);
        total = 0;
    }
    // The page count is fixed by the first page of a run, rounded up: a total of kMailsPerPage + 1
    // makes two pages. Later pages do not change it, so the end of the run stays put.
    if (m_mailPagesReceived == 0) {
        m_mailPageCount = total % kMailsPerPage != 0 ? total / kMailsPerPage + 1 : total / kMailsPerPage;
    }
    m_pageMails.clear();
    m_pageReports.clear();
    // Only an answer with filter -1 is stored and counted as a page. For any other the page maps
    // have already been emptied.
    if (filter != -1) return;
    m_mailTotal = total;

    const int room = (length - 12) / static_cast<int>(sizeof(MSG_RESP_EMAILINFO_TEMP));
    const int n = clampCount(std::min(claimed, room), MSG_RESP_EMAILINFO::kMaxEntries);
    if (n < claimed)
        engine::Log::print("FriendInfoCtrl::do_MSG_RESP_EMAILINFO() %d entries of %d read", n, claimed);
    for (int i = 0; i < n; ++i) {
        MSG_RESP_EMAILINFO_TEMP entry;
        std::memcpy(&entry, data + 12 + i * sizeof(MSG_RESP_EMAILINFO_TEMP), sizeof(entry));
        const int64_t id = entry.mailId;
        engine::Log::print("Emailinfo: Autoid: %lld, Type: %d, DateTime:%lld", static_cast<long long>(id),
                           static_cast<int>(entry.kind), static_cast<long long>(entry.sendTime));
        // Kind 6 is not kept. Kinds 1 and 7 are battle reports and the rest are mails; both go
        // into the full map and into the map of the current page.
        if (entry.kind == 6) continue;
        if (entry.kind == 1 || entry.kind == 7) {
            m_allReports[id] = entry;
            m_pageReports[id] = entry;
        } else {
            m_allMails[id] = entry;
            m_pageMails[id] = entry;
        }
    }
    if (m_mailTotal == 0) {
        // An empty mailbox has no pages to count, so it is complete with the first answer.
        m_mailLoaded = true;
    } else {
        ++m_mailPagesReceived;
        if (m_mailPagesReceived == m_mailPageCount) m_mailLoaded = true;
    }
}

void FriendInfoCtrl::do_MSG_RESP_READEMAIL(const unsigned char* data, int length) {
    engine::Log::print("-------->resp read email<------------");
    constexpr int kSlotsAt = 272;
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_READEMAIL", data, length, kSlotsAt);
    if (length < 0) return;
    const int64_t id = readAt<int64_t>(data, 4);
    const int claimed = readAt<int32_t>(data, 12);
    const int room = (length - kSlotsAt) / static_cast<int>(sizeof(MSG_RESP_READEMAIL_TEMP));
    const int n = clampCount(std::min(claimed, room), MSG_RESP_READEMAIL::kMaxSlots);
    // Compared with != so that a negative claim, kept as 0, is logged as well.
    if (n != claimed)
        engine::Log::print("FriendInfoCtrl::do_MSG_RESP_READEMAIL() %d slots of %d kept", n, claimed);
    MSG_RESP_READEMAIL body;
    body.mailId = id;
    body.attachCount = n;
    std::memcpy(body.text, data + 16, sizeof(body.text));
    // The text from the wire may fill its field, so the last byte is forced to a terminator.
    body.text[sizeof(body.text) - 1] = '\0';
    std::memcpy(body.slots, data + kSlotsAt, n * sizeof(MSG_RESP_READEMAIL_TEMP));
    // emplace does not overwrite an existing key, so the old body must go first. This also ends
    // the life of a pointer that getEmailContentById gave out for this id.
    m_bodies.erase(id);
    m_bodies.emplace(id, body);
}

void FriendInfoCtrl::do_MSG_RESP_EMAILGOODS(const unsigned char* data, int length) {
    engine::Log::print("-------->resp email goods<------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_EMAILGOODS", data, length,
                          static_cast<int>(sizeof(MSG_RESP_EMAILGOODS)));
    if (length < 0) return;
    MSG_RESP_EMAILGOODS taken;
    std::memcpy(&taken, data, sizeof(taken));
    const int64_t id = taken.mailId;
    const int slotId = taken.slotId;

    int kind = -1;
    auto mail = m_allMails.find(id);
    const bool found = mail != m_allMails.end();
    if (found) {
        // With nothing left to collect, EmptyEmailList and DeleteReadEmail may now drop this mail.
        mail->second.attachLeft = 0;
        kind = mail->second.kind;
    }
    const MSG_RESP_READEMAIL* body = getEmailContentById(id);
    // What was in the slots is known only from the body, so without a stored one no goods are
    // added locally. Kind 3 carries ships and kind 2 props; other kinds add nothing.
    if (body != nullptr && (kind == 2 || kind == 3)) {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        const int slots = clampCount(body->attachCount, MSG_RESP_READEMAIL::kMaxSlots);
        for (int i = 0; i < slots; ++i) {
            const MSG_RESP_READEMAIL_TEMP& slot = body->slots[i];
            // Slot id -1 means that all slots were taken; otherwise only the slot with that id is
            // credited and the loop ends after it.
            if (slotId != -1 && slot.slotId != slotId) continue;
            if (kind == 3) {
                hub->GetShipInfoCtrl()->AddShipNum(slot.itemId, slot.count);
            } else {
                // A prop id is the low 32 bits of the 64-bit item id: 0x100000005 becomes 5. Ships
                // use the full id.
                const int32_t propsId =
                    static_cast<int32_t>(static_cast<uint64_t>(slot.itemId) & 0xFFFFFFFFu);
                hub->GetPropsInfoCtrl()->AddPropsCount(propsId, slot.count, 0);
            }
            if (slotId != -1) break;
        }
    }
    // Sent last, so listeners find the ship and prop counts already updated. A mail that is not in
    // the list is not announced.
    if (found) PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(kAttachmentsTakenMsg, data, 16);
}

void FriendInfoCtrl::do_MSG_RESP_NEWEMAILNOTICE(const unsigned char* data, int length) {
    (void)data;
    (void)length;
    engine::Log::print("-------->resp new email notice<------------");
}

// ---- battle reports ----

MSG_RESP_FIGHTRESULT* FriendInfoCtrl::getEmailFightResultById(int64_t id) {
    auto it = m_fightResults.find(id);
    return it == m_fightResults.end() ? nullptr : &it->second;
}

MSG_RESP_SHIPTEAMDIE* FriendInfoCtrl::getShipTeamDieContentById(int64_t id) {
    auto it = m_shipTeamDie.find(id);
    return it == m_shipTeamDie.end() ? nullptr : &it->second;
}

void FriendInfoCtrl::do_MSG_RESP_FIGHTRESULT(const unsigned char* data, int length) {
    engine::Log::print("-------->resp do_MSG_RESP_FIGHTRESULT email <------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_FIGHTRESULT", data, length,
                          static_cast<int>(sizeof(MSG_RESP_FIGHTRESULT)));
    if (length < 0) return;
    const int64_t id = readAt<int64_t>(data, 3291);
    // Results are stored under this id, the key getEmailFightResultById looks up; one that carries
    // 0 is not kept.
    if (id == 0) return;
    MSG_RESP_FIGHTRESULT result;
    result.copyFrom(data, length);
    // A repeated result replaces the stored one, and a pointer to the old one is no longer valid.
    m_fightResults.erase(id);
    m_fightResults.emplace(id, result);
}

void FriendInfoCtrl::do_MSG_RESP_SHIPTEAMDIE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp do_MSG_RESP_SHIPTEAMDIE email <------------");
    length = RecordLength("FriendInfoCtrl::do_MSG_RESP_SHIPTEAMDIE", data, length, 16);
    if (length < 0) return;
    const int64_t id = readAt<int64_t>(data, 4);
    if (id == 0) return;
    const int claimed = readAt<int32_t>(data, 12);
    const int room = (length - 16) / static_cast<int>(sizeof(SHIPTEAMDIE_TEMP));
    // The clamp keeps the copy below inside both the received bytes and the fixed array of the
    // record.
    const int n = clampCount(std::min(claimed, room), MSG_RESP_SHIPTEAMDIE::kMaxEntries);
    if (n != claimed)
        engine::Log::print("FriendInfoCtrl::do_MSG_RESP_SHIPTEAMDIE() %d entries of %d kept", n, claimed);
    // Erasing first gives a newly built record, so slots beyond n hold their defaults and not
    // entries of an earlier report.
    m_shipTeamDie.erase(id);
    MSG_RESP_SHIPTEAMDIE& report = m_shipTeamDie[id];
    // The 12 bytes are the id and the count, with the entries following from byte 16. The copy
    // brings in the claimed count, so it must be overwritten with n afterwards.
    std::memcpy(reinterpret_cast<unsigned char*>(&report) + 4, data + 4, 12 + n * sizeof(SHIPTEAMDIE_TEMP));
    report.count = n;
}
