// The instance controller: the progress list from its parts and updates, the
// progress queries, the next instance, the league records and the mop-up
// prizes.
#include <gtest/gtest.h>

#include <vector>

#include "DataCtrl/CEctypeInfoCtrl.h"
#include "FightTestSupport.h"

using namespace fighttest;

namespace {

// The fields stand in the order both record types carry them, each as a 32-bit value. Ids from 1
// go with kind 3 and ids from 201 with kind 6, the elite ones.
struct Entry {
    int id, kind, pass, stars, used, carried, resets;
};

// A part has 9 bytes before its entries: the last-part flag at 4 and the count at 5, with 28 bytes
// per entry after them. A `count` of 0 or more replaces the true number without changing the
// record's size, which lets a test claim more entries than it sends.
Rec passPart(bool lastPart, const std::vector<Entry>& entries, int count = -1) {
    Rec r(1436, 9 + 28 * entries.size());
    r.u8(4, lastPart ? 1 : 0).i32(5, count < 0 ? static_cast<int>(entries.size()) : count);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const size_t at = 9 + 28 * i;
        r.i32(at, e.id).i32(at + 4, e.kind).i32(at + 8, e.pass).i32(at + 12, e.stars).i32(at + 16, e.used);
        r.i32(at + 20, e.carried).i32(at + 24, e.resets);
    }
    return r;
}

// Here the seven fields follow the 4-byte head directly, with no flag or count.
Rec update(const Entry& e) {
    Rec r(1940, 32);
    r.i32(4, e.id).i32(8, e.kind).i32(12, e.pass).i32(16, e.stars).i32(20, e.used).i32(24, e.carried);
    r.i32(28, e.resets);
    return r;
}

// Keeps the list's own order, so comparing the result checks the order of entries as well as their
// presence.
std::vector<int> ids(const CEctypeInfoCtrl* c) {
    std::vector<int> out;
    for (const PassEctypeInfo& e : c->getPassList()) out.push_back(e.ectypeId);
    return out;
}

}  // namespace

