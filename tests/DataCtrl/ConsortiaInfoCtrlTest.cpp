// The alliance controller: the own-alliance record and the pirate-fight
// notice, members and jobs, membership changes written into the role record,
// upgrades priced from the alliance table, lists and kept records, the
// operations the requests run, and records too short to read.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "DataCtrl/ConsortiaTestFixture.h"
#include "engine/Clock.h"

namespace allytest {
namespace {

constexpr int64_t kAlliance = 77;

// Builds the own-alliance record 1557. Tests rely on wealth 500 at 616, a member count of 3 at 624
// and level 1 at 627. An alliance id of -1 means no alliance, and a pirate galaxy of -1, the
// default, means no fight is running. The fight's member is 42, named Rook.
Rec myself(int64_t allianceId, int64_t pirateGalaxy = -1) {
    Rec r(1557, 711);
    r.i64(4, allianceId).text(28, "Vanguard").i32(616, 500).u8(624, 3).u8(627, 1).i64(673, pirateGalaxy);
    r.i64(681, 42).text(641, "Rook").u8(697, 4);
    return r;
}

// A marker outside the values under test. It cannot be a plain -1, because members() must also be
// able to write negative counts such as -3 into the record unchanged.
constexpr int kAsGiven = INT32_MIN;  // the count says how many entries are given

// Builds a 1559 record from pairs of guid and job. Entries are 65 bytes from offset 8, with the
// name first, the guid at 48 and the job at 58. The buffer is sized by the entries given, while
// the count may claim something else.
Rec members(const std::vector<std::pair<int64_t, int>>& entries, int count = kAsGiven) {
    Rec r(1559, 8 + entries.size() * 65);
    r.i32(4, count == kAsGiven ? static_cast<int>(entries.size()) : count);
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = 8 + i * 65;
        r.text(at, ("m" + std::to_string(entries[i].first)).c_str()).i64(at + 48, entries[i].first);
        r.u8(at + 58, entries[i].second);
    }
    return r;
}

class ConsortiaTest : public AllyTest {
protected:
    // The hub's role record repeats the alliance id, job and store capacity. Many tests read both
    // sides, because a change has to reach the controller and this record together.
    MSG_ROLE_INFO* role() { return hub->getPlayerRoleInfo(); }
};

TEST_F(ConsortiaTest, FirstPirateFightInTheOwnRecordIsAnnouncedOnce) {
    // The first own record with a running fight makes the controller post a 1670 notice of its
    // own, filled from the fields of that record. The same notice then passes through the chat,
    // which the checks further down follow.
    post(myself(kAlliance, 5));
    ASSERT_EQ(posts->count(1670), 1);
    const std::vector<char>& notice = posts->last[1670];
    ASSERT_EQ(notice.size(), 52u);
    MSG_RESP_PIRATEFIGHTBRO bro;
    // The notice is a byte buffer without a guaranteed alignment for the struct, so it is copied
    // into one. The size was asserted just before, which keeps the copy inside the buffer.
    std::memcpy(&bro, notice.data(), sizeof(bro));
    // The unary plus turns a field into a plain value before EXPECT_EQ takes it by reference;
    // fields in these records can lie at unaligned offsets. It also promotes byte fields to int,
    // so a failure prints a number and not a character.
    EXPECT_EQ(+bro.head.usSize, 52);
    EXPECT_EQ(+bro.head.usType, 1670);
    EXPECT_EQ(+bro.consortiaId, kAlliance);
    EXPECT_EQ(+bro.memberGuid, 42);
    EXPECT_EQ(str(bro.memberName), "Rook");
    EXPECT_TRUE(alliance->ShowBattleIcon());
    // The notice is now spent. Until it is armed again, further own records about a fight neither
    // post 1670 nor add a chat line.
    EXPECT_FALSE(alliance->isPirateNoticeArmed());
    EXPECT_EQ(alliance->GetConsortiaId(), kAlliance);
    EXPECT_EQ(+role()->consortiaId, kAlliance);
    EXPECT_EQ(str(alliance->GetConsortiaMyself()->name), "Vanguard");

    // The re-posted notice became an alliance chat line.
    ASSERT_EQ(chat->getSpecifyMsgCount(2), 1);
    const MSG_CHAT_MESSAGE& line = chat->getMsgList(2).at(0).msg;
    EXPECT_EQ(+line.linkKind, 1014);
    EXPECT_EQ(+line.senderQelId, kAlliance);
    EXPECT_EQ(+line.senderGuid, 42);
    EXPECT_EQ(str(line.senderName), "Rook");

    post(myself(kAlliance, 5));
    EXPECT_EQ(posts->count(1670), 1);
    EXPECT_TRUE(alliance->ShowBattleIcon());
    EXPECT_EQ(chat->getSpecifyMsgCount(2), 1);

    // Once the notice is spent, only a fight's end clears the icon.
    alliance->SetShowBattleIcon(false);
    // The icon was switched off by hand while the fight goes on. With the notice spent, the own
    // record does not switch it back on.
    post(myself(kAlliance, 5));
    EXPECT_FALSE(alliance->ShowBattleIcon());
    alliance->SetShowBattleIcon(true);
    // A galaxy of -1 reports the end of the fight and clears the icon even though the notice is
    // spent.
    post(myself(kAlliance, -1));
    EXPECT_FALSE(alliance->ShowBattleIcon());

    // A reset arms it again.
    alliance->clear();
    post(myself(kAlliance, 5));
    EXPECT_EQ(posts->count(1670), 2);
}

TEST_F(ConsortiaTest, OwnRecordWithoutAllianceClearsTheIconAndPostsNothing) {
    // Starts the role record at a value other than -1, so the check below shows that the id was
    // really written there.
    role()->consortiaId = 5;
    alliance->SetShowBattleIcon(true);
    // The record names a fight in galaxy 8 but no alliance. The missing alliance wins: the icon
    // goes off, nothing is announced, and the notice stays armed for a later alliance. 2600 is
    // still posted.
    post(myself(-1, 8));
    EXPECT_FALSE(alliance->ShowBattleIcon());
    EXPECT_EQ(posts->count(1670), 0);
    EXPECT_EQ(chat->getMsgTotalCount(), 0);
    EXPECT_EQ(alliance->GetConsortiaId(), -1);
    EXPECT_EQ(+role()->consortiaId, -1);
    EXPECT_EQ(posts->count(2600), 1);
    EXPECT_TRUE(alliance->isPirateNoticeArmed());
}

TEST_F(ConsortiaTest, RunningUpgradeInTheOwnRecordStartsTheCountdownClock) {
    engine::Clock::set(1800000000, 250000);
    Rec r = myself(kAlliance);
    // Offset 634 holds the seconds an upgrade still needs. The record brings a remaining time but
    // no start, so the controller keeps the clock's seconds and microseconds at the moment of
    // arrival.
    r.i32(634, 3600);
    post(r);
    EXPECT_EQ(alliance->getUpgradeStartTime().sec, 1800000000);
    EXPECT_EQ(alliance->getUpgradeStartTime().usec, 250000);
    engine::Clock::set(1800000100, 0);
    post(myself(kAlliance));  // no upgrade: the start time stays
    EXPECT_EQ(alliance->getUpgradeStartTime().sec, 1800000000);
}

TEST_F(ConsortiaTest, MemberPagesAccumulateAndTheCountFollowsTheMap) {
    post(myself(kAlliance));
    // The own record claimed three members, but the count is taken from the size of the map after
    // each page, so two entries make it 2.
    post(members({{1, 0}, {2, 0}}));
    EXPECT_EQ(alliance->GetConsortiaMember().size(), 2u);
    EXPECT_EQ(+alliance->GetConsortiaMyself()->memberCount, 2);
    EXPECT_EQ(alliance->GetMyJob(), -1);

    // The second page is merged by guid. Member 2 is replaced and not added twice, so 2 + 3
    // entries give 4 members. The entry with the player's own guid also sets the own job, which
    // was -1 until then.
    post(members({{2, 1}, {3, 0}, {kMe, 2}}));
    EXPECT_EQ(alliance->GetConsortiaMember().size(), 4u);
    EXPECT_EQ(+alliance->GetConsortiaMyself()->memberCount, 4);
    EXPECT_EQ(+alliance->GetConsortiaMember().at(2).job, 1);  // replaced
    EXPECT_EQ(str(alliance->GetConsortiaMember().at(3).name), "m3");
    EXPECT_EQ(alliance->GetMyJob(), 2);
}

TEST_F(ConsortiaTest, MemberCountsAreClampedToTheEntriesTheRecordHolds) {
    struct Case {
        int count;
        size_t given;
        size_t headSize;  // 0: the buffer's size
        size_t expected;
    };
    // The number of entries read is limited by the count, by zero from below and by the room in
    // the record. For the first row the room is (138 - 8) / 65 = 2, so a count of 5 becomes 2.
    const Case cases[] = {
        {5, 2, 0, 2},       // claims more than it holds
        {-3, 2, 0, 0},      // negative
        {2, 2, 8 + 65, 1},  // the head claims less than the buffer
        {1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        alliance->clear();
        std::vector<std::pair<int64_t, int>> entries;
        for (size_t i = 0; i < c.given; ++i) entries.push_back({static_cast<int64_t>(100 + i), 0});
        Rec r = members(entries, c.count);
        // Lowers the size in the head to 73 while the buffer still holds 138 bytes. The smaller of
        // the two decides, so one entry is read although a second lies in the buffer.
        if (c.headSize != 0) r.i16(0, static_cast<int>(c.headSize));
        post(r);
        EXPECT_EQ(alliance->GetConsortiaMember().size(), c.expected) << c.count << " " << c.given;
        EXPECT_EQ(+alliance->GetConsortiaMyself()->memberCount, c.expected);
    }
    // Refers to the first row, and the log has to give both the claimed count and the room.
    EXPECT_TRUE(
        engine::Log::contains("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAMEMBER() count 5, room for 2"));
}

TEST_F(ConsortiaTest, DealMemberOfTheOwnIdForgetsTheAlliance) {
    post(myself(kAlliance));
    post(members({{1, 0}, {kMe, 3}}));
    alliance->GetAuthUsers().push_back(MSG_RESP_CONSORTIAAUTHUSER_TEMP{});
    // The own record may already have caused a 2600, so the check below compares with the number
    // reached here.
    const int before = posts->count(2600);

    // Removing the player's own id resets the whole membership: members, join requests, the
    // alliance id on both sides and the own record. Unlike clear(), it also drops the waiting join
    // requests.
    alliance->DealMember(kMe);
    EXPECT_TRUE(alliance->GetConsortiaMember().empty());
    EXPECT_TRUE(alliance->GetAuthUsers().empty());
    EXPECT_EQ(alliance->GetConsortiaId(), -1);
    EXPECT_EQ(+role()->consortiaId, -1);
    EXPECT_EQ(posts->count(2600), before + 1);
    // The comparison record is zeroed by hand because its constructor fills the head with size 711
    // and type 1557. The stored record must be zero including its head.
    const MSG_RESP_CONSORTIAMYSELF zero = [] {
        MSG_RESP_CONSORTIAMYSELF z;
        std::memset(static_cast<void*>(&z), 0, sizeof(z));
        return z;
    }();
    EXPECT_EQ(std::memcmp(alliance->GetConsortiaMyself(), &zero, sizeof(zero)), 0);
}

TEST_F(ConsortiaTest, DealMemberLowersTheCountOnlyForAMemberRemoved) {
    post(myself(kAlliance));
    post(members({{1, 0}, {2, 0}, {3, 0}}));
    // An id that is not in the map must leave the count alone. A decrement without looking at the
    // result of the removal would let the count drift away from the map, as the repeated removal
    // of 2 also checks.
    alliance->DealMember(99);  // not a member
    EXPECT_EQ(+alliance->GetConsortiaMyself()->memberCount, 3);
    alliance->DealMember(2);
    EXPECT_EQ(+alliance->GetConsortiaMyself()->memberCount, 2);
    EXPECT_EQ(alliance->GetConsortiaMember().count(2), 0u);
    alliance->DealMember(2);  // already gone
    EXPECT_EQ(+alliance->GetConsortiaMyself()->memberCount, 2);
    // The map still holds two members, so the removal of 1 succeeds while the count is already 0.
    // The decrement needs its own guard, or the count would pass below zero.
    alliance->GetConsortiaMyself()->memberCount = 0;  // out of step with the map: stays at none
    alliance->DealMember(1);
    EXPECT_EQ(+alliance->GetConsortiaMyself()->memberCount, 0);
}

TEST_F(ConsortiaTest, MailAllowanceStopsAtNone) {
    post(myself(kAlliance));
    // However often a mail is used, the allowance ends at 0 and does not wrap or turn negative.
    for (int i = 0; i < 6; ++i) alliance->UseSendMail();
    EXPECT_EQ(+alliance->GetConsortiaMyself()->mailsLeft, 0);
}

TEST_F(ConsortiaTest, NoticeAndProclamationKeepAtMost255Characters) {
    const std::string longText(300, 'n');
    // The text is 300 characters long and the field has 256 bytes. 255 characters are kept and the
    // last byte, index 255, stays the terminator.
    alliance->SetNotice(longText.c_str());
    alliance->SetProclaim("Hold the line");
    EXPECT_EQ(str(alliance->GetConsortiaMyself()->notice), std::string(255, 'n'));
    EXPECT_EQ(+alliance->GetConsortiaMyself()->notice[255], '\0');
    EXPECT_EQ(str(alliance->GetConsortiaMyself()->proclaim), "Hold the line");
    // A null text is accepted and empties the field; it does not keep the proclamation set before.
    alliance->SetProclaim(nullptr);
    EXPECT_EQ(str(alliance->GetConsortiaMyself()->proclaim), "");
    // The fields next to them are untouched.
    EXPECT_EQ(+alliance->GetConsortiaMyself()->carried572[0], 0);
}

TEST_F(ConsortiaTest, MembershipChangesWriteTheRoleRecord) {
    struct Case {
        int operation;
        int64_t allianceId;  // expected in the controller and the role record
        int32_t storeCapacity;
        bool cleared;
    };
    // Operation 0 joins the alliance 31 named in the record. Operations 1 and 3 end the
    // membership, giving -1 and an empty member map. Operation 2 changes the job and must leave
    // the alliance id and the capacity as they were.
    const Case cases[] = {
        {0, 31, 40, false}, {1, -1, 41, true}, {3, -1, 43, true}, {2, 55, 7, false},  // job only
    };
    for (const Case& c : cases) {
        post(myself(55));
        post(members({{1, 0}}));
        // A value that no record below sends. For operation 2 the record carries 42, so finding 7
        // afterwards proves that its capacity was ignored; the other rows expect 40, 41 and 43.
        role()->consortiaPack = 7;
        post(Rec(1568, 40)
                 .i64(4, 31)
                 .i32(12, c.operation)
                 .i32(16, 40 + c.operation)
                 .u8(20, 1)
                 .text(22, "Ann"));
        EXPECT_EQ(alliance->GetConsortiaId(), c.allianceId) << c.operation;
        EXPECT_EQ(+role()->consortiaId, c.allianceId) << c.operation;
        EXPECT_EQ(+role()->consortiaPack, c.storeCapacity) << c.operation;
        EXPECT_EQ(+role()->consortiaJob, 1) << c.operation;
        EXPECT_EQ(alliance->GetMyJob(), 1) << c.operation;
        EXPECT_EQ(alliance->GetConsortiaMember().empty(), c.cleared) << c.operation;
    }
}

TEST_F(ConsortiaTest, FoundingAndHandingOverSetTheJobOnSuccessOnly) {
    // The byte at 16 is the result, and 1 means failure: no alliance id is taken and 2600 is not
    // posted. The same record with 0 stores alliance 600, capacity 30 and job 3 for the founder.
    post(Rec(1555, 17).i64(4, 600).i32(12, 30).u8(16, 1));
    EXPECT_EQ(alliance->GetConsortiaId(), -1);
    EXPECT_EQ(posts->count(2600), 0);
    post(Rec(1555, 17).i64(4, 600).i32(12, 30).u8(16, 0));
    EXPECT_EQ(alliance->GetConsortiaId(), 600);
    EXPECT_EQ(+role()->consortiaId, 600);
    EXPECT_EQ(+role()->consortiaJob, 3);
    EXPECT_EQ(+role()->consortiaPack, 30);
    EXPECT_EQ(posts->count(2600), 1);

    // Handing over has its result at offset 4. A result of 2 keeps job 3, and 0 lowers the player
    // to job 2 in the role record and the controller.
    post(Rec(1573, 5).u8(4, 2));
    EXPECT_EQ(+role()->consortiaJob, 3);
    post(Rec(1573, 5).u8(4, 0));
    EXPECT_EQ(+role()->consortiaJob, 2);
    EXPECT_EQ(alliance->GetMyJob(), 2);
}

TEST_F(ConsortiaTest, JobChangeOfAMemberAndOfTheUnknown) {
    post(members({{1, 0}}));
    // The guid is at 4 and the new job at 12. Changing another member touches that map entry and
    // leaves the player's own job at -1.
    post(Rec(1571, 13).i64(4, 1).u8(12, 2));
    EXPECT_EQ(+alliance->GetConsortiaMember().at(1).job, 2);
    EXPECT_EQ(alliance->GetMyJob(), -1);

    // The own job is kept apart from the map, so it is updated even when the map has no entry for
    // the player. The lookup failure is logged and no entry is added.
    post(Rec(1571, 13).i64(4, kMe).u8(12, 1));  // the player, not in the map
    EXPECT_EQ(alliance->GetMyJob(), 1);
    EXPECT_EQ(alliance->GetConsortiaMember().size(), 1u);
    EXPECT_TRUE(engine::Log::contains("Error: Can't Find Consortia Member"));
}

TEST_F(ConsortiaTest, UpgradesArePricedFromTheAllianceTable) {
    post(myself(kAlliance));  // level 1, wealth 500
    struct Case {
        int level;
        int wealth;
        int expected;  // the next level costs 300 from 1, 100 from 0, nothing past the table
    };
    // The price is subtracted and the result stops at 0: 250 - 300 gives 0 and 1000 - 300 gives
    // 700. From level 0 the price is 100, so 150 leaves 50. Level 3 has no next row, which costs
    // nothing and leaves 80.
    const Case cases[] = {{1, 250, 0}, {1, 1000, 700}, {0, 100, 0}, {0, 150, 50}, {3, 80, 80}};
    for (const Case& c : cases) {
        alliance->GetConsortiaMyself()->level = static_cast<uint8_t>(c.level);
        alliance->GetConsortiaMyself()->wealth = c.wealth;
        post(Rec(1584, 16).i32(12, 3600));
        EXPECT_EQ(+alliance->GetConsortiaMyself()->wealth, c.expected) << c.level << " " << c.wealth;
        EXPECT_EQ(+alliance->GetConsortiaMyself()->upgradeTimeLeft, 3600);
    }

    // Here the record brings the new wealth itself, so 444 replaces the old value with no table
    // price involved, and the running upgrade time is cleared.
    post(Rec(1597, 8).i32(4, 444));
    EXPECT_EQ(+alliance->GetConsortiaMyself()->upgradeTimeLeft, 0);
    EXPECT_EQ(+alliance->GetConsortiaMyself()->wealth, 444);

    // Starts an upgrade again, so the remaining time of 0 expected below is a change made by the
    // 1595 record and not a leftover of the 1597 before it.
    post(Rec(1584, 16).i32(12, 60));
    post(Rec(1595, 17).i32(12, 90).u8(16, 2));
    const MSG_RESP_CONSORTIAMYSELF* own = alliance->GetConsortiaMyself();
    EXPECT_EQ(+own->upgradeTimeLeft, 0);
    EXPECT_EQ(+own->level, 3);
    EXPECT_EQ(+own->memberCapacity, 25);  // the row of the level before
    EXPECT_EQ(+own->starCapacity, 3);
    EXPECT_EQ(+role()->consortiaPack, 90);
}

TEST_F(ConsortiaTest, WealthPointsAndValueRecords) {
    post(myself(kAlliance));
    post(Rec(1582, 8).i32(4, 1234));
    EXPECT_EQ(+alliance->GetConsortiaMyself()->wealth, 1234);
    // Two different records set the wealth: 1582 carries it at offset 4 and 1227 at offset 16.
    // Both give the new total, not a difference.
    post(Rec(1227, 20).i32(16, 4321));
    EXPECT_EQ(+alliance->GetConsortiaMyself()->wealth, 4321);

    alliance->GetConsortiaMyself()->points = 100;
    // Offset 4 is the result and 12 the points spent. A failed request leaves the 100 points, a
    // successful one subtracts 30.
    post(Rec(1594, 16).i32(4, 1).i32(12, 30));
    EXPECT_EQ(+alliance->GetConsortiaMyself()->points, 100);
    post(Rec(1594, 16).i32(4, 0).i32(12, 30));
    EXPECT_EQ(+alliance->GetConsortiaMyself()->points, 70);

    const int before = posts->count(2600);
    // The record is kept with its body, which starts behind the four-byte head, so the 17 written
    // at offset 4 is the first body value. 2600 tells others to read it.
    post(Rec(1592, 20).i32(4, 17));
    EXPECT_EQ(posts->count(2600), before + 1);
    EXPECT_EQ(+alliance->GetUpdateValue().body[0], 17);
}

TEST_F(ConsortiaTest, ListsAreRefilledAndKeptRecordsCopiedWhole) {
    // The total at 4 may exceed the entries sent, whose number is at 8; they follow from 12 at 44
    // bytes each. Unlike the member pages, a later list replaces the earlier one, so the second
    // record leaves one entry.
    Rec list(1551, 12 + 3 * 44);
    list.i32(4, 57).i32(8, 3).u8(12, 1).u8(12 + 44, 2).u8(12 + 88, 3);
    post(list);
    post(Rec(1551, 12 + 44).i32(4, 58).i32(8, 1).u8(12, 9));
    ASSERT_EQ(alliance->GetConsortiaList().size(), 1u);
    EXPECT_EQ(alliance->GetConsortiaList()[0].bytes[0], 9);
    EXPECT_EQ(alliance->GetConsortiaListTotal(), 58);

    Rec rank(1586, 12 + 2 * 141);
    // Rank entries are 141 bytes long, with the alliance id at 32 and the badge at 130 of each.
    // The second name checks the step from one entry to the next.
    rank.i32(4, 120).i32(8, 2).text(12, "First").i64(12 + 32, 700).u8(12 + 130, 4).text(12 + 141, "Second");
    post(rank);
    ASSERT_EQ(alliance->GetConsortiaRank().size(), 2u);
    EXPECT_EQ(str(alliance->GetConsortiaRank()[1].name), "Second");
    EXPECT_EQ(+alliance->GetConsortiaRank()[0].consortiaId, 700);
    EXPECT_EQ(+alliance->GetConsortiaRank()[0].badge, 4);
    EXPECT_EQ(alliance->GetConsortiaRankTotal(), 120);

    Rec auth(1575, 12 + 3 * 317);
    // Applicant 5 is entered twice, first and last, with 6 between them. Removing 5 has to take
    // out both, so a removal that stops at the first match would leave two entries.
    auth.i32(4, 3).i64(12 + 44, 5).i64(12 + 317 + 44, 6).i64(12 + 634 + 44, 5);
    post(auth);
    ASSERT_EQ(alliance->GetAuthUsers().size(), 3u);
    alliance->RemoveAuthUser(5);
    ASSERT_EQ(alliance->GetAuthUsers().size(), 1u);
    EXPECT_EQ(+alliance->GetAuthUsers()[0].applicantGuid, 6);

    // Attacked stars are keyed by the value at offset 4. The second record for 30 replaces the
    // first, so galaxy 889 is kept and two entries remain for three records.
    post(Rec(1959, 46).i32(4, 30).i64(8, 888).i32(26, 5).i32(30, 10));
    post(Rec(1959, 46).i32(4, 30).i64(8, 889));
    post(Rec(1959, 46).i32(4, 31).i64(8, 890));
    ASSERT_EQ(alliance->GetAtkRess().size(), 2u);
    EXPECT_EQ(+alliance->GetAtkRess().at(30).galaxyId, 889);
    // The attack entry is the 30 bytes from offset 4.
    post(Rec(1959, 46).i32(4, 32).i64(8, 891).i32(18, 77).i32(22, 9).i32(26, 5).i32(30, 10));
    // Because the entry starts at offset 4 of the record, its fields sit four bytes lower: the
    // seconds written at 18 are found at 14 of the entry.
    const CONSORTIA_ATTACKING_RESSTAR_INFO entry = alliance->GetAtkRess().at(32).info();
    EXPECT_EQ(+entry.starIndex, 32);
    EXPECT_EQ(+entry.starId, 891);
    EXPECT_EQ(+entry.secondsLeft, 77);
    EXPECT_EQ(+entry.reserved, 9);
    EXPECT_EQ(+entry.progress, 5);
    EXPECT_EQ(+entry.progressMax, 10);
    alliance->GetAtkRess().erase(32);

    struct Kept {
        int id;
        size_t size;
        const unsigned char* stored;
    };
    // The addresses are taken before the records are posted, so the check also needs each record
    // to be overwritten in place and not moved to a new object.
    const Kept kept[] = {
        {1579, 624, reinterpret_cast<const unsigned char*>(&alliance->GetThrowRank())},
        {1577, 2014, reinterpret_cast<const unsigned char*>(&alliance->GetConsortiaStar())},
        {1581, 286, reinterpret_cast<const unsigned char*>(&alliance->GetConsortiaField())},
        {1599, 952, reinterpret_cast<const unsigned char*>(&alliance->GetConsortiaEvent())},
    };
    for (const Kept& k : kept) {
        Rec r(k.id, k.size);
        // Marks the first byte behind the head and the last byte of the record, so a copy that
        // starts late or ends early differs in the comparison.
        r.u8(4, 0x5A).u8(k.size - 1, 0xA5);
        post(r);
        EXPECT_EQ(std::memcmp(k.stored, r.b.data(), k.size), 0) << k.id;
    }
}

TEST_F(ConsortiaTest, ClearKeepsJoinRequestsAndAttackedStars) {
    post(myself(kAlliance, 5));
    post(members({{1, 0}, {kMe, 1}}));
    post(Rec(1575, 12 + 317).i32(4, 1).i64(12 + 44, 5));
    post(Rec(1959, 46).i32(4, 30));
    post(Rec(1586, 12 + 141).i32(4, 9).i32(8, 1));
    // Join requests and attacked stars survive this reset, while the members, the rank list and
    // the own record go. The totals return to -1, not 0, which keeps "not received" apart from an
    // empty list, and the pirate notice is armed again.
    alliance->clear();
    EXPECT_EQ(alliance->GetConsortiaId(), -1);
    EXPECT_EQ(alliance->GetMyJob(), -1);
    EXPECT_EQ(alliance->GetConsortiaListTotal(), -1);
    EXPECT_EQ(alliance->GetConsortiaRankTotal(), -1);
    EXPECT_TRUE(alliance->GetConsortiaMember().empty());
    EXPECT_TRUE(alliance->GetConsortiaRank().empty());
    EXPECT_FALSE(alliance->ShowBattleIcon());
    EXPECT_TRUE(alliance->isPirateNoticeArmed());
    EXPECT_EQ(+alliance->GetConsortiaMyself()->wealth, 0);
    EXPECT_EQ(alliance->GetAuthUsers().size(), 1u);
    EXPECT_EQ(alliance->GetAtkRess().size(), 1u);
}

TEST_F(ConsortiaTest, PirateFightBroadcastSetsTheIconAndTheMember) {
    post(myself(kAlliance));
    Rec r(1670, 52);
    r.i64(4, kAlliance).i64(12, 64);
    // Fills all 32 bytes of the name. The copy in the own record must keep 31 characters and end
    // with a terminator of its own.
    std::memset(r.b.data() + 20, 'Z', 32);  // a name without its terminator
    post(r);
    EXPECT_TRUE(alliance->ShowBattleIcon());
    EXPECT_EQ(+alliance->GetConsortiaMyself()->pirateMemberGuid, 64);
    EXPECT_EQ(str(alliance->GetConsortiaMyself()->pirateMemberName), std::string(31, 'Z'));
}

TEST_F(ConsortiaTest, RecordsTooShortToReadChangeNothing) {
    post(myself(kAlliance));
    struct Case {
        int id;
        size_t size;
        size_t cut;
        const char* method;
    };
    // Each row gives a record's full size and a shorter length to cut it to. The name is the
    // method expected in the log line, so a record that reached the wrong handler would fail too.
    const Case cases[] = {
        {1557, 711, 700, "do_MSG_RESP_CONSORTIAMYSELF"},
        {1559, 8, 6, "do_MSG_RESP_CONSORTIAMEMBER"},
        {1568, 40, 20, "do_MSG_RESP_OPERATECONSORTIABRO"},
        {1584, 16, 12, "do_MSG_RESP_CONSORTIAUPGRADE"},
        {1595, 17, 16, "do_MSG_RESP_CONSORTIAUPGRADECOMPLETE"},
        {1582, 8, 6, "do_MSG_RESP_CONSORTIAWEALTH"},
        {1670, 52, 40, "do_MSG_RESP_PIRATEFIGHTBRO"},
        {1959, 46, 20, "do_MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO"},
        {1577, 2014, 2000, "do_MSG_RESP_CONSORTIASTAR"},
    };
    MSG_RESP_CONSORTIAMYSELF before;
    // A byte copy of the own record, taken before the loop, so that one comparison at the end
    // covers its fields and head against changes by any of the rows.
    std::memcpy(&before, alliance->GetConsortiaMyself(), sizeof(before));
    for (const Case& c : cases) {
        // Without this the message of an earlier row would still be in the log.
        engine::Log::clear();
        Rec r(c.id, c.size);
        // Puts values other than zero into the part that remains after most cuts, so a handler
        // that reads on despite the length would leave a visible trace. The size test on the next
        // line keeps the write at 12 out of the two 8-byte records.
        r.i32(4, 1);
        if (c.size >= 16) r.i32(12, 1);
        post(r.cut(c.cut));
        EXPECT_TRUE(engine::Log::contains(std::string("CConsortiaInfoCtrl::") + c.method + "() short record"))
            << c.id;
    }
    EXPECT_EQ(std::memcmp(alliance->GetConsortiaMyself(), &before, sizeof(before)), 0);
    EXPECT_EQ(alliance->GetConsortiaId(), kAlliance);
    EXPECT_TRUE(alliance->GetAtkRess().empty());
    EXPECT_FALSE(alliance->ShowBattleIcon());
}

TEST_F(ConsortiaTest, JobNamesComeFromTheStrings) {
    const char* const names[] = {"Member", "Officer", "Deputy", "Leader"};
    for (int job = 0; job < 4; ++job) EXPECT_EQ(CConsortiaInfoCtrl::GetJobName(job), names[job]);
    // Jobs run from 0 to 3. The values on both sides of that range must give an empty text and not
    // read outside the names.
    EXPECT_EQ(CConsortiaInfoCtrl::GetJobName(4), "");
    EXPECT_EQ(CConsortiaInfoCtrl::GetJobName(-1), "");
}

TEST_F(ConsortiaTest, RecordLayouts) {
    struct Layout {
        const char* name;
        size_t size;
        size_t expected;
    };
    // Records are copied between received bytes and these structs, so sizes and offsets must match
    // the byte positions used by the tests above. Padding or a reordered field would shift every
    // later value; for example the 64-bit pirateMemberGuid has to stay at 681.
    const Layout layouts[] = {
        {"MSG_RESP_CONSORTIAMYSELF", sizeof(MSG_RESP_CONSORTIAMYSELF), 711},
        {"MSG_RESP_CONSORTIAMEMBER_TEMP", sizeof(MSG_RESP_CONSORTIAMEMBER_TEMP), 65},
        {"MSG_RESP_CONSORTIAINFO_TEMP", sizeof(MSG_RESP_CONSORTIAINFO_TEMP), 44},
        {"MSG_RESP_CONSORTIARANK_TEMP", sizeof(MSG_RESP_CONSORTIARANK_TEMP), 141},
        {"MSG_RESP_CONSORTIAAUTHUSER_TEMP", sizeof(MSG_RESP_CONSORTIAAUTHUSER_TEMP), 317},
        {"MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO", sizeof(MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO),
         46},
        {"MSG_RESP_PIRATEFIGHTBRO", sizeof(MSG_RESP_PIRATEFIGHTBRO), 52},
        {"offset pirateMemberName", offsetof(MSG_RESP_CONSORTIAMYSELF, pirateMemberName), 641},
        {"offset pirateMemberGuid", offsetof(MSG_RESP_CONSORTIAMYSELF, pirateMemberGuid), 681},
        {"offset points", offsetof(MSG_RESP_CONSORTIAMYSELF, points), 630},
        {"offset memberCount", offsetof(MSG_RESP_CONSORTIAMYSELF, memberCount), 624},
        {"offset member guid", offsetof(MSG_RESP_CONSORTIAMEMBER_TEMP, guid), 48},
        {"offset member head", offsetof(MSG_RESP_CONSORTIAMEMBER_TEMP, headPortrait), 60},
        {"offset applicant guid", offsetof(MSG_RESP_CONSORTIAAUTHUSER_TEMP, applicantGuid), 44},
        {"offset rank joinType", offsetof(MSG_RESP_CONSORTIARANK_TEMP, joinType), 136},
        {"offset star galaxy", offsetof(MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO, galaxyId), 8},
        {"offset star seconds", offsetof(MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO, secondsLeft), 18},
        {"offset star reserved", offsetof(MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO, reserved), 22},
        {"CONSORTIA_ATTACKING_RESSTAR_INFO", sizeof(CONSORTIA_ATTACKING_RESSTAR_INFO), 30},
        {"offset attacked seconds", offsetof(CONSORTIA_ATTACKING_RESSTAR_INFO, secondsLeft), 14},
        {"offset attacked progress", offsetof(CONSORTIA_ATTACKING_RESSTAR_INFO, progress), 22},
        {"offset attacked maximum", offsetof(CONSORTIA_ATTACKING_RESSTAR_INFO, progressMax), 26},
        {"offset pirateProgress", offsetof(MSG_RESP_CONSORTIAMYSELF, pirateProgress), 638},
        {"offset pirateChallenges", offsetof(MSG_RESP_CONSORTIAMYSELF, pirateChallenges), 640},
        {"offset pirate name", offsetof(MSG_RESP_PIRATEFIGHTBRO, memberName), 20},
        {"MSG_RESP_CONSORTIAPROCLAIM", sizeof(MSG_RESP_CONSORTIAPROCLAIM), 377},
        {"offset proclaim figure20", offsetof(MSG_RESP_CONSORTIAPROCLAIM, figure20), 20},
        {"offset proclaim text", offsetof(MSG_RESP_CONSORTIAPROCLAIM, proclaim), 68},
        {"offset proclaim figure326", offsetof(MSG_RESP_CONSORTIAPROCLAIM, figure326), 326},
        {"offset proclaim badge", offsetof(MSG_RESP_CONSORTIAPROCLAIM, badge), 327},
        {"offset proclaim figure329", offsetof(MSG_RESP_CONSORTIAPROCLAIM, figure329), 329},
        {"offset proclaim name", offsetof(MSG_RESP_CONSORTIAPROCLAIM, name), 333},
        {"offset proclaim figure365", offsetof(MSG_RESP_CONSORTIAPROCLAIM, figure365), 365},
        {"MSG_RESP_JOINCONSORTIA", sizeof(MSG_RESP_JOINCONSORTIA), 8},
    };
    for (const Layout& l : layouts) EXPECT_EQ(l.size, l.expected) << l.name;
    // A default-constructed record must already carry its own size and type in the head, since
    // code that builds a record to send or post relies on both.
    const MSG_RESP_CONSORTIAMYSELF own;
    EXPECT_EQ(+own.head.usSize, 711);
    EXPECT_EQ(+own.head.usType, 1557);
    const MSG_RESP_CONSORTIAPROCLAIM proclaim;
    EXPECT_EQ(+proclaim.head.usSize, 377);
    EXPECT_EQ(+proclaim.head.usType, 1553);
    const MSG_RESP_JOINCONSORTIA join;
    EXPECT_EQ(+join.head.usType, 1567);
}

}  // namespace
}  // namespace allytest
