// The commander controller: stores, fleet links, card and gem answers, loot
// wins and the recruit discount, driven by posted records.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "PropsTestSupport.h"
#include "engine/Clock.h"

namespace {

using hubtest::post;
using hubtest::Posts;
using hubtest::Rec;

// SetUp hands this id to the hub as the player's own. Answers that carry a guid are tested with it
// and with a nearby value such as kGuid + 1, which stands for another player whose record must
// change nothing here.
constexpr int64_t kGuid = 777000111LL;

void installCommanderTables() {
    packfixture::install("commander");
}

// A summary element (73 bytes) written into a record at `at`.
void summary(Rec& r, size_t at, int64_t id, int64_t fleet, int card, int state = 0, int level = 1) {
    // Offsets count from the start of the element, so the same writer serves a 1501 record
    // (element at 4) and a 1514 record (elements from 16, 73 bytes apart). A fleet of -1 means the
    // commander is linked to no fleet.
    r.text(at, "Cmdr").i64(at + 32, -1).i64(at + 40, id).i64(at + 48, fleet).i32(at + 56, state);
    r.i16(at + 60, card).u8(at + 62, level).u8(at + 63, 2);
}

// Builds a 1507 record. The 3 at offset 46 is the value DetailUpdatesSummaryAndPosts expects back
// as cardLevel. The four 16-bit gem holes start at 892 and are set to -1, the mark of an empty
// hole, because 0 would not read as empty.
Rec detail(int64_t id, int64_t fleet, int state = 0, int recovery = 0, int card = 0) {
    Rec r(1507, 1000);
    r.i64(4, id).i64(12, fleet).i32(20, recovery).i16(44, card).i16(46, 3).u8(48, 1).u8(50, state);
    for (int g = 0; g < 4; ++g) r.i16(892 + 2 * g, -1);
    return r;
}

// Builds a 1514 record: the number of commanders at 4, the next invite time at 8, then 73-byte
// summaries from 16. Each id is reused as the card number, so commanders with different ids also
// hold different cards.
Rec list(const std::vector<int64_t>& ids, int nextInvite = 0) {
    Rec r(1514, 16 + 73 * ids.size());
    r.i32(4, static_cast<int>(ids.size())).i32(8, nextInvite);
    for (size_t i = 0; i < ids.size(); ++i) summary(r, 16 + 73 * i, ids[i], -1, static_cast<int>(ids[i]));
    return r;
}

// Every test gets a newly set up hub, and the controllers are reached through it. The fixture
// deletes none of those pointers itself; Posts is the one object it allocates and gives back.
class CommanderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The same two resets run in TearDown. Repeating them first gives a test a clean start
        // even when whatever ran earlier in the process left controllers or engine state behind.
        itemstest::releaseAll();
        engine::testing::resetEngine();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        CCGetCurrentLanguage();
        CCSetCurrentLanguage(0);
        installCommanderTables();
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        // The guid has to be in place before a test posts anything, since the card, merge and loot
        // answers are compared with it.
        hub->setGuid(kGuid);
        cmd = hub->GetCommanderInfoCtrl();
        bag = hub->GetPropsInfoCtrl();
        net = NetCtrl::shareNetCtrl();
        // Tests compare the whole send pool with an exact list of ids, so requests queued during
        // set-up must not remain in it.
        net->clearSendPool();
        // posts->count() is read for these five ids. A test that wants to count another posted id
        // has to add it here first.
        for (int id : {2611, 2656, 2657, 2665, 2666}) posts->observe(id);
        engine::Log::clear();
    }
    void TearDown() override {
        // The observer goes first, while the objects it was set up against still exist; the
        // controllers and the engine are reset after it.
        posts->release();
        itemstest::releaseAll();
        engine::testing::resetEngine();
    }
    // Reads the message id of each queued request from bytes 2 and 3, low byte first. The unsigned
    // casts matter: 1506 is 0x05E2, and where char is signed the byte 0xE2 would extend to a
    // negative int and spoil the result.
    std::vector<int> sentIds() const {
        std::vector<int> ids;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            const std::vector<char> r = net->peekSendData(i);
            ids.push_back(static_cast<unsigned char>(r[2]) | (static_cast<unsigned char>(r[3]) << 8));
        }
        return ids;
    }
    // Copies eight bytes out of a queued request instead of casting the pointer, because the
    // offsets used, such as 4, need not be aligned for a 64-bit read. There is no range check: the
    // caller must know that the request exists and reaches at + 8.
    int64_t sentI64(size_t index, size_t at) const {
        const std::vector<char> r = net->peekSendData(index);
        int64_t v = 0;
        std::memcpy(&v, r.data() + at, 8);
        return v;
    }
    // Selector 0 reads count1 and any other value reads count2. An item that has no bag entry
    // counts as 0, so this cannot tell an absent item from one whose count fell to zero.
    int count(int props, int selector = 0) {
        Props* p = bag->GetBagPropsById(props);
        return p == nullptr ? 0 : (selector == 0 ? p->count1 : p->count2);
    }

    PlayerInfoCtrl* hub = nullptr;
    CCommanderCtrl* cmd = nullptr;
    PropsInfoCtrl* bag = nullptr;
    NetCtrl* net = nullptr;
    Posts* posts = new Posts();
};