TEST_F(FightTest, ProgressListInOnePartIsReplacedByTheNext) {
    post(passPart(true, {{1, 3, 1, 3, 0, 0, 0}, {2, 3, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(ids(ectype), (std::vector<int>{1, 2}));
    // Instance 1 is passed and 2 is not, so the hub gets 1.
    EXPECT_EQ(hub->getEctypeId(), 1);
    EXPECT_TRUE(engine::Log::has("-------->resp MSG_RESP_ECTYPEPASS info<------------"));
    post(passPart(true, {{3, 3, 1, 1, 0, 0, 0}}));
    EXPECT_EQ(ids(ectype), (std::vector<int>{3}));
    EXPECT_EQ(hub->getEctypeId(), 3);
}

TEST_F(FightTest, ProgressListInPartsBuildsOneList) {
    post(passPart(false, {{1, 3, 1, 3, 0, 0, 0}, {2, 3, 1, 2, 0, 0, 0}}));
    post(passPart(false, {{201, 6, 1, 1, 0, 0, 0}}));
    post(passPart(true, {{3, 3, 0, 0, 0, 0, 0}, {202, 6, 0, 0, 0, 0, 0}}));
    // Entries stay in order of arrival: 201 came with the second part and so stands before 3.
    EXPECT_EQ(ids(ectype), (std::vector<int>{1, 2, 201, 3, 202}));
    // The best passed id is kept apart for each range: 2 among the normal instances, 201 among the
    // elite ones.
    EXPECT_EQ(ectype->getPassedEctypeId(), 2);
    EXPECT_EQ(ectype->getPassedEliteEctypeId(), 201);
    EXPECT_EQ(ectype->getLastEctypeId(), 3);
    // Only the last part's best counts: instance 3 is not passed.
    EXPECT_EQ(hub->getEctypeId(), -1);
    // The list is complete: the next one starts again.
    post(passPart(true, {{4, 3, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(ids(ectype), (std::vector<int>{4}));
}

TEST_F(FightTest, ProgressPartStopsAtAnEndEntryAndDropsOtherFlags) {
    post(passPart(
        true, {{1, 3, 1, 3, 0, 0, 0}, {2, 3, 2, 0, 0, 0, 0}, {3, 0, 1, 3, 0, 0, 0}, {4, 3, 1, 3, 0, 0, 0}}));
    // Entry 2 has pass flag 2 and is dropped. Entry 3 has kind 0, which ends the reading, so entry
    // 4 is not reached although it is valid by itself.
    EXPECT_EQ(ids(ectype), (std::vector<int>{1}));
    EXPECT_FALSE(ectype->getEctypeChallenged(2));
    EXPECT_EQ(ectype->getPassedEctypeId(), 1);

    // A count beyond what the record holds reads what it holds.
    post(passPart(true, {{1, 3, 1, 3, 0, 0, 0}}, 500));
    EXPECT_EQ(ids(ectype), (std::vector<int>{1}));
    // The record is 9 + 28 = 37 bytes long, so there is room for one entry whatever the count
    // says.
    EXPECT_TRUE(engine::Log::contains("CEctypeInfoCtrl::do_MSG_RESP_ECTYPEPASS() count 500, room for 1"));
}

TEST_F(FightTest, PassedLastInstanceStepsToTheNext) {
    post(passPart(true, {{1, 3, 1, 3, 0, 0, 0}, {2, 3, 1, 3, 0, 0, 0}}));
    // Both listed instances are passed, so the last one moves on to 3, which is not in the list,
    // while the hub stays at 2, the best passed.
    EXPECT_EQ(ectype->getLastEctypeId(), 3);
    EXPECT_EQ(hub->getEctypeId(), 2);

    // The last id of the range is never stepped past.
    ectype->setLastEctypeId(120);
    post(update({120, 3, 1, 3, 0, 0, 0}));
    EXPECT_EQ(ectype->getLastEctypeId(), 120);

    // Elite: the same step inside its own range.
    ectype->setLastEctypeId(201);
    // The update passes the very instance set as the last one, and that is what moves it on.
    post(update({201, 6, 1, 3, 0, 0, 0}));
    EXPECT_EQ(ectype->getLastEctypeId(), 202);
    EXPECT_EQ(ectype->getPassedEliteEctypeId(), 201);
}

TEST_F(FightTest, UpdateAppendsReplacesOrMergesOneEntry) {
    // Entry 1 is already passed and entry 2 is not; the updates below treat the two differently.
    post(passPart(true, {{1, 3, 1, 3, 1, 0, 0}, {2, 3, 0, 0, 0, 0, 0}}));

    // Not in the list: appended, even with pass flag 2.
    post(update({5, 3, 2, 0, 0, 0, 0}));
    EXPECT_EQ(ids(ectype), (std::vector<int>{1, 2, 5}));
    // An entry with pass flag 2 is listed but does not count as challenged, just like an id that
    // is absent.
    EXPECT_FALSE(ectype->getEctypeChallenged(5));
    EXPECT_EQ(hub->getEctypeId(), 5);  // a normal id above the current one

    // Not yet passed: replaced whole.
    post(update({2, 3, 1, 2, 1, 7, 1}));
    EXPECT_TRUE(ectype->getEctypePassFlag(2));
    EXPECT_EQ(ectype->getEctypeStarLevel(2), 2);
    EXPECT_EQ(ectype->getPassedEctypeId(), 2);

    // Already passed: stars only rise, the counts are taken.
    post(update({1, 6, 0, 1, 3, 9, 2}));
    // The update brings 1 star, which loses to the 3 already kept.
    EXPECT_EQ(ectype->getEctypeStarLevel(1), 3);
    // Three attempts are allowed and the update says 3 are used, so none is left.
    EXPECT_EQ(ectype->getEctypeRestTimes(1), 0);
    EXPECT_EQ(ectype->getEctypeResetTimes(1), 2);
    EXPECT_TRUE(ectype->getEctypePassFlag(1));
    // The update said kind 6 and pass 0; neither replaces what a passed entry holds.
    EXPECT_EQ(ectype->getPassList()[0].kind, 3);

    // Kind 0: nothing but the log line.
    engine::Log::clear();
    post(update({9, 0, 1, 3, 0, 0, 0}));
    EXPECT_EQ(ids(ectype), (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(engine::Log::has("-------->resp MSG_RESP_ECTYPEPASS info<------------"));

    // Cut short of its 32 bytes, the record is refused whole: id 10 does not join the list.
    post(update({10, 3, 1, 3, 0, 0, 0}).cut(20));
    EXPECT_EQ(ids(ectype), (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(engine::Log::contains("CEctypeInfoCtrl::do_MSG_RESP_ECTYPEUPDATE() short record"));
}

TEST_F(FightTest, ProgressQueries) {
    post(passPart(
        true,
        {{1, 3, 1, 3, 0, 0, 4}, {2, 3, 0, 0, 2, 0, 0}, {201, 6, 1, 1, 3, 0, 0}, {202, 6, 0, 0, 5, 0, 0}}));
    // The rest is 3 less the used attempts and never below 0: 2 used leaves 1, and 5 used leaves
    // 0, not -2. An id outside the list, such as 99, has all 3.
    const std::pair<int, int> rest[] = {{1, 3}, {2, 1}, {201, 0}, {202, 0}, {99, 3}};
    for (const auto& r : rest) EXPECT_EQ(ectype->getEctypeRestTimes(r.first), r.second) << r.first;
    EXPECT_EQ(ectype->getEctypeStarLevel(99), -1);
    EXPECT_EQ(ectype->getEctypeResetTimes(1), 4);
    EXPECT_EQ(ectype->getEctypeResetTimes(99), 0);
    EXPECT_FALSE(ectype->getEctypePassFlag(99));
    EXPECT_FALSE(ectype->getEctypeChallenged(99));
    EXPECT_TRUE(ectype->getEctypeChallenged(2));

    ectype->addEliteEctypeChallengeTimes(1, 2);  // normal: untouched
    // The number is added to the used attempts, so -2 gives attempts back: 3 used becomes 1, and 2
    // are left.
    ectype->addEliteEctypeChallengeTimes(201, -2);
    EXPECT_EQ(ectype->getEctypeRestTimes(1), 3);
    EXPECT_EQ(ectype->getEctypeRestTimes(201), 2);
    // Only elite entries are reset: 202 goes from 5 used to none, while normal instance 2 keeps
    // its 2 used.
    ectype->resetEctypeRestTime();
    EXPECT_EQ(ectype->getEctypeRestTimes(202), 3);
    EXPECT_EQ(ectype->getEctypeRestTimes(2), 1);
}

TEST_F(FightTest, InstanceStateSetsTheLeagueFlag) {
    struct Case {
        int kind, state;
        bool before, after;
    };
    // For kind 1000, states 1, 2 and 4 set the flag, 0 and 6 clear it, and 3 and 5 leave it as it
    // was. Another kind clears it even with state 1.
    const Case cases[] = {{1000, 1, false, true},  {1000, 2, false, true}, {1000, 4, false, true},
                          {1000, 0, true, false},  {1000, 6, true, false}, {1000, 3, true, true},
                          {1000, 5, false, false}, {999, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " state " << c.state);
        // The flag is brought to its starting value by the same record: kind 1000 with state 1
        // turns it on, kind 1 turns it off.
        if (c.before)
            post(Rec(1135, 8).i16(4, 1000).u8(7, 1));
        else
            post(Rec(1135, 8).i16(4, 1));
        ASSERT_EQ(ectype->getIsInLeague(), c.before);
        post(Rec(1135, 8).i16(4, c.kind).u8(6, 9).u8(7, c.state));
        EXPECT_EQ(ectype->getIsInLeague(), c.after);
    }
    // The controller keeps the last record posted, here that of the final case, with the 9 written
    // at offset 6.
    const MSG_RESP_ECTYPESTATE copy = ectype->getEctypeInfo();
    EXPECT_EQ(copy.head.usSize, 8);
    EXPECT_EQ(copy.head.usType, 1135);
    EXPECT_EQ(copy.ectypeId, 999);
    EXPECT_EQ(copy.carried6, 9);
}

TEST_F(FightTest, LeagueRecordsAndTollgateAreKept) {
    post(Rec(1447, 20).i32(4, -1).i32(8, 12).u8(14, 3).u8(17, 2).u8(18, 1).u8(19, 77));
    EXPECT_EQ(ectype->GetMatchInfo().rank, 12);
    EXPECT_EQ(ectype->GetMatchInfo().carried19, 77);
    post(Rec(1449, 416).u8(415, 0x5A));
    // The body starts after the 4-byte head, so offset 415 of the record is body[411].
    EXPECT_EQ(ectype->GetMathcPage().body[411], 0x5A);
    post(Rec(1449, 416).cut(300));  // short: the kept page stays
    EXPECT_EQ(ectype->GetMathcPage().body[411], 0x5A);
    post(Rec(1457, 8).i32(4, 3));
    EXPECT_EQ(ectype->getFleetSetStatus(), 3);
    post(Rec(1136, 8).i32(4, 42));
    // One record changes the id in each place it is read from: the controller, the hub and the
    // player's role info.
    EXPECT_EQ(ectype->getTollgateId(), 42);
    EXPECT_EQ(hub->getTollgateId(), 42);
    EXPECT_EQ(int{hub->getPlayerRoleInfo()->tollgateId}, 42);
}

TEST_F(FightTest, EliteResetPostsItsMessage) {
    // The message is observed before the record is posted, since the handler posts it while the
    // record is being handled.
    posts->observe(2652);
    post(Rec(1942, 4));
    EXPECT_EQ(posts->count(2652), 1);
    EXPECT_TRUE(engine::Log::has("-------->resp MSG_RESP_ELITEECTYPE info<------------"));
}

TEST_F(FightTest, MopUpPrizesGoToTheBag) {
    Rec r(1939, 1249);
    // The 0 at offset 4 means success, and 17 holds the count. Prize slots of 12 bytes start at 21
    // with an item id and an amount; the third value, 0 in one slot and 1 in the other, keeps
    // neither out of the bag.
    r.i32(4, 0).i32(17, 2).i32(21, 500).i32(25, 3).i32(29, 0).i32(33, 501).i32(37, 2).i32(41, 1);
    post(r);
    EXPECT_EQ(hub->GetPropsInfoCtrl()->getPropsCount(500), 3);
    EXPECT_EQ(hub->GetPropsInfoCtrl()->getPropsCount(501), 2);

    Rec refused(1939, 1249);
    refused.i32(4, 1).i32(17, 1).i32(21, 500).i32(25, 3);
    post(refused);
    // The refused record names 3 more of item 500; had it been taken, the bag would hold 6.
    EXPECT_EQ(hub->GetPropsInfoCtrl()->getPropsCount(500), 3);

    // A count beyond the 100 prize slots reads no further than the slots: the
    // resource amounts behind them (1221 on) are not items.
    Rec big(1939, 1249);
    // The last slot, number 99, starts at 21 + 99 * 12 = 1209 and ends at 1221. Item 503 lies just
    // there, so it would reach the bag if one slot too many were read.
    big.i32(17, 5000).i32(21 + 99 * 12, 502).i32(25 + 99 * 12, 1).i32(1221, 503).i32(1225, 4).i32(1245, 0);
    post(big);
    EXPECT_EQ(hub->GetPropsInfoCtrl()->getPropsCount(502), 1);
    EXPECT_EQ(hub->GetPropsInfoCtrl()->getPropsCount(503), 0);
    EXPECT_TRUE(
        engine::Log::contains("CEctypeInfoCtrl::do_MSG_RESP_MOPUP_ECTYPE() count 5000, room for 100"));
}

TEST_F(FightTest, ClearKeepsTheScreensChoicesAndRanges) {
    post(passPart(true, {{1, 3, 1, 3, 0, 0, 0}}));
    post(Rec(1457, 8).i32(4, 3));
    ectype->setShowEctypeArrow(true);
    ectype->setShowEctypeId(5);
    ectype->setLastFightEctypeId(7);
    // The second fleet id does not fit in 32 bits, so the list has to hold 64-bit ids.
    ectype->setLastFleets({1, 5000000000LL});
    ectype->setLastPVPFleets({2});
    // The controller is cleared through the hub, and the same pointer stays usable afterwards.
    hub->clear();
    EXPECT_TRUE(ectype->getPassList().empty());
    // Cleared ids go back to -1, not 0.
    EXPECT_EQ(ectype->getEctypeId(), -1);
    EXPECT_EQ(ectype->getLastEctypeId(), -1);
    EXPECT_EQ(ectype->getPassedEctypeId(), -1);
    EXPECT_EQ(ectype->getShowEctypeId(), -1);
    EXPECT_TRUE(ectype->getLastFleets().empty());
    EXPECT_TRUE(ectype->getLastPVPFleets().empty());
    // From here on come the values that outlive a clear: the arrow, the last fought instance, the
    // fleet status and the configured ranges.
    EXPECT_TRUE(ectype->getShowEctypeArrow());
    EXPECT_EQ(ectype->getLastFightEctypeId(), 7);
    EXPECT_EQ(ectype->getFleetSetStatus(), 3);
    EXPECT_EQ(ectype->getConfigEndIDByType(1), 120);
}
