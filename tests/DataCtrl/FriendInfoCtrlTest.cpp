// The friends half of the friends and mail controller: friend-list pages and
// whole-list loads, friend requests, add-friend results, profiles and
// suggested players, and what clear keeps.
#include <gtest/gtest.h>

#include "FriendMailTestSupport.h"
#include "engine/Log.h"

using namespace mailtest;
using hubtest::post;

namespace {

class Friends : public FriendMailTest {
protected:
    // The pages of the friend-list requests queued since the last call.
    std::vector<int> takeFriendPages() {
        std::vector<int> pages;
        for (const auto& rec : takeSent()) {
            if (idOf(rec) == 1605) pages.push_back(i32Of(rec, 4));
        }
        return pages;
    }
};

TEST_F(Friends, PagesFillTheMapAndPostByListState) {
    post(friendPage(2, 2, 0, {11, 12}));
    EXPECT_EQ(posts->count(2617), 1);
    EXPECT_EQ(posts->count(2618), 0);
    post(friendPage(1, 3, 10, {13}));
    EXPECT_EQ(posts->count(2618), 1);
    EXPECT_EQ(friends->GetAllFriendCount(), 3);
    ASSERT_EQ(friends->GetFriendList().size(), 3u);
    EXPECT_STREQ(friends->GetFriendList().at(13).name, "friend13");
    EXPECT_TRUE(engine::Log::has("-------->resp friend list<------------friend Num:1"));

    // A page that claims more than its room, or a negative count.
    post(friendPage(40, 3, 0, {14, 15}));
    EXPECT_EQ(friends->GetFriendList().size(), 6u) << "9 of room read; the unset entries share guid 0";
    EXPECT_EQ(friends->GetFriendList().count(0), 1u);
    friends->GetFriendList().clear();
    post(friendPage(-3, 3, 0, {16}));
    EXPECT_TRUE(friends->GetFriendList().empty());

    // A cut page reads only whole entries.
    post(friendPage(3, 3, 0, {21, 22, 23}).cut(12 + 94 * 2 + 50));
    EXPECT_EQ(friends->GetFriendList().size(), 2u);
    EXPECT_EQ(friends->GetFriendList().count(23), 0u);

    friends->DelFriendByGuid(21);
    post(Rec(1604, 12).i64(4, 22));
    post(Rec(1604, 12).i64(4, 999));  // not a friend: nothing changes
    EXPECT_TRUE(friends->GetFriendList().empty());
}

TEST_F(Friends, LoadWithAnEmptyMapAsksTwentyPagesAndEndsWhenTheTotalIsIn) {
    friends->GetAllFriendList(true);
    std::vector<int> expect;
    for (int i = 0; i < 20; ++i) expect.push_back(i);
    EXPECT_EQ(takeFriendPages(), expect);
    EXPECT_TRUE(friends->isLoadingAllFriends());

    post(friendPage(5, 7, 0, {1, 2, 3, 4, 5}));
    EXPECT_EQ(friends->getExpectedFriendPages(), 2);
    EXPECT_EQ(posts->count(2619), 0);
    EXPECT_EQ(posts->count(2617), 0);
    post(friendPage(2, 7, 0, {6, 7}));
    EXPECT_EQ(posts->count(2619), 1);
    EXPECT_FALSE(friends->isLoadingAllFriends());

    // The late answers are single pages.
    post(friendPage(0, 7, 0, {}));
    post(friendPage(0, 7, 10, {}));
    EXPECT_EQ(posts->count(2617), 1);
    EXPECT_EQ(posts->count(2618), 1);
    EXPECT_EQ(posts->count(2619), 1);
    EXPECT_EQ(friends->GetFriendList().size(), 7u);

    // A full map asks for nothing.
    friends->GetAllFriendList(true);
    EXPECT_TRUE(takeFriendPages().empty());
    friends->GetAllFriendList(false);
    EXPECT_TRUE(takeFriendPages().empty());
}

TEST_F(Friends, PartialReloadResetsOnlyTheFriendListState) {
    post(friendPage(9, 12, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    post(friendRequest(500, "asker", 3, false));
    post(Rec(1624, 184).i64(4, 77).text(20, "someone"));
    post(mailPage(1, {{900, 0}}));
    friends->RequestAuthInfo();
    friends->RequestIntroduceFriends();
    takeSent();

    friends->GetAllFriendList(true);
    EXPECT_EQ(takeFriendPages(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(friends->GetFriendList().empty());
    EXPECT_EQ(friends->GetAllFriendCount(), 0);
    EXPECT_EQ(friends->getExpectedFriendPages(), 3);
    // What a reload of the list must not lose: requests are only fetched at login.
    EXPECT_EQ(friends->GetAllAuthInfo().size(), 1u);
    EXPECT_NE(friends->GetUserInfo(77), nullptr);
    EXPECT_TRUE(friends->bEmailGetData());
    EXPECT_EQ(friends->getEmailTotal(), 1);
    friends->RequestAuthInfo();
    friends->RequestIntroduceFriends();
    EXPECT_TRUE(takeSent().empty());

    post(friendPage(5, 12, 0, {1, 2, 3, 4, 5}));
    post(friendPage(5, 12, 0, {6, 7, 8, 9, 10}));
    EXPECT_EQ(posts->count(2619), 0);
    post(friendPage(2, 12, 0, {11, 12}));
    EXPECT_EQ(posts->count(2619), 1);
    EXPECT_EQ(posts->count(2617), 1) << "only the page before the reload";
    EXPECT_EQ(friends->GetFriendList().size(), 12u);
}

TEST_F(Friends, PartialReloadPageCounts) {
    struct Case {
        int total;
        int have;
        int pages;
    };
    // An exact multiple of five asks for one page more than it needs.
    const Case cases[] = {{3, 1, 1}, {4, 2, 1}, {5, 1, 2}, {9, 8, 2}, {10, 3, 3}, {300, 9, 20}};
    for (const Case& c : cases) {
        friends->clear();
        std::vector<int64_t> guids;
        for (int i = 0; i < c.have; ++i) guids.push_back(100 + i);
        post(friendPage(c.have, c.total, 0, guids));
        takeSent();
        friends->GetAllFriendList(true);
        EXPECT_EQ(static_cast<int>(takeFriendPages().size()), c.pages) << "total " << c.total;
    }
}

TEST_F(Friends, RepeatedRequestMovesToTheFrontAndPostsEachTime) {
    post(friendRequest(1, "alice", 10, false));
    post(friendRequest(2, "bob", 20, false));
    post(friendRequest(3, "carol", 30, false));
    EXPECT_EQ(posts->count(2660), 3);
    EXPECT_EQ(friends->GetAllAuthCount(), 1) << "a flag, not a count";

    post(friendRequest(1, "alice", 11, false));
    EXPECT_EQ(posts->count(2660), 5) << "removal and arrival";
    ASSERT_EQ(friends->GetAllAuthInfo().size(), 3u);
    const MSG_RESP_ADDFRIENDAUTH& front = friends->GetAllAuthInfo().front();
    const int64_t guid = front.guid;
    const int32_t level = front.level;
    EXPECT_EQ(guid, 1);
    EXPECT_EQ(level, 11);
    EXPECT_TRUE(engine::Log::has("-------->resp add friend auth<------------"));
    EXPECT_EQ(toastText(), "") << "no announce flag, no toast";

    friends->deleteAuthInfoByGuid(42);  // nothing to remove: nothing posted
    EXPECT_EQ(posts->count(2660), 5);
    friends->deleteAuthInfoByGuid(2);
    friends->deleteAuthInfoByGuid(3);
    friends->deleteAuthInfoByGuid(1);
    EXPECT_EQ(posts->count(2660), 8);
    EXPECT_EQ(friends->GetAllAuthCount(), 0);

    post(friendRequest(9, "x", 1, false).cut(60));  // short: dropped
    EXPECT_TRUE(friends->GetAllAuthInfo().empty());
    EXPECT_TRUE(
        engine::Log::has("FriendInfoCtrl::do_MSG_RESP_ADDFRIENDAUTH() short record, length 60, need 73"));
}

TEST_F(Friends, AnnouncedRequestToastsTheNameBoundedByItsField) {
    post(friendRequest(5, "dora", 4, true));
    EXPECT_EQ(toastText(), "dora wants to be your friend");

    // A name that fills its 32 bytes with no terminator stops at the field.
    Rec full = friendRequest(6, "", 4, true);
    std::memset(full.b.data() + 24, 'N', 32);
    full.i64(56, 0x4141414141414141LL);
    post(full);
    EXPECT_EQ(toastText(), std::string(32, 'N') + " wants to be your friend");

    // A string file whose format does not fit its argument is shown unformatted.
    useStrings("bad");
    post(friendRequest(7, "eve", 4, true));
    EXPECT_EQ(toastText(), "%s wants %d friends");
}

TEST_F(Friends, AcceptedRequestToastsTheNameWithinTheRecord) {
    post(Rec(1621, 52).text(20, "frank"));
    EXPECT_EQ(toastText(), "frank is now your friend");
    EXPECT_TRUE(engine::Log::has("-------->resp add friend pass auth<------------"));

    // A name running to the end of the record with no terminator.
    Rec cut(1621, 26);
    std::memset(cut.b.data() + 20, 'z', 6);
    post(cut);
    EXPECT_EQ(toastText(), "zzzzzz is now your friend");
}

TEST_F(Friends, AddFriendResultsMapToTheirTexts) {
    const char* const texts[] = {"Request sent",
                                 "Already friends",
                                 "Player not found",
                                 "Your friend list is full",
                                 "Their friend list is full",
                                 "You cannot add yourself",
                                 "Request already sent",
                                 "Player refuses requests",
                                 "Too many requests today"};
    for (int result = 0; result < 9; ++result) {
        post(Rec(1602, 8).i32(4, result));
        EXPECT_EQ(toastText(), texts[result]) << result;
    }
    Alert::releaseInstance();
    for (int result : {-1, 9, 100}) {
        post(Rec(1602, 8).i32(4, result));
        EXPECT_FALSE(Alert::hasInstance()) << result;
    }
    EXPECT_TRUE(engine::Log::has("FriendInfoCtrl::do_MSG_RESP_ADDFRIEND() unknown result 9"));
}

TEST_F(Friends, ProfilesAndFriendInfoReplaceOlderCopies) {
    post(Rec(1616, 44).i64(4, 31).i32(36, 1));
    post(Rec(1624, 184).i64(4, 31).text(20, "old"));
    post(Rec(1624, 184).i64(4, 31).text(20, "new").i64(120, 8));
    ASSERT_NE(friends->GetFriendInfo(31), nullptr);
    EXPECT_EQ(friends->GetFriendInfo(31)->fighting, 1);
    ASSERT_NE(friends->GetUserInfo(31), nullptr);
    EXPECT_STREQ(friends->GetUserInfo(31)->name, "new");
    const int64_t alliance = friends->GetUserInfo(31)->allianceId;
    EXPECT_EQ(alliance, 8);
    EXPECT_EQ(friends->GetUserInfo(32), nullptr);

    post(Rec(1624, 184).i64(4, 40).cut(100));  // short: not kept
    EXPECT_EQ(friends->GetUserInfo(40), nullptr);

    // clear drops profiles but keeps friend infos; ClearFriendUserInfo drops both.
    friends->clear();
    EXPECT_EQ(friends->GetUserInfo(31), nullptr);
    EXPECT_NE(friends->GetFriendInfo(31), nullptr);
    friends->ClearFriendUserInfo();
    EXPECT_EQ(friends->GetFriendInfo(31), nullptr);
}

TEST_F(Friends, FriendLevelIsKeptWholeFromItsRecord) {
    Rec level(1618, 908);
    level.i32(100, 0x01020304).u8(907, 9);
    post(level);
    EXPECT_EQ(std::memcmp(&friends->getFriendLevelInfo(), level.b.data(), 908), 0);
    post(Rec(1618, 908).cut(500));
    EXPECT_EQ(friends->getFriendLevelInfo().carried[903], 9) << "a short record changes nothing";
}

TEST_F(Friends, SuggestionsFollowOnlyTheSuggestionKind) {
    auto suggest = [](int claimed, const std::vector<int64_t>& guids) {
        Rec r(1630, 8 + guids.size() * 52);
        r.i32(4, claimed);
        for (size_t i = 0; i < guids.size(); ++i) r.text(8 + i * 52, "sug").i64(8 + i * 52 + 44, guids[i]);
        return r;
    };
    EXPECT_EQ(friends->GetSearchPlayerInfoType(), 1);
    post(suggest(3, {1, 2, 3}));
    ASSERT_EQ(friends->GetFriendIntroduceInfo().size(), 3u);

    friends->SetSearchPlayerInfoType(0);
    post(suggest(1, {9}));
    EXPECT_EQ(friends->GetFriendIntroduceInfo().size(), 3u) << "search results are the search page's";

    friends->SetSearchPlayerInfoType(1);
    post(suggest(50, {4, 5}));  // claims more than it holds
    ASSERT_EQ(friends->GetFriendIntroduceInfo().size(), 2u);
    const int64_t first = friends->GetFriendIntroduceInfo()[0].guid;
    EXPECT_EQ(first, 4);

    friends->DeleteFriendIntroduceByGuid(77);
    friends->DeleteFriendIntroduceByGuid(4);
    ASSERT_EQ(friends->GetFriendIntroduceInfo().size(), 1u);
    friends->clear();
    EXPECT_EQ(friends->GetFriendIntroduceInfo().size(), 1u) << "clear keeps the suggestions";
}

TEST_F(Friends, RequestsAreSentOnceUntilClear) {
    friends->RequestAuthInfo();
    friends->RequestAuthInfo();
    friends->RequestIntroduceFriends();
    friends->RequestIntroduceFriends();
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(idOf(sent[0]), 1632);
    EXPECT_EQ(idOf(sent[1]), 1633);
    friends->clear();
    friends->RequestAuthInfo();
    friends->RequestIntroduceFriends();
    EXPECT_EQ(takeSent().size(), 2u);
}

TEST_F(Friends, ClearResetsTheLoginStateAndKeepsTheMailStores) {
    post(friendPage(1, 1, 0, {5}));
    post(friendRequest(5, "a", 1, false));
    post(mailPage(2, {{70, 0}, {71, 1, 0, 1}}));
    post(mailBody(70, 0, {}));
    friends->GetAllFriendList(true);
    friends->SetSearchPlayerInfoType(0);
    friends->clear();

    EXPECT_TRUE(friends->GetFriendList().empty());
    EXPECT_TRUE(friends->GetAllAuthInfo().empty());
    EXPECT_EQ(friends->GetAllFriendCount(), 0);
    EXPECT_FALSE(friends->isLoadingAllFriends());
    EXPECT_EQ(friends->GetSearchPlayerInfoType(), 1);
    EXPECT_EQ(friends->getEmailPageCount(), -1);
    EXPECT_EQ(friends->getEmailPagesReceived(), 0);
    EXPECT_FALSE(friends->bEmailGetData());
    EXPECT_TRUE(friends->GetOneEmailList().empty());
    EXPECT_TRUE(friends->GetOneReport().empty());
    EXPECT_EQ(friends->GetAllEmailList().size(), 1u);
    EXPECT_EQ(friends->GetAllReport().size(), 1u);
    EXPECT_NE(friends->getEmailContentById(70), nullptr);
}

TEST_F(Friends, RegistersItsIdsInOrder) {
    const std::vector<int> ids = {1616, 1618, 1606, 1602, 1619, 1621, 1604, 1614,
                                  1612, 1622, 1609, 1624, 1415, 1966, 1630};
    EXPECT_EQ(friends->getMsgIds(), ids);
}

}  // namespace