// ---- stores ----------------------------------------------------------------

TEST_F(CommanderTest, ListKeepsOmittedCommandersAndOrdersByIdText) {
    post(list({9, 10}, 300));
    // The second list names just commander 11 and carries an invite time of 0. The commanders from
    // the first list stay, giving three, while the time is overwritten and drops from 300 to 0.
    post(list({11}));
    EXPECT_EQ(cmd->getCurPlayerCommanderNum(), 3);
    EXPECT_EQ(cmd->getNextInviteTime(), 0);
    net->clearSendPool();
    // No detail is stored for the three commanders, yet a single 1506 goes out, for the first id
    // in store order, followed by 1318. The order compares ids as text, which is why 10 is picked
    // and not 9.
    cmd->requestUpdateCommmandersInfo();
    ASSERT_EQ(sentIds(), (std::vector<int>{1506, 1318}));
    EXPECT_EQ(sentI64(0, 4), 10);  // "10" sorts before "11" and "9"
}

TEST_F(CommanderTest, SummaryNameIsTerminatedWithinItsField) {
    Rec r(1501, 4 + 73);
    summary(r, 4, 5, -1, 3);
    // Fills the whole 32-byte name field so that no terminator arrives. The stored name must give
    // up its last byte for one, leaving 31 characters; otherwise strlen would run on into the
    // fields behind it.
    std::memset(r.b.data() + 4, 'N', 32);
    post(r);
    MSG_RESP_COMMANDERBASEINFO_TEMP s;
    ASSERT_TRUE(cmd->getCommanderBaseInfo(5, s));
    EXPECT_EQ(std::strlen(s.name), 31u);
}

TEST_F(CommanderTest, DetailUpdatesSummaryAndPosts) {
    post(list({5}));
    // The summary starts with fleet -1 from the list. The detail must carry its fleet 88 and card
    // level 3 over into that summary, so that the two stores agree, and 2611 must be posted once
    // for both records together.
    post(detail(5, 88));
    EXPECT_EQ(posts->count(2611), 1);
    MSG_RESP_COMMANDERBASEINFO_TEMP s;
    ASSERT_TRUE(cmd->getCommanderBaseInfo(5, s));
    EXPECT_EQ(int64_t(s.fleetId), 88);
    EXPECT_EQ(int64_t(s.cardLevel), 3);
    // Compares addresses: the lookup by fleet hands out the stored summary itself, the same object
    // that the lookup by id returns, not a copy.
    EXPECT_EQ(cmd->getRelateCommanderBaseInfo(88), cmd->GetBaseInfoById(5));
    EXPECT_EQ(cmd->getRelateCommanderInfo(-1), nullptr);
}

TEST_F(CommanderTest, ShortDetailIsCopiedAsFarAsReceived) {
    Rec r = detail(5, 88);
    // Puts a recognisable gem into the first hole before the record is cut to 60 bytes. The fleet
    // at offset 12 is still received, but the related count at 171 and the hole at 892 are not, so
    // a 1120 in the result would mean bytes past the cut were used.
    r.i16(892, 1120);
    r.cut(60);
    post(r);
    MSG_RESP_COMMANDERINFO d;
    ASSERT_TRUE(cmd->getCommanderDetailInfo(5, d, false));
    EXPECT_EQ(int64_t(d.fleetId), 88);
    EXPECT_EQ(int64_t(d.relatedCount), 0);
    EXPECT_EQ(d.gemHoles[0], 0);  // not received: the constructor's value
}

