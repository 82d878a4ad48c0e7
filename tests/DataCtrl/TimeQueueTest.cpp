// The time queue in the hub: VIP changes, shields, buffs, production figures,
// storage caps and the server clock. The clock and the time zone are pinned.
#include <climits>

#include "PropsTestSupport.h"
#include "engine/Clock.h"

namespace itemstest {
namespace {

// One 12-byte slot of the queue record. The builder below sets its first eight bytes from these
// two fields and does not write the last four.
struct Entry {
    int type;
    int seconds;
};

// Builds record 1225 with the count at 4 and the slots from 8 on. Two entries make 8 + 2 x 12 = 32
// bytes, the second with its type at 20 and its seconds at 24. Tests that need a false count or a
// short record change the result afterwards.
Rec timeQueue(const std::vector<Entry>& entries) {
    Rec r(1225, 8 + entries.size() * 12);
    r.i32(4, static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i)
        r.i32(8 + i * 12, entries[i].type).i32(12 + i * 12, entries[i].seconds);
    return r;
}

class TimeQueueTest : public ItemsTest {
protected:
    // The observers are registered before a test posts its first record, so the counts start at
    // that record. With the clock pinned, time moves only where a test advances it.
    void SetUp() override {
        ItemsTest::SetUp();
        engine::Clock::setTimeZone("UTC");
        engine::Clock::set(1710000000, 0);
        for (int id : {2604, 2641, 2654}) posts->observe(id);
    }
    // Zone and language are set through static calls and would outlast the test, so both return to
    // the values the other tests expect.
    void TearDown() override {
        engine::Clock::setTimeZone("UTC");
        CCSetCurrentLanguage(0);
        ItemsTest::TearDown();
    }
    // Gives -100 when the last 2654 did not carry exactly four bytes. That cannot be taken for -1,
    // the type the player has without a VIP.
    int lastVip() {
        const std::vector<char>& p = posts->last[2654];
        return p.size() == 4 ? static_cast<int>(msgfield::read32(p.data())) : -100;
    }
    int vip() { return hub->getPlayerInfo()->vipType; }
};

// Contrasts two kinds of notice: 2641 follows each queue record, while 2654 needs a new type or a
// longer run.
TEST_F(TimeQueueTest, VipChangesAreAnnouncedWithTheNewType) {
    post(timeQueue({{9, 100}}));
    EXPECT_EQ(vip(), 9);
    EXPECT_EQ(posts->count(2654), 1);
    EXPECT_EQ(lastVip(), 9);
    EXPECT_EQ(posts->count(2641), 1);
    EXPECT_EQ(posts->count(2604), 1);

    post(timeQueue({{10, 100}}));
    EXPECT_EQ(posts->count(2654), 2);
    EXPECT_EQ(lastVip(), 10);

    // The same type again: announced only when it runs longer than projected.
    engine::Clock::advance(30);  // 70 s projected
    // 80 s against the 70 s still projected is an extension, so this one is announced.
    post(timeQueue({{10, 80}}));
    EXPECT_EQ(posts->count(2654), 3);
    engine::Clock::advance(10);  // 70 s projected
    // 80 s less the 10 s gone leaves 70 s, and the record brings 60. A shorter run is taken over
    // without a notice.
    post(timeQueue({{10, 60}}));
    EXPECT_EQ(posts->count(2654), 3);
    post(timeQueue({{10, 60}}));  // exactly as projected
    EXPECT_EQ(posts->count(2654), 3);
    EXPECT_EQ(vip(), 10);
    // Five records were posted, so five 2641 came, two of them with no VIP notice beside them.
    EXPECT_EQ(posts->count(2641), 5);
}

TEST_F(TimeQueueTest, AQueueWithoutARunningVipClearsItSilently) {
    post(timeQueue({{11, 500}}));
    EXPECT_EQ(posts->count(2654), 1);
    // An entry with 0 seconds is not running, so this queue holds no VIP although type 11 is
    // listed.
    post(timeQueue({{11, 0}, {5, 100}}));
    EXPECT_EQ(vip(), -1);
    EXPECT_EQ(posts->count(2654), 1);
    EXPECT_EQ(hub->getCurrentVipData(), nullptr);
    // Type 8 and 12 are no VIP levels.
    post(timeQueue({{8, 100}, {12, 100}}));
    EXPECT_EQ(vip(), -1);
    EXPECT_EQ(posts->count(2654), 1);
}

// Two readers disagree on purpose here. The current entry is found from the front, skipping type 9
// with its 0 s, and is 10; the player's type is what the last running VIP entry left, 11.
TEST_F(TimeQueueTest, TheFirstRunningVipEntryIsTheCurrentOne) {
    post(timeQueue({{1, 30}, {9, 0}, {10, 50}, {11, 20}}));
    const MSG_RESP_TIMEQUEUE_TEMP* current = hub->getCurrentVipData();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(+current->type, 10);
    EXPECT_EQ(vip(), 11);  // the last running VIP entry sets the type
    // The lookup by type asks whether an entry is listed, not whether it has time left: 9 has 0 s
    // and still counts.
    EXPECT_TRUE(hub->isHaveTimeQueueStateByType(9));
    EXPECT_FALSE(hub->isHaveTimeQueueStateByType(5));
}

TEST_F(TimeQueueTest, RecordCountsAreCutToTheRecord) {
    Rec r = timeQueue({{5, 10}, {6, 10}});
    // Overwrites the count but keeps the length of 32 bytes, so (32 - 8) / 12 = 2 entries can be
    // read.
    r.i32(4, 1000);
    post(r);
    engine::Clock::TimeOfDay receipt;
    EXPECT_EQ(hub->GetTimeQueue(receipt).size(), 2u);
    EXPECT_EQ(receipt.sec, 1710000000);
    EXPECT_TRUE(engine::Log::contains("PlayerInfoCtrl::do_MSG_RESP_TIMEQUEUE() count 1000 clamped to 2"));
    // A negative count reads as 0 and empties the queue, even though one whole entry follows it.
    post(timeQueue({{5, 10}}).i32(4, -3));
    EXPECT_TRUE(hub->GetTimeQueue(receipt).empty());
    // Too short for its count: the queue stays, nothing is posted.
    post(timeQueue({{5, 10}}));
    const int before = posts->count(2641);
    // An empty queue record is 8 bytes. At 7 the count itself is incomplete, which is not the same
    // as a count of 0: the old entry must survive.
    post(timeQueue({}).cut(7));
    EXPECT_EQ(hub->GetTimeQueue(receipt).size(), 1u);
    EXPECT_EQ(posts->count(2641), before);
}

TEST_F(TimeQueueTest, ElapsedTimeIsTruncatedToWholeSeconds) {
    engine::Clock::set(1710000000, 600000);
    post(timeQueue({{5, 10}}));
    // The clock goes from .6 to 3.5 s past the full second. Subtracting whole seconds alone would
    // give 3; with the fractions the elapsed time is 2.9 and is cut to 2.
    engine::Clock::advance(2.9);
    EXPECT_EQ(hub->getTimeQueueElapseTime(), 2);
    engine::Clock::advance(0.1);
    EXPECT_EQ(hub->getTimeQueueElapseTime(), 3);
}

// Types 1 to 4 are shields and their seconds are summed; 0 and 5 are not. Here 100 + 50 = 150, and
// 30.5 s later 119.5 are left, shown as 120. At 149.9 s the last tenth still shows as 1.
TEST_F(TimeQueueTest, ShieldsAddUpAndCountDownRoundedUp) {
    EXPECT_EQ(hub->getShieldTime(), 0);  // no queue
    post(timeQueue({{1, 100}, {5, 999}, {3, 50}}));
    engine::Clock::advance(30.5);
    EXPECT_EQ(hub->getShieldTime(), 120);
    engine::Clock::advance(119.4);
    EXPECT_EQ(hub->getShieldTime(), 1);
    engine::Clock::advance(1);
    EXPECT_EQ(hub->getShieldTime(), 0);  // never below 0
    post(timeQueue({{5, 999}, {0, 50}}));
    EXPECT_EQ(hub->getShieldTime(), 0);  // no shield among the entries
    post(timeQueue({{4, 10}, {2, 20}}));
    EXPECT_EQ(hub->getShieldTime(), 30);
}

// The queue is posted once and never refreshed, so the changes below come from the clock alone. An
// entry whose time is exactly used up no longer counts, as the 10 s boost shows after 10 s.
TEST_F(TimeQueueTest, BuffsCountOnlyWhileRunning) {
    post(timeQueue({{5, 60}, {7, 10}, {9, 30}}));
    EXPECT_FLOAT_EQ(hub->GetBufferValue(5), 0.1f);
    EXPECT_FLOAT_EQ(hub->GetBufferValue(6), 0.f);
    // VIP share plus the boost.
    EXPECT_FLOAT_EQ(hub->GetAddBufferValue(1), 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(hub->GetAddBufferValue(2), 0.3f + 0.1f);
    EXPECT_FLOAT_EQ(hub->GetAddBufferValue(3), 0.4f);
    EXPECT_FLOAT_EQ(hub->GetAddBufferValue(4), 0.f);
    engine::Clock::advance(10);  // the gold boost ends
    EXPECT_FLOAT_EQ(hub->GetBufferValue(7), 0.f);
    EXPECT_FLOAT_EQ(hub->GetAddBufferValue(1), 0.5f);
    engine::Clock::advance(20);  // the VIP time ends
    EXPECT_FLOAT_EQ(hub->GetAddBufferValue(2), 0.1f);
    engine::Clock::advance(30);
    EXPECT_FLOAT_EQ(hub->GetBufferValue(5), 0.f);
    EXPECT_TRUE(hub->isHaveTimeQueueStateByType(5));  // still listed
}

TEST_F(TimeQueueTest, VipRatesComeFromTheVipBuff) {
    // The outputs start at -1, so a call that left them untouched would sum to -3 and fail the
    // check for 0.
    float metal = -1, gas = -1, money = -1;
    hub->getVIPResIncreaseProductionRate(metal, gas, money);
    EXPECT_EQ(metal + gas + money, 0.f);
    EXPECT_EQ(hub->getVIPBuildCreateDecreaseTimeRate(), 0.f);
    EXPECT_EQ(hub->getVIPTechReseachDeccreaseTimeRate(), 0.f);
    post(timeQueue({{10, 100}}));
    hub->getVIPResIncreaseProductionRate(metal, gas, money);
    EXPECT_FLOAT_EQ(metal, 0.5f);
    EXPECT_FLOAT_EQ(gas, 0.6f);
    EXPECT_FLOAT_EQ(money, 0.75f);
    EXPECT_FLOAT_EQ(hub->getVIPBuildCreateDecreaseTimeRate(), 0.2f);
    EXPECT_FLOAT_EQ(hub->getVIPTechReseachDeccreaseTimeRate(), 0.25f);
}

TEST_F(TimeQueueTest, ProductionAndItsBonuses) {
    // Helium-3 wells at levels 0 and 2 (10 + 20), a placed one, boosters 22 at
    // levels 0 then 1 (the last one counts), a metal mine, a mint.
    post(
        buildList(kHomeId, {{1, 1, 0}, {2, 1, 2}, {3, 1, -1}, {4, 22, 0}, {5, 22, 1}, {6, 2, 1}, {7, 3, 0}}));
    // The argument is a set of flags: 0 is the bare production, 1 technology, 2 alliance, 4 the
    // time queue, 8 the booster buildings. With a flag set the result is the bonus alone, without
    // the 30 produced.
    EXPECT_EQ(hub->GetAddGas(0), 30);
    EXPECT_EQ(hub->GetAddMetal(0), 50);
    EXPECT_EQ(hub->GetAddMoney(0), 100);
    EXPECT_EQ(hub->GetBulidingGas(-1), 0);
    EXPECT_EQ(hub->GetBulidingAddGas(1), 50);

    EXPECT_EQ(hub->GetAddGas(1), 0);  // technology 107 at level 0
    CLIENT_TECHINFO techs = techList({{107, 2}, {108, 1}});
    hub->GetTechInfoCtrl()->setTechInfo(&techs);
    EXPECT_EQ(hub->GetAddGas(1), 9);     // 30 x 30 / 100
    EXPECT_EQ(hub->GetAddMoney(1), 10);  // 100 x 10 / 100
    EXPECT_EQ(hub->GetAddMetal(1), 0);

    EXPECT_EQ(hub->GetAddGas(2), 0);  // in no alliance
    hub->getPlayerRoleInfo()->consortiaId = 77;
    hub->GetConsortiaInfoCtrl()->GetConsortiaMyself()->productionBonus = 50;
    EXPECT_EQ(hub->GetAddGas(2), 15);
    hub->getPlayerRoleInfo()->consortiaId = -1;

    EXPECT_EQ(hub->GetAddGas(4), 0);
    post(timeQueue({{9, 100}, {6, 100}}));
    EXPECT_EQ(hub->GetAddGas(4), 18);   // 30 x (0.4 + 0.2)
    EXPECT_EQ(hub->GetAddGas(8), 15);   // 30 x 50 %
    EXPECT_EQ(hub->GetAddMetal(8), 0);  // no metal booster
    // The bonuses are added, each taken from the bare 30 and not from one another: 9 + 15 = 24,
    // and with the queue's 18 it is 42.
    EXPECT_EQ(hub->GetAddGas(1 | 8), 24);
    EXPECT_EQ(hub->GetAddGas(1 | 4 | 8), 42);
}

TEST_F(TimeQueueTest, GainsAreCappedByTheStore) {
    post(buildList(kHomeId, {{1, 4, 0}}));  // caps: metal 1000, helium-3 500, gold 2000
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    // Triples are in the order metal, helium-3, gold. The result is false as soon as one gain had
    // to be cut.
    struct Case {
        int stored[3];
        int gain[3];
        int after[3];
        bool valid;
    };
    // The room is the cap less the stock, and 0 when the stock is over the cap: 1000 - 900 leaves
    // 100 of a gain of 200. Comparing stock plus gain with the cap would overflow for INT_MAX.
    // Negative gains pass unchanged.
    const Case cases[] = {
        {{900, 0, 1500}, {100, 0, 500}, {100, 0, 500}, true},  // exactly the caps
        {{900, 0, 0}, {200, 0, 0}, {100, 0, 0}, false},
        {{0, 450, 0}, {0, 60, 0}, {0, 50, 0}, false},
        {{1200, 0, 0}, {10, 0, 0}, {0, 0, 0}, false},  // already over the cap
        {{900, 0, 0}, {-5, 0, 0}, {-5, 0, 0}, true},   // a loss is never a gain
        {{1200, 600, 2500}, {-5, -1, INT_MIN}, {-5, -1, INT_MIN}, true},
        {{900, 0, 0}, {INT_MAX, 0, 0}, {100, 0, 0}, false},  // no overflow
        {{-100, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, true},
    };
    for (const Case& c : cases) {
        res->metal = c.stored[0];
        res->helium = c.stored[1];
        res->gold = c.stored[2];
        // The call cuts its arguments in place, so it gets fresh copies and the table keeps the
        // input for the messages.
        int metal = c.gain[0], gas = c.gain[1], gold = c.gain[2];
        EXPECT_EQ(hub->checkResourceAddValid(metal, gas, gold), c.valid) << c.stored[0] << " + " << c.gain[0];
        EXPECT_EQ(metal, c.after[0]) << c.stored[0] << " + " << c.gain[0];
        EXPECT_EQ(gas, c.after[1]) << c.stored[1] << " + " << c.gain[1];
        EXPECT_EQ(gold, c.after[2]) << c.stored[2] << " + " << c.gain[2];
    }
    // The store at level 1 holds more.
    post(buildList(kHomeId, {{1, 4, 1}}));
    res->metal = 900;
    int metal = 200, gas = 0, gold = 0;
    EXPECT_TRUE(hub->checkResourceAddValid(metal, gas, gold));
    EXPECT_EQ(metal, 200);
}

TEST_F(TimeQueueTest, ServerTimeCountsOnFromTheLatestRoleRecord) {
    post(Rec(1977, 12).i64(4, 1700000000LL));
    EXPECT_EQ(hub->getServerTimeWhenLogin(), 1700000000u);
    hub->saveServerTime();
    engine::Clock::advance(90.7);
    EXPECT_EQ(hub->getElapseTime(), 90);
    EXPECT_EQ(hub->getServerTimeBySecond(), 1700000090);
    // A role record restarts the count.
    post(Rec(1007, sizeof(MSG_ROLE_INFO)).i64(4, kHomeId));
    // The count restarts from the login time, so the server time steps back by the 90 s already
    // counted.
    EXPECT_EQ(hub->getServerTimeBySecond(), 1700000000);
    engine::Clock::advance(5);
    EXPECT_EQ(hub->getServerTimeBySecond(), 1700000005);
    // Too short: the login time stays.
    post(Rec(1977, 12).i64(4, 5).cut(11));
    EXPECT_EQ(hub->getServerTimeWhenLogin(), 1700000000u);
}

TEST_F(TimeQueueTest, ServerTimeTextFollowsTheGameLanguage) {
    post(Rec(1977, 12).i64(4, 1700000000LL));  // 2023-11-14 22:13:20 UTC
    hub->saveServerTime();
    // The device's own zone does not matter.
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/Sao_Paulo"}) {
        // If the device's zone were used, Shanghai would show 06:13 a.m. for language 0 as well.
        engine::Clock::setTimeZone(zone);
        CCSetCurrentLanguage(0);
        EXPECT_EQ(hub->serverTimeToString(), "05:13 p.m.") << zone;  // UTC-5
        CCSetCurrentLanguage(1);
        EXPECT_EQ(hub->serverTimeToString(), "06:13 a.m.") << zone;  // UTC+8
        CCSetCurrentLanguage(7);
        EXPECT_EQ(hub->serverTimeToString(), "05:13 p.m.") << zone;
    }
}

TEST_F(TimeQueueTest, ServerDateOfTheRoleRecordInTheLocalZone) {
    MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    role->year = 2024;
    role->month = 3;
    role->day = 15;
    // Seconds since midnight: 37230, or 10:20:30.
    role->serverDayTime = 10 * 3600 + 20 * 60 + 30;
    hub->saveServerTime();
    engine::Clock::advance(5);
    EXPECT_EQ(hub->getServerTime_T(), 1710498030 + 5);
    engine::Clock::setTimeZone("Asia/Shanghai");
    // The same date and time of day lies 8 hours earlier in UTC when read as Shanghai time. The
    // zone applies at the call, since nothing was saved again after the change.
    EXPECT_EQ(hub->getServerTime_T(), 1710498030 - 8 * 3600 + 5);
}

}  // namespace
}  // namespace itemstest
