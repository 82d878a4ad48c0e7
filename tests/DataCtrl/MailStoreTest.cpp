// The mail half of the friends and mail controller: list paging and its load
// loop, unread counts by kind, bodies, attachments, read flags, deleting and
// the age text.
#include <gtest/gtest.h>

#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "FriendMailTestSupport.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using namespace mailtest;
using hubtest::post;

namespace {

// The tests feed records in through post(), then check three things: the stores behind the
// getters, the notices counted by posts, and the requests the controller sent in return.
class MailStore : public FriendMailTest {
protected:
    struct Sent {
        int page;
        int kind;
        int filter2;
        // Lets EXPECT_EQ compare whole vectors of requests, so number and order are checked too.
        bool operator==(const Sent& o) const {
            return page == o.page && kind == o.kind && filter2 == o.filter2;
        }
    };
    // Keeps the page requests (1608) and drops the rest. Reading takes the sent records away, so
    // each call returns only what was sent since the last one.
    std::vector<Sent> takeMailRequests() {
        std::vector<Sent> out;
        for (const auto& rec : takeSent()) {
            if (idOf(rec) != 1608) continue;
            // The casts keep a byte of 0xFF at 255; where char is signed it would otherwise
            // compare as -1.
            out.push_back(
                {i32Of(rec, 4), static_cast<unsigned char>(rec[8]), static_cast<unsigned char>(rec[9])});
        }
        return out;
    }
};

TEST_F(MailStore, PageCountComesFromTheFirstPageTotal) {
    struct Case {
        int total;
        int pages;
    };
    // A page holds nine mails and the count rounds up: 18 gives two pages, 19 gives three. With at
    // most one page, the first answer already completes the data, even for a total of 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{9, 1}, Case{18, 2}, Case{19, 3}}) {
        // Without the clear the next record would not count as a first page, and the total is
        // taken from that one.
        friends->clear();
        post(mailPage(c.total, {}));
        EXPECT_EQ(friends->getEmailPageCount(), c.pages) << c.total;
        EXPECT_EQ(friends->bEmailGetData(), c.pages <= 1) << c.total;
    }
}

TEST_F(MailStore, LoadLoopFetchesEveryPageThenAnswersTheCounts) {
    // Asking for the unread count drives the loading: while pages are outstanding the call answers
    // 0 and requests the next page.
    EXPECT_EQ(friends->getNoReadEmailNum(-1), 0);
    EXPECT_EQ(takeMailRequests(), (std::vector<Sent>{{0, 255, 255}}));
    EXPECT_TRUE(friends->isEmailLoading());

    std::vector<Mail> first;
    for (int i = 0; i < 9; ++i) first.push_back({100 + i, 0});
    // Eleven mails need two pages, so these nine leave the data incomplete and the next count asks
    // for page 1.
    post(mailPage(11, first));
    EXPECT_EQ(posts->count(2606), 1);
    EXPECT_FALSE(friends->bEmailGetData());
    EXPECT_EQ(friends->getNoReadEmailNum(-1), 0);
    EXPECT_EQ(takeMailRequests(), (std::vector<Sent>{{1, 255, 255}}));

    // Kinds 1 and 7 both go to the reports. The unread total of 11 is the nine mails of the first
    // page plus these two.
    post(mailPage(11, {{200, 1, 0, 1}, {201, 7, 0, 2}}));
    EXPECT_EQ(posts->count(2606), 2);
    EXPECT_TRUE(friends->bEmailGetData());
    EXPECT_EQ(friends->getNoReadEmailNum(-1), 11);
    EXPECT_TRUE(takeMailRequests().empty());
    // The page maps are refilled by each page, so the nine mails of page 0 are gone from them,
    // though they still count in the full lists.
    EXPECT_EQ(friends->GetOneReport().size(), 2u) << "the page maps hold the last page";
    EXPECT_TRUE(friends->GetOneEmailList().empty());
    friends->requestNextPage();
    EXPECT_TRUE(takeMailRequests().empty()) << "every page is in";

    // A new-mail notice: the HUD clears and the loop starts afresh.
    post(Rec(1622, 4));
    EXPECT_TRUE(engine::Log::has("-------->resp new email notice<------------"));
    // The data must be emptied before the count is asked again; with every page in, the count
    // would be answered from the old lists.
    friends->ClearEmailData();
    EXPECT_EQ(friends->getNoReadEmailNum(-1), 0);
    EXPECT_EQ(takeMailRequests(), (std::vector<Sent>{{0, 255, 255}}));
}