TEST_F(CommanderTest, HealingEndsOnlyAfterTheRecoveryTime) {
    engine::Clock::set(1000000);
    // State 1 with a recovery of 60 seconds, received at 1000000. At 1000060 exactly 60 seconds
    // have passed and the commander is still healing; at 1000061 the time is exceeded and the
    // state becomes 0.
    post(detail(5, -1, 1, 60));
    MSG_RESP_COMMANDERINFO d;
    engine::Clock::set(1000060);
    ASSERT_TRUE(cmd->getCommanderDetailInfo(5, d, false));
    EXPECT_EQ(int64_t(d.state), 1);
    engine::Clock::set(1000061);
    ASSERT_TRUE(cmd->getCommanderDetailInfo(5, d, false));
    EXPECT_EQ(int64_t(d.state), 0);
    // The stored detail has changed as well, not merely the copy placed in d.
    EXPECT_EQ(int(cmd->GetInfoById(5)->state), 0);
}

TEST_F(CommanderTest, DetailMissRequestsOncePerCallAndAnswersFalse) {
    MSG_RESP_COMMANDERINFO d;
    // The last argument decides whether a miss sends a 1506 for the id. With true one request is
    // queued, with false the pool keeps its size of one; the answer is false both times and does
    // not wait for the record.
    EXPECT_FALSE(cmd->getCommanderDetailInfo(42, d, true));
    ASSERT_EQ(sentIds(), std::vector<int>{1506});
    EXPECT_EQ(sentI64(0, 4), 42);
    EXPECT_FALSE(cmd->getCommanderDetailInfo(42, d, false));
    EXPECT_EQ(sentIds().size(), 1u);
}

// A detail lists related commanders, and an entry can report that one of them has changed state.
// Here the entry for 5 must reset its fleet in the detail and in the summary, store the new state
// in both, and ask for that commander's detail again.
TEST_F(CommanderTest, RelatedEntryEndingALeaderCutsBothLinksAndReRequests) {
    post(list({5, 6}));
    post(detail(5, 77));
    // Empties the pool after the preparation, so the 1506 found at the end can only come from the
    // related entries.
    net->clearSendPool();
    // Only two details will be stored; the entry for 5 is the third, so it
    // must not be skipped for the size of a store.
    Rec r = detail(6, -1);
    // The related count is the byte at 171 and the entries follow from 172, twelve bytes each: a
    // 64-bit id and a 32-bit state. Entries 900 and 901 have no stored commander and cause no
    // request; the third, at 172 + 24 = 196, gives commander 5 state 2.
    r.u8(171, 3).i64(172, 900).i32(180, 0).i64(184, 901).i32(192, 0).i64(196, 5).i32(204, 2);
    post(r);
    EXPECT_EQ(int64_t(cmd->GetInfoById(5)->fleetId), -1);
    EXPECT_EQ(int(cmd->GetInfoById(5)->state), 2);
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(5)->fleetId), -1);
    EXPECT_EQ(int(cmd->GetBaseInfoById(5)->state), 2);
    ASSERT_EQ(sentIds(), std::vector<int>{1506});
    EXPECT_EQ(sentI64(0, 4), 5);
}

TEST_F(CommanderTest, RelatedCountIsCappedToTheReceivedBytes) {
    post(list({5}));
    Rec r = detail(6, -1);
    // The count claims 100 entries, but the cut at 184 leaves 12 bytes after offset 172, which is
    // one entry. That entry is still applied to the summary of 5, and the stored count becomes 1,
    // so later readers of the detail stay within what arrived.
    r.u8(171, 100).i64(172, 5).i32(180, 1);
    r.cut(184);  // one entry
    post(r);
    EXPECT_EQ(int(cmd->GetBaseInfoById(5)->state), 1);
    EXPECT_EQ(int(cmd->GetInfoById(6)->relatedCount), 1);
}

