// The fight controller: damaged ships and repair, cancelled jumps, the
// space-fighting flag, fight and mop-up results with their commander
// experience and delayed refreshes, and the rating-prompt counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "FightTestSupport.h"
#include "engine/Stage.h"

using namespace fighttest;

namespace {

// One experience entry of a fight result. The level goes into the record as 16 bits and the gain
// as 32, so test values must fit those widths.
struct Exp {
    int64_t owner;
    int64_t commander;
    int gained;
    int level;
};

// A fight result (1415) at the galaxy, with experience entries and a report id.
Rec fightResult(int64_t galaxy, const std::vector<Exp>& entries, int64_t reportId = 0) {
    Rec r(1415, 3399);
    r.i64(6, galaxy).i64(3291, reportId);
    // All 30 owners start at -1 because the reader stops at the first negative owner. Without this
    // a result with fewer entries would have no marked end.
    for (int i = 0; i < 30; ++i) r.i64(1752 + i * 24, -1);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries are 24 bytes apart. Entry 1 starts at 1776, with its owner there, its commander
        // at 1784, its gain at 1792 and its level at 1798.
        const size_t at = 1752 + i * 24;
        r.i64(at, entries[i].owner).i64(at + 8, entries[i].commander).i32(at + 16, entries[i].gained);
        r.i16(at + 22, entries[i].level);
    }
    return r;
}

// Builds a damaged-ship list: an 8-byte head with the count at 4, then 12 bytes per model (id,
// then ships). A count of zero or more overrides the true number, so a test can make the head
// claim more than the record holds.
Rec bruiseList(const std::vector<std::pair<int64_t, int>>& models, int count = -1) {
    Rec r(1419, 8 + 12 * models.size());
    r.i32(4, count < 0 ? static_cast<int>(models.size()) : count);
    for (size_t i = 0; i < models.size(); ++i)
        r.i64(8 + i * 12, models[i].first).i32(16 + i * 12, models[i].second);
    return r;
}

// Result 0 means the repair was accepted; the tests use other values for a refusal.
Rec relive(int result, int64_t model, int ships) {
    return Rec(1423, 20).i32(4, result).i64(8, model).i32(16, ships);
}
// Bytes 8 to 15 are not set here. The time left sits at 16, directly after them.
Rec speedUp(int result, int timeLeft) {
    return Rec(1421, 20).i32(4, result).i32(16, timeLeft);
}

// The count sits at the odd offset 1245 and the entries follow at 1249 without padding, 12 bytes
// each: a 64-bit commander id, then a 32-bit gain.
Rec mopUp(const std::vector<std::pair<int64_t, int>>& commanders) {
    Rec r(1939, 1249 + 12 * commanders.size());
    r.i32(1245, static_cast<int>(commanders.size()));
    for (size_t i = 0; i < commanders.size(); ++i)
        r.i64(1249 + i * 12, commanders[i].first).i32(1257 + i * 12, commanders[i].second);
    return r;
}

}  // namespace

TEST_F(FightTest, DamagedShipListReplacesTheMapAndClampsItsCount) {
    // Observing has to start before the record is posted, or the notice it sends would not be
    // counted.
    posts->observe(2653);
    post(bruiseList({{11, 3}, {12, 4}}));
    EXPECT_EQ(fight->GetBruiseShipInfo(), (std::map<int64_t, int32_t>{{11, 3}, {12, 4}}));
    EXPECT_EQ(posts->count(2653), 1);

    // The count claims 50 entries; the record holds one.
    post(bruiseList({{13, 1}}, 50));
    // Models 11 and 12 are gone as well: a new list replaces the old map and is not merged into
    // it.
    EXPECT_EQ(fight->GetBruiseShipInfo(), (std::map<int64_t, int32_t>{{13, 1}}));
    EXPECT_TRUE(engine::Log::contains("FightInfoCtrl::do_MSG_RESP_BRUISESHIPINFO() count 50, room for 1"));

    // A record shorter than its head claims is read only as far as it goes.
    post(bruiseList({{14, 2}, {15, 2}}).cut(20));
    // The 20 bytes kept are the 8-byte head and one 12-byte entry, so model 14 is read and model
    // 15 is left out although the count says 2.
    EXPECT_EQ(fight->GetBruiseShipInfo(), (std::map<int64_t, int32_t>{{14, 2}}));
}