TEST_F(MailStore, EntriesSortByKindAndAFilteredPageStoresNothing) {
    friends->RequestEmailPage(3);
    EXPECT_EQ(takeMailRequests(), (std::vector<Sent>{{0, 3, 255}}));
    // Kinds 0 and 3 land among the mails and kind 7 among the reports, which leaves two mails out
    // of four entries.
    post(mailPage(4, {{1, 0}, {2, 6}, {3, 7}, {4, 3}}));
    EXPECT_EQ(friends->GetAllEmailList().size(), 2u);
    EXPECT_EQ(friends->GetAllEmailList().count(2), 0u) << "kind 6 is not kept";
    EXPECT_EQ(friends->GetAllReport().count(3), 1u);
    EXPECT_TRUE(engine::Log::has("Emailinfo: Autoid: 3, Type: 7, DateTime:0"));

    const int received = friends->getEmailPagesReceived();
    // The third argument marks the page as filtered. It empties the page map and posts, but the
    // full lists, the page counter and the total of 4 stay as they were.
    post(mailPage(9, {{50, 0}}, 2));
    EXPECT_EQ(posts->count(2606), 2) << "a filtered page still posts";
    EXPECT_TRUE(friends->GetOneEmailList().empty());
    EXPECT_EQ(friends->GetAllEmailList().count(50), 0u);
    EXPECT_EQ(friends->getEmailPagesReceived(), received);
    EXPECT_EQ(friends->getEmailTotal(), 4);
}

TEST_F(MailStore, EntryCountIsBoundedByTheRecordAndThePage) {
    // Claims 9, holds 2 whole entries and part of a third.
    Rec cut = mailPage(3, {{1, 0}, {2, 0}, {3, 0}}, -1, 9).cut(12 + 322 * 2 + 100);
    // The cut leaves the 12-byte head, two entries of 322 bytes and 100 bytes of a third, which is
    // dropped because it is not whole.
    post(cut);
    EXPECT_EQ(friends->GetAllEmailList().size(), 2u);
    EXPECT_TRUE(engine::Log::has("FriendInfoCtrl::do_MSG_RESP_EMAILINFO() 2 entries of 9 read"));

    // Holds 12 entries: a page keeps 9.
    friends->ClearEmailData();
    std::vector<Mail> many;
    for (int i = 0; i < 12; ++i) many.push_back({300 + i, 0});
    post(mailPage(12, many));
    EXPECT_EQ(friends->GetAllEmailList().size(), 9u);

    post(Rec(1609, 12).cut(10));  // no room for the head fields
    EXPECT_TRUE(engine::Log::has("FriendInfoCtrl::do_MSG_RESP_EMAILINFO() short record, length 10, need 12"));
}

TEST_F(MailStore, UnreadCountsByKind) {
    post(mailPage(
        7, {{1, 0, 0}, {2, 2, 1}, {3, 0, 0}, {10, 1, 0, 1}, {11, 1, 1, 1}, {12, 7, 0, 2}, {13, 1, 0, 2}}));
    ASSERT_TRUE(friends->bEmailGetData());
    struct Case {
        int kind;
        int count;
    };
    // 0 counts the mails, while 1 and 2 count the reports by their fourth field, not by their
    // kind: entry 12 has kind 7 and counts under 2. -1 adds them all, 2 + 1 + 2 = 5, and other
    // values give 0.
    for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{2, 2}, Case{-1, 5}, Case{3, 0}, Case{-2, 0}}) {
        EXPECT_EQ(friends->getNoReadEmailNum(c.kind), c.count) << c.kind;
    }
    // Marks reports 12 and 13, so 5 - 2 = 3 remain.
    friends->setAllEmailRead(2);
    EXPECT_EQ(friends->getNoReadEmailNum(-1), 3);
    friends->UpdateEmailReadFlag(1, false, 1);
    // The false flag looks only among the mails, so report 10 stays unread and the count for 1
    // does not change.
    friends->UpdateEmailReadFlag(10, false, 1);  // a report, looked for among the mails
    EXPECT_EQ(friends->getNoReadEmailNum(0), 1);
    EXPECT_EQ(friends->getNoReadEmailNum(1), 1);
    friends->setAllEmailRead(-1);
    EXPECT_EQ(friends->getNoReadEmailNum(-1), 0);
}