TEST_F(CommanderTest, LifeCycleHandlers) {
    post(list({5, 6, 7, 8}));
    post(detail(5, -1, 2));
    bag->AddPropsCount(1600, 3, 0);
    Rec revive(1509, 16);
    // The record has the commander at 4, the item used at 8 and 0 at 12. It brings state 2 back to
    // 0 and takes one of the three items from count1.
    revive.i32(4, 5).i32(8, 1600).i32(12, 0);
    post(revive);
    EXPECT_EQ(int(cmd->GetInfoById(5)->state), 0);
    EXPECT_EQ(count(1600), 2);
    Rec heal(1511, 16);
    // With -1 at offset 12, where the revive record had 0, the same item is left alone and the
    // count stays at 2.
    heal.i32(4, 6).i32(8, 1600).i32(12, -1);
    post(heal);
    EXPECT_EQ(count(1600), 2);
    EXPECT_EQ(int(cmd->GetBaseInfoById(6)->state), 0);

    Rec failed(1544, 25);
    // Offset 4 holds the result, 8 the commander that grows, 20 the number of commanders used up
    // and 21 the first of their ids. A result other than 0 must not remove commander 6; the same
    // record with 0 does.
    failed.i32(4, 1).i64(8, 5).u8(20, 1).i32(21, 6);
    post(failed);
    EXPECT_NE(cmd->GetBaseInfoById(6), nullptr);
    Rec grown(1544, 25);
    grown.i32(4, 0).i64(8, 5).u8(20, 1).i32(21, 6);
    post(grown);
    EXPECT_EQ(cmd->GetBaseInfoById(6), nullptr);

    Rec recycled(1936, 48);
    // Five 64-bit id slots run from 8 to 40. The four slots holding -1 are empty, and just
    // commander 7 is dropped from the store.
    recycled.i64(8, 7).i64(16, -1).i64(24, -1).i64(32, -1).i64(40, -1);
    post(recycled);
    EXPECT_EQ(cmd->GetBaseInfoById(7), nullptr);
    net->clearSendPool();
    Rec dismissed(1505, 12);
    dismissed.i64(4, 8);
    post(dismissed);
    EXPECT_EQ(cmd->GetBaseInfoById(8), nullptr);
    EXPECT_EQ(sentIds(), std::vector<int>{1318});
}

TEST_F(CommanderTest, LevelMaxExpWithoutARow) {
    // Neither level -1 nor level 9 has a row in the installed table, so the answer is -1 and not
    // an experience value of 0.
    EXPECT_EQ(cmd->getCommanderLevelMaxExp(-1, 2), -1);
    EXPECT_EQ(cmd->getCommanderLevelMaxExp(9, 2), -1);
}

TEST_F(CommanderTest, LevelMaxExpReadsTheColumnOfTheCardType) {
    struct Case {
        int cardType;
        int exp;
    } cases[] = {{2, 100}, {3, 200}, {4, 300}, {5, 400}, {0, 100}, {7, 100}};
    for (const Case& c : cases) EXPECT_EQ(cmd->getCommanderLevelMaxExp(4, c.cardType), c.exp) << c.cardType;
}

// ---- fleet links -----------------------------------------------------------

TEST_F(CommanderTest, CommitRouting) {
    MSG_SHIPTEAM_NUM slots[kTeamSlotCount];
    struct Case {
        long long fleet;
        signed char mode;
        int request;
    } cases[] = {{-1, 2, 1316}, {-1, 0, 1316}, {42, 2, 1517}, {42, 1, 1320}, {42, 0, 1320}};
    for (const Case& c : cases) {
        net->clearSendPool();
        cmd->ModifyCommandShipTeam(c.fleet, "A", slots, 5, 1, 0, c.mode);
        EXPECT_EQ(sentIds(), std::vector<int>{c.request}) << c.fleet << " mode " << int(c.mode);
    }
}

TEST_F(CommanderTest, LinksFromTheShipController) {
    Rec r(1514, 16 + 73 * 3);
    r.i32(4, 3);
    summary(r, 16, 9, -1, 30);
    summary(r, 16 + 73, 10, -1, 30);
    summary(r, 16 + 146, 11, -1, 31);
    post(r);
    // Commanders 9 and 10 both hold card 30, but a link by card takes one commander. The store is
    // ordered by the text of the id, so 10 is reached first and 9 stays idle.
    cmd->setCommandersShipteamFlagWithSkillId(30, 500);
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(10)->fleetId), 500);
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(9)->fleetId), -1);
    cmd->shipTeamCommanderChanged(11, 600);  // no detail stored
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(11)->fleetId), 600);
    // With 10 on fleet 500 and 11 on fleet 600, commander 9 is the one left without a fleet.
    EXPECT_EQ(cmd->getIdleCommanderNum(), 1);
    // With an id just that commander is unlinked; the call without an argument below unlinks the
    // rest, here 11 from fleet 600.
    cmd->clearCommandersShipteamFlag(10);
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(10)->fleetId), -1);
    cmd->clearCommandersShipteamFlag();
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(11)->fleetId), -1);
}