TEST_F(FightTest, RepairStartTakesShipsFromTheModelAndErasesItWhenNoneAreLeft) {
    engine::Clock::set(1000);
    post(bruiseList({{11, 3}, {12, 4}}));
    post(relive(1, 11, 1));  // refused: nothing changes
    EXPECT_EQ(fight->GetBruiseShipInfo().at(11), 3);
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipCount, 0);

    // The clock moves on so that the reference time checked below can only come from the accepted
    // repairs, not from the refused one at 1000.
    engine::Clock::set(1100);
    post(relive(0, 12, 1));
    EXPECT_EQ(fight->GetBruiseShipInfo().at(12), 3);
    post(relive(0, 11, 5));  // 5 of 3
    // Taking 5 ships from a model with 3 erases it and does not leave -2 behind. The running
    // repair still holds the 5 named in the record.
    EXPECT_EQ(fight->GetBruiseShipInfo().count(11), 0u);
    EXPECT_EQ(fight->getNowBruiseShipInfo().referenceTime, 1100);
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipModelId, 11);
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipCount, 5);

    // Model 99 is not in the map, so an error is logged and the repair of model 11 stays the
    // current one.
    post(relive(0, 99, 1));
    EXPECT_TRUE(engine::Log::has("Error: Can't Find Bruise Ship"));
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipModelId, 11);

    // The same error text was logged just above. Without clearing, the last check of this test
    // would pass on that older line.
    engine::Log::clear();
    // Record 1425 removes the whole model, although 12 still had 3 damaged ships. Sending it again
    // finds nothing and logs the error.
    post(Rec(1425, 12).i64(4, 12));
    EXPECT_TRUE(fight->GetBruiseShipInfo().empty());
    post(Rec(1425, 12).i64(4, 12));
    EXPECT_TRUE(engine::Log::has("Error: Can't Find Bruise Ship"));
}

TEST_F(FightTest, SpeedUpCountsFinishedShipsBySecondsPerShip) {
    hub->getPlayerResourceInfo()->sp = 30;
    engine::Clock::set(1000);
    post(bruiseList({{11, 10}}));
    post(relive(0, 11, 4));

    // No seconds per ship yet: no ship counts as finished.
    engine::Clock::set(1500);
    // Seconds per ship are the time left divided by the ships still in repair: 400 / 4 = 100. The
    // reference time stays at 1000 because no ship was counted as finished.
    post(speedUp(0, 400));
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipCount, 4);
    EXPECT_EQ(fight->getNowBruiseShipInfo().referenceTime, 1000);
    EXPECT_FLOAT_EQ(fight->getNowBruiseShipInfo().secondsPerShip, 100.f);
    // Each accepted speed-up in this test takes 8 sp: 30 to 22 here, then 22 to 14 with the next
    // one.
    EXPECT_EQ(int{hub->getPlayerResourceInfo()->sp}, 22);

    // 250 s at 100 s a ship: two finished, the reference moves by 200 s.
    engine::Clock::set(1250);
    post(speedUp(0, 150));
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipCount, 2);
    // Only whole ships move the reference. The 50 s left over from 250 s stay between 1200 and the
    // current time, so they still count towards the next ship. The new rate is 150 / 2 = 75.
    EXPECT_EQ(fight->getNowBruiseShipInfo().referenceTime, 1200);
    EXPECT_EQ(fight->getNowBruiseShipInfo().timeLeft, 150);
    EXPECT_FLOAT_EQ(fight->getNowBruiseShipInfo().secondsPerShip, 75.f);

    // A refused speed-up costs nothing and changes nothing.
    post(speedUp(3, 1));
    EXPECT_EQ(int{hub->getPlayerResourceInfo()->sp}, 14);
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipCount, 2);

    // All ships done: seconds per ship back to 0.
    engine::Clock::set(1350);
    post(speedUp(0, 0));
    // Since the reference at 1200, 150 s have passed; at 75 s a ship that finishes both remaining
    // ships. With no ships left there is nothing to divide the time by, hence the rate of 0.
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipCount, 0);
    EXPECT_FLOAT_EQ(fight->getNowBruiseShipInfo().secondsPerShip, 0.f);
}