TEST_F(MailStore, PageIndexReadsTheNthMailOrAsksForItsPage) {
    std::vector<Mail> mails;
    for (int i = 0; i < 9; ++i) mails.push_back({static_cast<int64_t>(i + 1), 0});
    post(mailPage(12, mails));
    post(mailPage(12, {{10, 0}, {20, 1}}));
    // Drops whatever the two pages caused to be sent, so the final check sees only the requests
    // made by the lookups.
    takeSent();

    MSG_RESP_EMAILINFO_TEMP out;
    // Page 1, index 0 is position 9 * 1 + 0 = 9 in the mail list, the tenth mail. Report 20 is in
    // its own list and does not shift it.
    ASSERT_EQ(friends->GetEmailByPageIndex(1, 0, true, out), 1);
    const int64_t id = out.mailId;
    EXPECT_EQ(id, 10);
    // Position 10 is past the end. The third argument decides whether a miss sends a request:
    // false stays silent, true asks for the page.
    EXPECT_EQ(friends->GetEmailByPageIndex(1, 1, false, out), 0);
    EXPECT_TRUE(takeMailRequests().empty());
    EXPECT_EQ(friends->GetEmailByPageIndex(1, 1, true, out), 0);
    EXPECT_EQ(friends->GetEmailByPageIndex(-1, 0, false, out), 0);
    ASSERT_EQ(friends->GetBattleByPageIndex(0, 0, true, out), 1);
    EXPECT_EQ(friends->GetBattleByPageIndex(0, 1, true, out), 0);
    // The missing mail asks for page 1 with both filter bytes at 255; the missing battle report
    // asks for page 0 of kind 1.
    EXPECT_EQ(takeMailRequests(), (std::vector<Sent>{{1, 255, 255}, {0, 1, 255}}));
}

TEST_F(MailStore, BodiesKeepAtMostTenSlotsAndNoneForANegativeCount) {
    std::vector<Slot> slots;
    for (int i = 0; i < 10; ++i) slots.push_back({1000 + i, 1, i});
    // The body claims fourteen slots, and ten is the most that is kept.
    post(mailBody(5, 14, slots));
    ASSERT_NE(friends->getEmailContentById(5), nullptr);
    EXPECT_EQ(friends->getEmailContentById(5)->attachCount, 10);
    EXPECT_STREQ(friends->getEmailContentById(5)->text, "hello");

    // Ten slots are present, but the negative count wins and none is kept.
    post(mailBody(6, -2, slots));
    EXPECT_EQ(friends->getEmailContentById(6)->attachCount, 0);

    // A cut body keeps only the slots it holds; its text stays terminated.
    Rec cut = mailBody(7, 10, slots);
    // Fills all 256 bytes of the text and leaves no terminator. The length of 255 below shows that
    // the last byte is set to zero on storing.
    std::memset(cut.b.data() + 16, 'T', 256);
    // 272 bytes of head and text, three slots of 16 bytes, and 5 bytes of a fourth that is not
    // kept.
    post(cut.cut(272 + 16 * 3 + 5));
    ASSERT_NE(friends->getEmailContentById(7), nullptr);
    EXPECT_EQ(friends->getEmailContentById(7)->attachCount, 3);
    EXPECT_EQ(std::string(friends->getEmailContentById(7)->text).size(), 255u);

    // A second body for the same mail replaces the first, both text and slots.
    post(mailBody(5, 1, {{77, 2, 0}}, "again"));
    EXPECT_STREQ(friends->getEmailContentById(5)->text, "again");
    EXPECT_EQ(friends->getEmailContentById(5)->attachCount, 1);

    friends->deleteEmailContent(5);
    EXPECT_EQ(friends->getEmailContentById(5), nullptr);
}