TEST_F(CommanderTest, FleetCreatedAndDisbanded) {
    post(list({5}));
    post(detail(5, -1));
    Rec created(1317, 70);
    // The new fleet's id stands at 12 and its commander at 62. Both the summary and the detail
    // must take the link, otherwise lookups through the two stores would disagree.
    created.i64(12, 300).i64(62, 5);
    post(created);
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(5)->fleetId), 300);
    EXPECT_EQ(int64_t(cmd->GetInfoById(5)->fleetId), 300);

    net->clearSendPool();
    Rec gone(1341, 28);
    gone.i64(12, 300).i64(20, 5);
    post(gone);  // not asked for: nothing
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(5)->fleetId), 300);
    EXPECT_TRUE(sentIds().empty());

    // This call makes the controller expect the answer for fleet 300. The same 1341 record that
    // had no effect above now clears the link in both stores, requests fresh data, and takes the
    // fleet off the list of those being disbanded.
    cmd->DeteleCommandShip(300);
    net->clearSendPool();
    post(gone);
    EXPECT_EQ(int64_t(cmd->GetBaseInfoById(5)->fleetId), -1);
    EXPECT_EQ(int64_t(cmd->GetInfoById(5)->fleetId), -1);
    EXPECT_EQ(sentIds(), (std::vector<int>{1506, 1318}));
    EXPECT_TRUE(cmd->getDisbandingFleets().empty());
}

// ---- cards and gems --------------------------------------------------------

TEST_F(CommanderTest, CardsDrawnOnlyForTheOwnGuid) {
    Rec r(1519, 60);
    // The card slots lie nine bytes apart at 12, 21 and 30, and -1 marks an unused one; the next
    // invite time is at 39. Under a foreign guid neither the cards nor the time may be taken over.
    r.i64(4, kGuid + 1).i32(12, 30).i16(16, 5).i32(21, -1).i32(30, -1).i32(39, 900);
    post(r);
    EXPECT_EQ(count(2002), 0);
    EXPECT_EQ(cmd->getNextInviteTime(), 0);
    r.i64(4, kGuid);
    post(r);
    EXPECT_EQ(count(2002), 5);  // type 3 -> 1999 + 3
    EXPECT_EQ(cmd->getNextInviteTime(), 900);
}

TEST_F(CommanderTest, BagChangesOfTheAnswers) {
    // Each row: the record, then the bag it must leave (from a bag of 10 of
    // each item in both counts).
    struct Case {
        const char* name;
        Rec rec;
        std::vector<std::vector<int>> expect;  // props, count1, count2
    };
    std::vector<Case> cases;
    {
        Rec r(1523, 51);
        // Two units of 1600 are used and leave count1 at 8. The second slot names 1601 with an
        // amount of 0, so that item keeps both counts.
        r.i64(4, -1).i32(12, 1600).i16(16, 2).i32(21, 1601).i16(25, 0);
        cases.push_back({"fed", r, {{1600, 8, 10}, {1601, 10, 10}}});
    }
    {
        Rec r(1525, 52);
        // Each item is followed by a selector: the 1 after 1602 adds the card to count2, the 0
        // after 1601 takes the cost from count1. The twelve 16-bit gem slots from 28 hold -1 where
        // empty, and gems that come back go to count2.
        r.i64(4, 99).i32(12, 1602).i32(16, 1).i32(20, 1601).i32(24, 0);
        for (int i = 0; i < 12; ++i) r.i16(28 + 2 * i, -1);
        r.i16(28, 1700).i16(30, 1701);
        cases.push_back({"to card", r, {{1601, 9, 10}, {1700, 10, 11}, {1701, 10, 11}, {1602, 10, 11}}});
    }
    {
        Rec r(1531, 60);
        // Two gems are made in count2, as selector 1 says. Each uses four of the gem one id below,
        // so 1119 loses 2 * 4 = 8 and ends at 2.
        r.i32(4, 1120).i32(8, 1).i64(16, kGuid).i32(56, 2);
        cases.push_back({"merge level 0", r, {{1120, 10, 12}, {1119, 10, 2}}});
    }
    {
        Rec r(1531, 60);
        // Selector 0 works on count1: one 1125 is gained for four 1124, leaving 10 - 4 = 6.
        r.i32(4, 1125).i32(8, 0).i64(16, kGuid).i32(56, 1);
        cases.push_back({"merge level 2", r, {{1125, 11, 10}, {1124, 6, 10}}});
    }
    {
        Rec r(1531, 60);
        r.i32(4, 1125).i32(8, 0).i64(16, kGuid + 1).i32(56, 1);
        cases.push_back({"merge other player", r, {{1125, 10, 10}, {1124, 10, 10}}});
    }
    {
        Rec r(1961, 20);
        // The four 1124 are spent as in a merge, but 1125 does not reach the bag, so its counts
        // stay at 10.
        r.i32(16, 1125);
        cases.push_back({"extract", r, {{1124, 6, 10}, {1125, 10, 10}}});
    }
    {
        Rec r(1536, 32);
        // The product 1602 and the two source cards change in count1, while 924 is paid from
        // count2.
        r.i32(4, 1602).i32(8, 1600).i32(12, 1601).i32(16, 924).i32(20, 1).i32(24, -1);
        cases.push_back({"skill merge", r, {{1602, 11, 10}, {1600, 9, 10}, {1601, 9, 10}, {924, 10, 9}}});
    }
    {
        Rec r(1538, 8);
        // One unit moves from count2 to count1, so the total of the item is unchanged.
        r.i32(4, 1600);
        cases.push_back({"unbind", r, {{1600, 11, 9}}});
    }
    {
        Rec r(1542, 40);
        // The three items from 16 on are each paid from count2, and the product 1700 is added to
        // count2 too.
        r.i32(8, 1).i32(12, 1700).i32(16, 1600).i32(20, 1601).i32(24, 1602).i64(32, kGuid);
        cases.push_back({"stones", r, {{1700, 10, 11}, {1600, 10, 9}, {1601, 10, 9}, {1602, 10, 9}}});
    }
    {
        Rec r(1542, 40);
        r.i32(8, 1).i32(12, 1700).i32(16, 1600).i64(32, kGuid + 5);
        cases.push_back({"stones other player", r, {{1700, 10, 10}, {1600, 10, 10}}});
    }
    for (const Case& c : cases) {
        // The bag is refilled for each row, so no row depends on the one before it. Both counts
        // start at 10 and both are checked, which exposes a change booked to the wrong one.
        bag->GetBagProps().clear();
        for (int id : {924, 1119, 1120, 1124, 1125, 1600, 1601, 1602, 1700, 1701}) {
            bag->AddPropsCount(id, 10, 0);
            bag->AddPropsCount(id, 10, 1);
        }
        post(c.rec);
        for (const auto& e : c.expect) {
            EXPECT_EQ(count(e[0], 0), e[1]) << c.name << " item " << e[0];
            EXPECT_EQ(count(e[0], 1), e[2]) << c.name << " item " << e[0];
        }
    }
}