TEST_F(FightTest, CancelledJumpsAreKeptWithTheirReceiptTime) {
    engine::Clock::set(2000, 250);
    post(Rec(1439, 16).i64(4, 7000000000LL).i32(12, 5));
    engine::Clock::set(2100, 0);
    post(Rec(1439, 16).i64(4, 7000000000LL).i32(12, 6));
    // Both records carry the same team id, so the later one replaces the earlier together with its
    // receipt time. The id is larger than 32 bits can hold, which would expose a truncated key.
    ASSERT_EQ(fight->GetCancleJumpShipTeam().size(), 1u);
    const CANCEJUMPSHIPTEAM& kept = fight->GetCancleJumpShipTeam().at(7000000000LL);
    EXPECT_EQ(kept.record.value12, 6);
    EXPECT_EQ(kept.record.head.usSize, 16);
    EXPECT_EQ(kept.receiptSec, 2100);
    // Removing an id that is not stored does nothing; the next call removes the real one.
    fight->RemoveCancelJumpInfo(1);
    fight->RemoveCancelJumpInfo(7000000000LL);
    EXPECT_TRUE(fight->GetCancleJumpShipTeam().empty());

    post(Rec(1439, 16).i64(4, 8).cut(12));  // short: dropped
    EXPECT_TRUE(fight->GetCancleJumpShipTeam().empty());
    EXPECT_TRUE(engine::Log::contains("FightInfoCtrl::do_MSG_RESP_CANCELJUMPSHIPTEAM() short record"));
}

TEST_F(FightTest, SpaceFightingFollowsTheGalaxyOnView) {
    // A 16-byte head followed by one 448-byte team, whose team id lies 136 bytes into it. The
    // galaxy at offset 4 decides whether the fighting flag changes.
    Rec init(1416, 16 + 448);
    init.i64(4, kHomeId).i32(12, 1).i64(16 + 136, 6000000001LL);
    post(init);
    EXPECT_TRUE(fight->isSpaceFighting());
    EXPECT_TRUE(engine::Log::has("do_MSG_RESP_FIGHTINIT_SHIPTEAM:, teamid = 6000000001"));

    // A result for another galaxy must not end the fight on view; only the matching one below
    // clears the flag.
    post(fightResult(kHomeId + 1, {}));  // elsewhere
    EXPECT_TRUE(fight->isSpaceFighting());
    post(fightResult(kHomeId, {}));
    EXPECT_FALSE(fight->isSpaceFighting());

    // Visiting another planet: its galaxy is the one on view.
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    map->isVisiting = true;
    map->viewGalaxyId = 777;
    post(init);
    // The record names the home galaxy, but 777 is on view during the visit, so the flag stays
    // false until the record names 777.
    EXPECT_FALSE(fight->isSpaceFighting());
    init.i64(4, 777);
    post(init);
    EXPECT_TRUE(fight->isSpaceFighting());

    // The stored building list's view state.
    MSG_RESP_BUILDINFO build;
    std::memset(static_cast<void*>(&build), 0, sizeof(build));
    // This structure is handed to the hub directly instead of being posted, so its size and
    // message id have to be written into the head by hand.
    msgfield::writeHead(&build, sizeof(build), 1203);
    build.viewState = 0;
    hub->setPlayerBuildInfo(&build);
    // Storing a building list sets the flag from its view state: 0 turns it off and 2 turns it on,
    // without any fight record arriving.
    EXPECT_FALSE(fight->isSpaceFighting());
    build.viewState = 2;
    hub->setPlayerBuildInfo(&build);
    EXPECT_TRUE(fight->isSpaceFighting());
}