TEST_F(MailStore, TakingShipsAddsEachSlotsOwnModelAndPostsTheHead) {
    post(mailPage(1, {{40, 3, 0, 0, 2}}));
    // Each slot is an id, a number and a slot id: four of model 501 in slot 7, six of 502 in slot
    // 8 and one of 501 in slot 9.
    post(mailBody(40, 3, {{501, 4, 7}, {502, 6, 8}, {501, 1, 9}}));
    auto& stock = hub->GetShipInfoCtrl()->GetShipArrageInfo();
    stock["501"] = MSG_SHIPTEAM_NUM(501, 10);

    post(goodsTaken(40, 8));  // one slot: its model, not its slot id
    EXPECT_EQ(stock.count("8"), 0u);
    ASSERT_EQ(stock.count("502"), 1u);
    const int32_t added = stock.at("502").shipCount;
    EXPECT_EQ(added, 6);
    // Taking a single slot already sets the remaining attachments from 2 to 0.
    EXPECT_EQ(friends->GetAllEmailList().at(40).attachLeft, 0);
    ASSERT_EQ(posts->count(2655), 1);
    const Rec head = goodsTaken(40, 8);
    EXPECT_EQ(posts->last[2655], std::vector<char>(head.b.begin(), head.b.end()));

    post(goodsTaken(40, -1));  // every slot
    const int32_t total501 = stock.at("501").shipCount;
    const int32_t total502 = stock.at("502").shipCount;
    // Both slots of 501 are added to the starting stock, 10 + 4 + 1 = 15, and 502 gets its six on
    // top of the six from before.
    EXPECT_EQ(total501, 15);
    EXPECT_EQ(total502, 12);
    EXPECT_EQ(posts->count(2655), 2);
}

TEST_F(MailStore, TakingItemsAddsToTheBagByTheLowBitsOfTheId) {
    post(mailPage(1, {{41, 2, 0, 0, 1}}));
    // The low 32 bits are 3001 and that is the item added; the 5 in the upper half is ignored.
    const int64_t highBits = (int64_t{5} << 32) | 3001;
    post(mailBody(41, 2, {{highBits, 3, 1}, {3002, 2, 2}}));
    PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
    const int before = props->getPropsCount(3001);
    post(goodsTaken(41, -1));
    EXPECT_EQ(props->getPropsCount(3001), before + 3);
    EXPECT_EQ(props->getPropsCount(3002), 2);
    EXPECT_EQ(posts->count(2655), 1);
}

TEST_F(MailStore, TakingWithoutABodyOrOfAnUnknownMailAddsNothing) {
    // Ships are added only when both parts are known: the kind from the list and the slots from
    // the body. The cases below take one of them away in turn.
    post(mailPage(2, {{42, 3, 0, 0, 1}, {43, 0}}));
    auto& stock = hub->GetShipInfoCtrl()->GetShipArrageInfo();
    post(goodsTaken(42, -1));  // body never opened
    EXPECT_TRUE(stock.empty());
    EXPECT_EQ(posts->count(2655), 1);

    post(mailBody(43, 1, {{601, 5, 1}}));
    post(goodsTaken(43, -1));  // an ordinary kind: nothing to add, still posted
    EXPECT_TRUE(stock.empty());
    EXPECT_EQ(posts->count(2655), 2);

    post(mailBody(99, 1, {{601, 5, 1}}));
    post(goodsTaken(99, -1));  // not in the list: no kind, nothing posted
    EXPECT_TRUE(stock.empty());
    EXPECT_EQ(posts->count(2655), 2);

    // Mail 42 is in the list and would post, so the unchanged count shows that the short record is
    // ignored.
    post(goodsTaken(42, -1).cut(12));
    EXPECT_EQ(posts->count(2655), 2);
}