TEST_F(CommanderTest, CardsFedToACommanderWithoutDetailUpdateTheSummary) {
    post(list({5}));
    Rec r(1523, 51);
    // The record holds the new card level at 48 and the experience at 49. With no detail stored,
    // both go into the summary, and no detail entry may be created on the way.
    r.i64(4, 5).u8(48, 4).i16(49, 123);
    post(r);
    EXPECT_EQ(int(cmd->GetBaseInfoById(5)->cardLevel), 4);
    EXPECT_EQ(int(cmd->GetBaseInfoById(5)->cardExp), 123);
    EXPECT_EQ(cmd->GetInfoById(5), nullptr);
}

TEST_F(CommanderTest, GemSetAndTakenOutLeavesHoleEmptyAndBagAsBefore) {
    post(detail(5, -1));
    bag->AddPropsCount(1125, 3, 0);
    Rec set(1529, 28);
    // Offset 4 tells setting (0) from taking out (1), 16 is the hole index, 20 the gem and 24 the
    // count it is booked to. Setting costs one of three gems; taking out returns it and leaves -1
    // in the hole.
    set.i32(4, 0).i64(8, 5).i32(16, 2).i32(20, 1125).i32(24, 0);
    post(set);
    EXPECT_EQ(int(cmd->GetInfoById(5)->gemHoles[2]), 1125);
    EXPECT_EQ(count(1125), 2);
    Rec out = set;
    out.i32(4, 1);
    post(out);
    EXPECT_EQ(int(cmd->GetInfoById(5)->gemHoles[2]), -1);
    EXPECT_EQ(count(1125), 3);
    Rec outside = set;
    // Hole indexes run from 0 to 3, so 7 must be rejected before it is used as an index.
    outside.i32(16, 7);
    post(outside);  // no hole changes, nothing read past the holes
    for (int g = 0; g < 4; ++g) EXPECT_EQ(int(cmd->GetInfoById(5)->gemHoles[g]), -1);
}