TEST_F(FightTest, FightSetUpCountsAreClampedToTheRecord) {
    Rec init(1416, 16 + 448);
    // The head claims 40 teams but there is room for one, so exactly one team line may be logged.
    init.i64(4, 1).i32(12, 40).i64(16 + 136, 5);
    post(init);
    EXPECT_EQ(engine::Log::count("do_MSG_RESP_FIGHTINIT_SHIPTEAM:, teamid = "), 1u);

    Rec build(1417, 16 + 24);
    // Claims 9 buildings while the record holds two 12-byte entries, at 16 and 28. In each, the
    // index is at +6 and the head id at +8.
    build.i16(12, 9).i16(16 + 6, 300).u8(16 + 8, 4).i16(28 + 6, 301).u8(28 + 8, 5);
    post(build);
    EXPECT_TRUE(engine::Log::has("do_MSG_RESP_FIGHTINIT_BUILD:, building IndexId = 300, HeadId=4"));
    EXPECT_TRUE(engine::Log::has("do_MSG_RESP_FIGHTINIT_BUILD:, building IndexId = 301, HeadId=5"));
    EXPECT_EQ(engine::Log::count("do_MSG_RESP_FIGHTINIT_BUILD:, building"), 2u);
}

TEST_F(FightTest, FightExperienceRaisesStoredCommandersAndRefreshesLevelUps) {
    commanders.store(1, 50, 0);   // needs 100 at level 0
    commanders.store(2, 150, 1);  // needs 200 at level 1
    post(fightResult(1, {{static_cast<int64_t>(kAccount), 1, 30, 0},
                         {static_cast<int64_t>(kAccount) + 1, 2, 500, 1},  // another account's
                         {static_cast<int64_t>(kAccount), 2, 40, 1}}));
    EXPECT_EQ(commanders.exp(1), 80);
    // Commander 2 gets only the 40 from this account's own entry, 150 + 40 = 190. The 500 belongs
    // to another owner and is skipped.
    EXPECT_EQ(commanders.exp(2), 190);
    EXPECT_EQ(fight->getPendingRefreshCount(), 0u);
    // With nobody reaching the need, one request for all commanders replaces the single refreshes.
    EXPECT_EQ(commanders.allAsks, 1);
    EXPECT_TRUE(engine::Log::has("-------->resp  flight result<------------"));

    // Reaching the need, or a commander not stored, is refreshed.
    post(fightResult(
        1, {{static_cast<int64_t>(kAccount), 1, 20, 0}, {static_cast<int64_t>(kAccount), 9, 1, 0}}));
    // Exactly reaching the need is enough: 80 + 20 = 100. Commander 9 is not stored, so it
    // accounts for the second pending refresh, and no further request for all commanders goes out.
    EXPECT_EQ(commanders.exp(1), 100);
    EXPECT_EQ(fight->getPendingRefreshCount(), 2u);
    EXPECT_EQ(commanders.allAsks, 1);
}

// The built-in link: the details and requests of the hub's own commander controller.
TEST_F(FightTest, ExperienceAndRefreshesGoThroughTheCommanderController) {
    // A null link makes the fight controller fall back to the hub's own commander controller
    // instead of the fixture's recorder.
    fight->setCommanderLink(nullptr);
    CCommanderCtrl* real = hub->GetCommanderInfoCtrl();
    auto detail = [](int64_t id, int exp, int level) {
        return Rec(1507, 1000).i64(4, id).i64(12, -1).i32(24, exp).u8(48, level);
    };
    post(detail(11, 50, 0));   // needs 100 at level 0
    post(detail(12, 150, 1));  // needs 200 at level 1
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->clearSendPool();
    // Lists the message ids waiting in the send pool, oldest index first, without removing them.
    // The pool therefore has to be cleared before each part that checks it.
    auto sentIds = [net] {
        std::vector<int> ids;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i)
            ids.push_back(msgfield::headId(net->peekSendData(i).data()));
        return ids;
    };

    // Nobody levels up: the commander list and the home stock are asked for.
    const int64_t account = static_cast<int64_t>(kAccount);
    post(fightResult(1, {{account, 11, 30, 0}}));
    EXPECT_EQ(int{real->GetInfoById(11)->exp}, 80);
    EXPECT_EQ(sentIds(), (std::vector<int>{1318}));

    // Commander 12 reaches its need: its detail is asked for again one second later.
    net->clearSendPool();
    post(fightResult(1, {{account, 11, 5, 0}, {account, 12, 60, 1}}));
    // Commander 11 still gains its 5 although commander 12 reaches its need in the same result.
    EXPECT_EQ(int{real->GetInfoById(11)->exp}, 85);
    EXPECT_EQ(int{real->GetInfoById(12)->exp}, 210);
    // 150 + 60 = 210 passes the need of 200, so the refresh is only scheduled and nothing is sent
    // until the stage has advanced one second.
    EXPECT_TRUE(sentIds().empty());
    engine::Stage::get().step(1.0);
    ASSERT_EQ(sentIds(), (std::vector<int>{1506}));
    EXPECT_EQ(msgfield::read64(net->peekSendData(0).data() + 4), 12);
}