TEST_F(MailStore, DeletingAndEmptying) {
    // After the id and kind come the read flag, the report group and the attachments left. Mail 3
    // is read but still has two attachments, and report 5 is unread.
    post(mailPage(5, {{1, 0, 1, 0, 0}, {2, 0, 0, 0, 0}, {3, 2, 1, 0, 2}, {4, 1, 1, 1, 0}, {5, 1, 0, 2, 0}}));
    post(mailBody(1, 0, {}));
    friends->deleteEmail(1, false);
    EXPECT_EQ(friends->GetAllEmailList().count(1), 0u);
    EXPECT_EQ(friends->getEmailContentById(1), nullptr);

    // With true it works on the reports: 4 is read and goes, 5 stays. The mails are not touched.
    friends->DeleteReadEmail(true);
    EXPECT_EQ(friends->GetAllReport().size(), 1u);
    // Unread mail 2 goes as well, since emptying looks at the attachments and not at the read
    // flag.
    friends->EmptyEmailList(false);
    ASSERT_EQ(friends->GetAllEmailList().size(), 1u) << "only the mail with attachments stays";
    EXPECT_EQ(friends->GetAllEmailList().count(3), 1u);

    // Deleting from an empty map leaves the body alone.
    friends->GetAllReport().clear();
    post(mailBody(5, 0, {}));
    // With no reports in the map the call ends before it reaches the bodies.
    friends->deleteEmail(5, true);
    EXPECT_NE(friends->getEmailContentById(5), nullptr);
}

TEST_F(MailStore, AgeText) {
    // A clock that moves only by hand keeps ages such as 59 and 3599 from slipping over their
    // limit during the test.
    engine::Clock::useManual();
    const int64_t now = engine::Clock::seconds();
    struct Case {
        int64_t age;
        const char* text;
    };
    // Units are cut, not rounded: 3599 seconds are 59 minutes, and 90061 seconds are 1 d 1 h 1 min
    // with the last second dropped. A time in the future reads as the smallest age.
    const Case cases[] = {{0, "just now"},
                          {59, "just now"},
                          {60, "1 min ago"},
                          {3599, "59 min ago"},
                          {3600, "1 h 0 min ago"},
                          {86399, "23 h 59 min ago"},
                          {86400 + 3600 + 60 + 1, "1 d 1 h 1 min ago"},
                          {-30, "just now"}};
    for (const Case& c : cases) EXPECT_EQ(friends->getEmailTimeFormatDHM(now - c.age), c.text) << c.age;

    useStrings("bad");
    // The pattern comes back as it stands, since formatting a number through %s would be
    // undefined.
    EXPECT_EQ(friends->getEmailTimeFormatDHM(now - 120), "%s min ago");
}

TEST_F(MailStore, ClearEmailDataEmptiesTheStoresButKeepsThePageCount) {
    post(mailPage(20, {{1, 0}, {2, 1}}));
    post(mailBody(1, 0, {}));
    // This one empties only the page maps and the received counter; mail 1 stays in the full list.
    friends->ClearEmailDataEX();
    EXPECT_TRUE(friends->GetOneEmailList().empty());
    EXPECT_EQ(friends->getEmailPagesReceived(), 0);
    EXPECT_EQ(friends->GetAllEmailList().size(), 1u);

    friends->ClearEmailData();
    EXPECT_TRUE(friends->GetAllEmailList().empty());
    EXPECT_TRUE(friends->GetAllReport().empty());
    EXPECT_EQ(friends->getEmailContentById(1), nullptr);
    EXPECT_EQ(friends->getEmailTotal(), 0);
    // Twenty mails made three pages, and that number outlives the total, which is back at 0.
    EXPECT_EQ(friends->getEmailPageCount(), 3);
    EXPECT_FALSE(friends->isEmailLoading());
}

}  // namespace