TEST_F(CommanderTest, UnbindOfACardNotInTheBagOnlyLogs) {
    Rec r(1538, 8);
    r.i32(4, 1600);
    post(r);
    // The bag has to stay without entries: a failed lookup must not create one for card 1600 with
    // a zero or negative count.
    EXPECT_TRUE(bag->GetBagProps().empty());
    EXPECT_TRUE(engine::Log::contains("Waring: Can't Find CommanderCard"));
}

// ---- loot wins and discount ------------------------------------------------

Rec loot(int id, int kind, const std::vector<int64_t>& guids) {
    Rec r(id, 527);
    r.u8(4, kind).i16(5, static_cast<int>(guids.size()));
    for (size_t i = 0; i < guids.size(); ++i) {
        const size_t at = 7 + 52 * i;
        r.i64(at, guids[i]).text(at + 8, "P").i32(at + 40, static_cast<int>(i)).i32(at + 44, 0);
    }
    return r;
}

TEST_F(CommanderTest, LootBroadcastKeepsTheLastFiveAndTheOwnWins) {
    post(loot(1641, 1, {1, 2, 3, 4, 5, 6, 7}));
    // A reference to the controller's own record, so later posts show through it. Within this test
    // the name hides the helper list().
    const MSG_RESP_LOOTINFO_BROADCAST& list = cmd->getLootDebrisBroadcast();
    // Seven wins with boxes 0 to 6 arrive and the list holds five, so 0 and 1 are dropped and the
    // list starts at box 2.
    ASSERT_EQ(int(list.count), 5);
    EXPECT_EQ(int(list.entries[0].boxId), 2);
    EXPECT_EQ(int(list.entries[4].boxId), 6);
    EXPECT_EQ(posts->count(2657), 1);
    EXPECT_EQ(int(cmd->getOwnLootDebrisBroadcast().count), 0);

    post(loot(1643, 1, {kGuid, kGuid, kGuid, kGuid, kGuid}));
    EXPECT_EQ(posts->count(2656), 1);
    ASSERT_EQ(int(cmd->getOwnLootDebrisBroadcast().count), 5);
    // The own wins here are boxes 1 and 4. Added to the full own list 0, 1, 2, 3, 4 they push out
    // the two oldest entries, leaving 2, 3, 4, 1, 4.
    post(loot(1641, 1, {1, kGuid, 2, 3, kGuid}));
    const MSG_RESP_LOOTINFO_BROADCAST& own = cmd->getOwnLootDebrisBroadcast();
    ASSERT_EQ(int(own.count), 5);
    EXPECT_EQ(int(own.entries[0].boxId), 2);  // the two oldest (0, 1) went
    EXPECT_EQ(int(own.entries[3].boxId), 1);
    EXPECT_EQ(int(own.entries[4].boxId), 4);

    // A record of kind 7 leaves the broadcast list at five entries, and 2657 stands at two posts
    // after three 1641 records.
    post(loot(1641, 7, {kGuid}));
    EXPECT_EQ(posts->count(2657), 2);
    EXPECT_EQ(int(cmd->getLootDebrisBroadcast().count), 5);
}

TEST_F(CommanderTest, LootCountIsCappedToTheRecord) {
    Rec r = loot(1641, 1, {1, 2});
    // The head claims 40 wins while the cut leaves room for two, so the count must be limited by
    // the bytes received and not by the field.
    r.i16(5, 40);
    r.cut(7 + 52 * 2);
    post(r);
    EXPECT_EQ(int(cmd->getLootDebrisBroadcast().count), 2);
}

TEST_F(CommanderTest, ExchangeAddsThePrizeAndTheOwnWinUnlessFlagged) {
    MSG_RESP_LOOTDEBRIS* slots = hub->getMSG_RESP_LOOTDEBRIS();
    slots->count = 2;
    // The slots are filled as raw bytes: the slot number at 0, a flag at 1, the prize item at 2
    // and its amount at 6. The 32-bit values sit at offsets that are not multiples of four, hence
    // write32.
    unsigned char* s0 = reinterpret_cast<unsigned char*>(&slots->entries[0]);
    unsigned char* s1 = reinterpret_cast<unsigned char*>(&slots->entries[1]);
    s0[0] = 3;
    s0[1] = 1;
    msgfield::write32(s0 + 2, 1700);
    msgfield::write32(s0 + 6, 2);
    s1[0] = 4;
    s1[1] = 0;
    msgfield::write32(s1 + 2, 1701);
    msgfield::write32(s1 + 6, 1);
    Rec r(1546, 20);
    // The record has the result at 4, the slot number at 8 and the box id at 12. Slot 3 is found
    // by its number, not its position, and pays two of item 1700; its flag is set, so no own win
    // is listed.
    r.i32(4, 0).i32(8, 3).i32(12, 55).i32(16, 1);
    post(r);
    EXPECT_EQ(count(1700), 2);
    EXPECT_EQ(int(cmd->getOwnLootDebrisBroadcast().count), 0);
    r.i32(8, 4);
    post(r);
    EXPECT_EQ(count(1701), 1);
    ASSERT_EQ(int(cmd->getOwnLootDebrisBroadcast().count), 1);
    EXPECT_EQ(int(cmd->getOwnLootDebrisBroadcast().entries[0].boxId), 55);
    EXPECT_EQ(static_cast<uint64_t>(cmd->getOwnLootDebrisBroadcast().entries[0].guid), static_cast<uint64_t>(kGuid));
    r.i32(8, 9);
    post(r);  // no such slot
    // Slot 4 exists and would pay again, so the count of 1701 staying at 1 shows that a result
    // other than 0 stops the exchange.
    r.i32(4, 1).i32(8, 4);
    post(r);  // failed
    EXPECT_EQ(count(1701), 1);
}