TEST_F(FightTest, FightExperienceListEndsAtTheFirstNegativeOwner) {
    commanders.store(1, 50, 0);
    post(fightResult(1, {{-1, 1, 500, 0}, {static_cast<int64_t>(kAccount), 1, 500, 0}}));
    // The second entry would be valid by itself, but the negative owner before it ends the list.
    // The result then counts as one without level-ups, so all commanders are still asked for.
    EXPECT_EQ(commanders.exp(1), 50);
    EXPECT_EQ(fight->getPendingRefreshCount(), 0u);
    EXPECT_EQ(commanders.allAsks, 1);
}

TEST_F(FightTest, StoredReportRefreshesButLeavesExperienceAlone) {
    commanders.store(1, 90, 0);
    // A report id other than 0 marks the stored report. The 90 stays untouched, yet 90 + 20 passes
    // the need of 100, so the commander is refreshed.
    post(fightResult(1, {{static_cast<int64_t>(kAccount), 1, 20, 0}}, 123456789012LL));
    EXPECT_EQ(commanders.exp(1), 90);
    EXPECT_EQ(fight->getPendingRefreshCount(), 1u);
    EXPECT_EQ(commanders.allAsks, 0);
}

TEST_F(FightTest, LevelsBeyondTheTableNeedNothing) {
    // Levels 3 (no row) and 49 (outside 0 to 48): any experience reaches the need.
    commanders.store(1, 0, 3);
    commanders.store(2, 0, 49);
    post(fightResult(
        1, {{static_cast<int64_t>(kAccount), 1, 0, 3}, {static_cast<int64_t>(kAccount), 2, 0, 49}}));
    EXPECT_EQ(fight->getPendingRefreshCount(), 2u);
}

TEST_F(FightTest, ShortFightResultReadsOnlyTheEntriesItHolds) {
    commanders.store(1, 0, 0);
    Rec r = fightResult(
        1, {{static_cast<int64_t>(kAccount), 1, 10, 0}, {static_cast<int64_t>(kAccount), 1, 10, 0}});
    // Keeps the first entry whole and 10 bytes of the second. The partial entry is dropped, so the
    // commander gains 10 and not 20.
    post(r.cut(1752 + 24 + 10));
    EXPECT_EQ(commanders.exp(1), 10);
    post(Rec(1415, 3399).cut(10));
    EXPECT_TRUE(engine::Log::contains("FightInfoCtrl::do_MSG_RESP_FIGHTRESULT() short record"));
}

TEST_F(FightTest, DelayedRefreshFiresOneSecondAfterItsOwnScheduling) {
    engine::Stage& stage = engine::Stage::get();
    fight->delayRequestCommanderInfo(41);
    // The steps are binary fractions, so their sums are exact. Up to the first check they add up
    // to 0.9375 s, just under the delay.
    stage.step(0.5);
    fight->delayRequestCommanderInfo(42);
    stage.step(0.25);
    stage.step(0.125);
    stage.step(0.0625);
    EXPECT_TRUE(commanders.asks.empty());
    stage.step(0.0625);  // 1.0 s after the first
    ASSERT_EQ(commanders.asks.size(), 1u);
    EXPECT_EQ(commanders.asks[0], std::make_pair(int64_t{41}, true));
    // The second refresh was scheduled at 0.5 s and is due at 1.5 s. These three steps reach
    // 1.4375 s, so it must still be waiting.
    stage.step(0.25);
    stage.step(0.125);
    stage.step(0.0625);
    EXPECT_EQ(commanders.asks.size(), 1u);
    stage.step(0.0625);  // 1.0 s after the second
    ASSERT_EQ(commanders.asks.size(), 2u);
    EXPECT_EQ(commanders.asks[1], std::make_pair(int64_t{42}, true));
    EXPECT_EQ(fight->getPendingRefreshCount(), 0u);
    // A refresh fires once; a long step afterwards brings no repeat.
    stage.step(5.0);
    EXPECT_EQ(commanders.asks.size(), 2u);
}

TEST_F(FightTest, PendingRefreshesSurviveClearAndDieWithTheHub) {
    fight->delayRequestCommanderInfo(41);
    // Clearing the hub empties its data but does not cancel refreshes already scheduled.
    hub->clear();
    EXPECT_EQ(fight->getPendingRefreshCount(), 1u);
    engine::Stage::get().step(1.0);
    EXPECT_EQ(commanders.asks.size(), 1u);

    fight->delayRequestCommanderInfo(43);
    fight->setCommanderLink(nullptr);
    PlayerInfoCtrl::releasePlayerInfoCtrl();  // frees the pending block (checked by the sanitizer)
    // The controller went away with the hub, so the pointer is reset to keep later code from using
    // freed memory.
    fight = nullptr;
    engine::Stage::get().step(2.0);
    EXPECT_EQ(commanders.asks.size(), 1u);
}

TEST_F(FightTest, MopUpAddsExperienceAlwaysAndRefreshesByTheStoredLevel) {
    commanders.store(1, 150, 1);  // needs 200
    commanders.store(2, 0, 0);    // needs 100
    // The negative gain is ignored: commander 2 ends at 99, where adding it would give 94. That is
    // one short of its need of 100, and commander 1 at 180 is short of 200.
    post(mopUp({{1, 30}, {2, -5}, {2, 99}}));
    EXPECT_EQ(commanders.exp(1), 180);
    EXPECT_EQ(commanders.exp(2), 99);
    EXPECT_EQ(fight->getPendingRefreshCount(), 0u);
    EXPECT_EQ(commanders.allAsks, 1);

    post(mopUp({{1, 20}, {5, 0}}));
    EXPECT_EQ(commanders.exp(1), 200);
    // Commander 1 reaches 180 + 20 = 200, and commander 5 is not stored. Either reason schedules a
    // refresh, even with a gain of 0.
    EXPECT_EQ(fight->getPendingRefreshCount(), 2u);
    EXPECT_EQ(commanders.allAsks, 1);

    // The count is clamped to the entries the record holds.
    post(mopUp({{2, 1}}).i32(1245, 1000));
    EXPECT_EQ(commanders.exp(2), 100);
    EXPECT_TRUE(engine::Log::contains("FightInfoCtrl::do_MSG_RESP_ECTYPEMOPUP() count 1000, room for 1"));
}

// One row of the prompt test: the stored rating answer, the switch and the saved count, then the
// count and prompt flag expected after one fight result.
struct RatingCase {
    int answer;
    bool enabled;
    int start;
    int expectCount;
    bool expectPending;
};