Rec discount(int daily, int percent, int64_t start, int64_t end) {
    Rec r(10018, 28);
    r.i32(4, daily).i32(8, percent).i64(12, start).i64(20, end);
    return r;
}

void serverTime(int64_t t) {
    Rec r(1977, 12);
    r.i64(4, t);
    post(r);
}

TEST_F(CommanderTest, DiscountDailyNumberAndWindow) {
    // The value is the percentage of the price to pay, so 100 stands for no discount and is the
    // answer before any discount record has arrived.
    EXPECT_EQ(cmd->getVaildRecruitDiscountValue(), 100);
    post(discount(3, 70, 1000, 2000));
    EXPECT_EQ(cmd->getRecruitDiscountLastNum(), 3);
    EXPECT_EQ(posts->count(2666), 1);
    // The window includes its start and excludes its end: 1000 is inside, while 999 and 2000 are
    // outside. Outside it the value returns to 100 although recruits are left.
    serverTime(1000);
    EXPECT_FALSE(cmd->isRecruitDiscountOvertime());
    EXPECT_EQ(cmd->getVaildRecruitDiscountValue(), 70);
    serverTime(2000);
    EXPECT_TRUE(cmd->isRecruitDiscountOvertime());
    EXPECT_EQ(cmd->getVaildRecruitDiscountValue(), 100);
    serverTime(999);
    EXPECT_TRUE(cmd->isRecruitDiscountOvertime());

    // 2666 reports a change of the daily number. Going from 3 to 0 posts it a second time, and the
    // identical record after that does not.
    post(discount(0, 70, 1000, 2000));
    EXPECT_EQ(cmd->getRecruitDiscountLastNum(), 0);
    EXPECT_EQ(posts->count(2666), 2);
    post(discount(0, 70, 1000, 2000));
    EXPECT_EQ(posts->count(2666), 2);  // unchanged daily number
}

TEST_F(CommanderTest, DailyCounterSetsTheRecruitsLeft) {
    post(discount(3, 70, 0, 5000));
    serverTime(10);
    Rec other(10016, 28);
    // Entries follow the count at 4 and are 20 bytes each: one 32-bit and two 64-bit values. This
    // one reads 2, 2, 1 and must not be taken for the recruit counter.
    other.i32(4, 1).i32(8, 2).i64(12, 2).i64(20, 1);
    post(other);
    EXPECT_EQ(posts->count(2665), 0);
    Rec r(10016, 48);
    // The second entry reads 2, 1, 5 and is the counter looked for: five recruits used out of a
    // daily three. With none left the value is 100 even though the time 10 lies inside the window.
    r.i32(4, 2).i32(8, 1).i64(12, 1).i64(20, 0).i32(28, 2).i64(32, 1).i64(40, 5);
    post(r);
    EXPECT_EQ(posts->count(2665), 1);
    EXPECT_EQ(cmd->getRecruitDiscountLastNum(), 0);  // 3 - 5, reported as 0
    EXPECT_EQ(cmd->getVaildRecruitDiscountValue(), 100);
    // A new day drops the used number but keeps the discount record, so three recruits and the 70
    // percent are available again without another post.
    cmd->newDayComming();
    EXPECT_EQ(cmd->getRecruitDiscountLastNum(), 3);
    EXPECT_EQ(cmd->getVaildRecruitDiscountValue(), 70);
}

}  // namespace