TEST_F(FightTest, RatingPromptCounter) {
    // Counts arriving at 5, 9 and 27 raise the prompt, while 6 does not. With answers 0 or 2, or
    // with the switch off, the count does not move at all.
    const RatingCase cases[] = {
        {-1, true, 4, 5, true}, {1, true, 8, 9, true},  {1, true, 26, 27, true},  {-1, true, 5, 6, false},
        {0, true, 4, 4, false}, {2, true, 4, 4, false}, {-1, false, 4, 4, false},
    };
    const std::string key = "WaitToAppraised_5000000123";
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " start " << c.start);
        fight->setCommanderLink(nullptr);
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        // The saved count has to be in place before the hub is started again, because the new
        // controller takes its starting value from there.
        engine::Prefs::get().setInt(key, c.start);
        startHub();
        ApplicationInfo::getInstance()->setCommentStar(c.enabled);
        hub->getPlayerInfo()->ratingState = c.answer;
        EXPECT_EQ(fight->getFightCount(), c.start);
        post(fightResult(1, {}));
        EXPECT_EQ(fight->getFightCount(), c.expectCount);
        EXPECT_EQ(fight->getShowAppraiseBoxFlag(), c.expectPending);
        // The default of -7 cannot be mistaken for a real count, so a missing key fails the check.
        EXPECT_EQ(engine::Prefs::get().getInt(key, -7), c.expectCount);
    }
}

TEST_F(FightTest, PendingPromptStopsTheCountUntilPutOff) {
    ApplicationInfo::getInstance()->setCommentStar(true);
    hub->getPlayerInfo()->ratingState = -1;
    for (int i = 0; i < 5; ++i) post(fightResult(1, {}));
    EXPECT_TRUE(fight->getShowAppraiseBoxFlag());
    post(fightResult(1, {}));
    post(fightResult(1, {}));
    // The two results after the fifth leave the count at 5, because a waiting prompt stops it.
    // Otherwise it would be 7.
    EXPECT_EQ(fight->getFightCount(), 5);

    fight->resetShowAppraiseBoxFlag();
    // Putting the prompt off resets the count both in memory and in the preferences, so it takes
    // five more results to raise it again.
    EXPECT_EQ(fight->getFightCount(), 0);
    EXPECT_FALSE(fight->getShowAppraiseBoxFlag());
    EXPECT_EQ(engine::Prefs::get().getInt("WaitToAppraised_5000000123", -7), 0);
    for (int i = 0; i < 4; ++i) post(fightResult(1, {}));
    EXPECT_FALSE(fight->getShowAppraiseBoxFlag());
    post(fightResult(1, {}));
    EXPECT_TRUE(fight->getShowAppraiseBoxFlag());
}

TEST_F(FightTest, ClearEmptiesRepairDataButKeepsFlags) {
    post(bruiseList({{11, 3}}));
    post(relive(0, 11, 1));
    post(Rec(1439, 16).i64(4, 5));
    // A record of 16 bytes has no room for a team, yet naming the home galaxy is enough to set the
    // fighting flag.
    Rec init(1416, 16);
    init.i64(4, kHomeId);
    post(init);
    hub->clear();
    EXPECT_TRUE(fight->GetBruiseShipInfo().empty());
    EXPECT_TRUE(fight->GetCancleJumpShipTeam().empty());
    EXPECT_EQ(fight->getNowBruiseShipInfo().shipCount, 0);
    EXPECT_TRUE(fight->isSpaceFighting());
}

TEST_F(FightTest, LogOnlyRecordsLogTheirLine) {
    const std::pair<int, const char*> cases[] = {
        {1403, "-------->resp  jump ship team info<------------"},
        {1408, "-------->resp  view jump ship team info<------------"},
        {1404, "-------->resp jump ship team complete info<------------"},
        {1445, "-------->resp  jump ship team notice info<------------"},
        {1441, "-------->resp  flight ship team info<------------"},
        {1413, "-------->resp  flight bout begin<------------"},
        {1414, "-------->resp  flight bout end<------------"},
        {1410, "-------->resp  flight section<------------"},
        {1444, "-------->resp  fight fortress section<------------"},
    };
    for (const auto& c : cases) {
        // Clearing the log for each case makes the count of 1 apply to this record alone. Four
        // bytes are only the head, so the line must not depend on a body.
        engine::Log::clear();
        post(Rec(c.first, 4));
        EXPECT_EQ(engine::Log::count(c.second), 1u) << c.first;
    }
}
