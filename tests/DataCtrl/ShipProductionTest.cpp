// The ship production queue, the home stock and the body and part upgrades.
#include <gtest/gtest.h>

#include <vector>

#include "DataCtrl/DesignTestSupport.h"
#include "DataCtrl/FleetTestSupport.h"
#include "engine/Clock.h"

using hubtest::Rec;

namespace {

// One order of the queue record. It takes 20 bytes there: the model in 8, seconds and ships in 4
// each, and 4 more that the tests leave unset.
struct Order {
    int64_t model;
    int seconds;
    int ships;
};

// Capacity is at offset 4, the order count at 10 and the orders start at 12. The second order thus
// has its model at 32, its seconds at 40 and its ships at 44.
Rec queueRecord(int capacity, const std::vector<Order>& orders) {
    Rec r(1314, 12 + 20 * orders.size());
    r.i32(4, capacity).i16(8, 3).i16(10, static_cast<int>(orders.size()));
    for (size_t i = 0; i < orders.size(); ++i)
        r.i64(12 + 20 * i, orders[i].model)
            .i32(20 + 20 * i, orders[i].seconds)
            .i32(24 + 20 * i, orders[i].ships);
    return r;
}

// The index is a position in the current queue, so it shifts when an earlier order leaves. The
// tests also pass -1, for ships that belong to no queued order.
Rec complete(int index, int count, int64_t model) {
    Rec r(1315, 20);
    r.i32(4, index).i32(8, count).i64(12, model);
    return r;
}

class ShipProduction : public fleettest::FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        // With the clock set by hand, the receipt time stamped on orders and upgrades can be
        // compared exactly.
        engine::Clock::useManual();
        engine::Clock::set(1000, 250);
    }
    std::vector<int64_t> queueModels() const {
        std::vector<int64_t> out;
        for (const auto& e : ships->GetBulidShipInfo()) out.push_back(+e.order.modelId);
        return out;
    }
};

TEST_F(ShipProduction, QueueRecordReplacesTheQueueWithTheReceiptTime) {
    // The first record has more orders than the second, so anything left over from it would show
    // in the queue.
    hubtest::post(queueRecord(50, {{7, 60, 5}, {8, 120, 2}, {9, 10, 1}}));
    hubtest::post(queueRecord(40, {{10, 30, 4}, {11, 90, 6}}));
    EXPECT_EQ(ships->getMaxCreateShipNum(), 40);
    ASSERT_EQ(queueModels(), (std::vector<int64_t>{10, 11}));
    const auto& first = ships->GetBulidShipInfo()[0];
    EXPECT_EQ(first.sec, 1000);
    EXPECT_EQ(first.usec, 250);
    EXPECT_EQ(first.order.seconds, 30);
    EXPECT_EQ(first.order.shipCount, 4);
}

TEST_F(ShipProduction, QueueCountIsBoundedByTheRecordLength) {
    // The record is 12 + 2 * 20 = 52 bytes long, so only two orders can be read, whatever the
    // count says.
    Rec r = queueRecord(5, {{7, 60, 5}, {8, 120, 2}});
    r.i16(10, 500);  // claims far more orders than it carries
    hubtest::post(r);
    EXPECT_EQ(queueModels(), (std::vector<int64_t>{7, 8}));
}

TEST_F(ShipProduction, NewOrderAppendsAndNeverDrivesTheCapacityNegative) {
    hubtest::post(queueRecord(20, {{7, 60, 5}}));
    Rec order(1310, 20);
    // 30 ships against a capacity of 20 would leave -10; the capacity stops at 0, yet the order is
    // still queued in full.
    order.i64(4, 99).i32(12, 300).i32(16, 30);
    hubtest::post(order);
    EXPECT_EQ(queueModels(), (std::vector<int64_t>{7, 99}));
    EXPECT_EQ(ships->GetBulidShipInfo()[1].order.shipCount, 30);
    EXPECT_EQ(ships->getMaxCreateShipNum(), 0);
}

TEST_F(ShipProduction, CancelActsOnlyOnAnIndexInsideTheQueue) {
    struct Case {
        int index;
        int result;
        std::vector<int64_t> left;
        int capacity;
    };
    // With result 1 the capacity grows by the 4 ships the record names, 10 + 4 = 14, not by the 2
    // that order 8 holds. It grows even when the index removes no order.
    const Case cases[] = {
        {1, 1, {7, 9}, 14},      // cancelled: the order goes, its ships come back
        {-1, 1, {7, 8, 9}, 14},  // a negative index cancels nothing
        {3, 1, {7, 8, 9}, 14},   // past the end
        {0, 0, {7, 8, 9}, 10},   // refused
    };
    for (const Case& c : cases) {
        // Posting the queue again for each case resets both the orders and the capacity to 10, so
        // no case depends on the one before.
        hubtest::post(queueRecord(10, {{7, 60, 5}, {8, 120, 2}, {9, 10, 1}}));
        Rec r(1312, 16);
        r.i32(4, c.index).i32(8, 4).i32(12, c.result);
        hubtest::post(r);
        EXPECT_EQ(queueModels(), c.left) << "index " << c.index << " result " << c.result;
        EXPECT_EQ(ships->getMaxCreateShipNum(), c.capacity) << "index " << c.index;
    }
}

TEST_F(ShipProduction, SpeedUpMovesTheOrderIntoTheStock) {
    hubtest::post(queueRecord(10, {{7, 60, 5}, {8, 120, 2}}));
    Rec bad(1367, 12);
    // Offset 4 is the result, where 0 means success, unlike the cancel record, where 1 does.
    // Offset 8 is the index, and 2 is one past the end of this queue.
    bad.i32(4, 0).i32(8, 2);
    hubtest::post(bad);
    EXPECT_EQ(queueModels().size(), 2u);
    Rec refused(1367, 12);
    refused.i32(4, 1).i32(8, 0);
    hubtest::post(refused);
    EXPECT_EQ(queueModels().size(), 2u);
    Rec ok(1367, 12);
    ok.i32(4, 0).i32(8, 1);
    hubtest::post(ok);
    EXPECT_EQ(queueModels(), (std::vector<int64_t>{7}));
    // The stock gets the ship count of the removed order, as the record itself carries none.
    EXPECT_EQ(ships->getShipNum(8), 2);
}

TEST_F(ShipProduction, CompletedShipsLeaveTheRestAndKeepTheOrder) {
    hubtest::post(queueRecord(10, {{7, 60, 5}, {8, 120, 9}}));
    // Three of the five ships are done: the stock of model 7 gets 3, and the order stays first
    // with 2 left.
    hubtest::post(complete(0, 3, 12345));  // the order's model counts, not the record's
    EXPECT_EQ(ships->getShipNum(7), 3);
    EXPECT_EQ(ships->getShipNum(12345), 0);
    ASSERT_EQ(queueModels(), (std::vector<int64_t>{7, 8}));
    EXPECT_EQ(ships->GetBulidShipInfo()[0].order.shipCount, 2);
    // The last 2 ships finish the order, so it leaves the queue and model 8 moves up to index 0,
    // which the next record uses.
    hubtest::post(complete(0, 2, 7));
    EXPECT_EQ(queueModels(), (std::vector<int64_t>{8}));
    EXPECT_EQ(ships->getShipNum(7), 5);
    // More ships than the order had left: the order is done, not left at -1.
    hubtest::post(complete(0, 10, 8));
    EXPECT_TRUE(queueModels().empty());
    EXPECT_EQ(ships->getShipNum(8), 10);
}

TEST_F(ShipProduction, CompletedShipsOutsideTheQueue) {
    hubtest::post(queueRecord(10, {{7, 60, 5}}));
    // Index -1 points at no order, so here the model in the record decides where the ships go.
    hubtest::post(complete(-1, 4, 33));
    EXPECT_EQ(ships->getShipNum(33), 4);
    // Without an order and without a valid model there is nothing to book, and no "-1" entry may
    // appear in the stock.
    hubtest::post(complete(-1, 4, -1));
    EXPECT_EQ(ships->GetShipArrageInfo().count("-1"), 0u);
    // Other indexes outside the queue are errors: neither the queue nor the stock changes, even
    // though model 7 is queued.
    hubtest::post(complete(5, 4, 7));
    hubtest::post(complete(-2, 4, 7));
    EXPECT_EQ(ships->GetBulidShipInfo()[0].order.shipCount, 5);
    EXPECT_EQ(ships->getShipNum(7), 0);
    EXPECT_TRUE(engine::Log::contains("do_MSG_RESP_SHIPCREATINGCOMPLETE, Index Error!"));
}

TEST_F(ShipProduction, StockRecordAndCounts) {
    Rec r(1319, 8 + 12 * 3);
    // Entries start at offset 8 and take 12 bytes, an 8-byte model and a 4-byte count. Model 5
    // comes twice, with 10 and then 7, and the counts are not added up.
    r.i16(4, 3).i64(8, 5).i32(16, 10).i64(20, 6).i32(28, 1).i64(32, 5).i32(40, 7);
    ships->AddShipNum(77, 3);
    hubtest::post(r);
    EXPECT_EQ(ships->getShipNum(77), 0);  // replaced whole
    EXPECT_EQ(ships->getShipNum(5), 7);   // the later entry wins
    EXPECT_EQ(ships->getShipNum(6), 1);

    // Model -1 and a count of 0 are both refused, and the return value tells the caller so.
    EXPECT_FALSE(ships->AddShipNum(-1, 3));
    EXPECT_FALSE(ships->AddShipNum(5, 0));
    EXPECT_TRUE(ships->AddShipNum(5, 3));
    EXPECT_EQ(ships->getShipNum(5), 10);
    EXPECT_TRUE(ships->DelShipNum(5, 2));
    EXPECT_EQ(ships->getShipNum(5), 8);
    // Taking the last 8 ships erases the entry instead of leaving a 0, which is why the next
    // removal returns false.
    EXPECT_TRUE(ships->DelShipNum(5, 8));
    EXPECT_EQ(ships->GetShipArrageInfo().count("5"), 0u);
    EXPECT_FALSE(ships->DelShipNum(5, 1));
    ships->setShipNum(9, 4);
    EXPECT_EQ(ships->getShipNum(9), 4);
}

TEST_F(ShipProduction, ClearEmptiesQueueStockAndUpgrades) {
    hubtest::post(queueRecord(10, {{7, 60, 5}}));
    ships->AddShipNum(7, 1);
    // This pair is set by a direct call, not by a record, and goes back to -1 on clear(), while
    // the capacity goes back to 0.
    ships->setLastBuildInfo(7, 3);
    Rec up(1356, 14);
    up.i32(4, 1101).i32(8, 60);
    hubtest::post(up);
    ships->clear();
    EXPECT_TRUE(ships->GetBulidShipInfo().empty());
    EXPECT_TRUE(ships->GetShipArrageInfo().empty());
    EXPECT_TRUE(ships->GetShipBodyUpgradeInfo().empty());
    EXPECT_EQ(ships->getMaxCreateShipNum(), 0);
    EXPECT_EQ(+ships->getLastBuildID(), -1);
    EXPECT_EQ(ships->getLastBuildAmount(), -1);
}

// Built on ShipProduction for its manual clock, since running upgrades are stamped with the
// receipt time as well.
class ShipUpgrade : public ShipProduction {};

TEST_F(ShipUpgrade, RunningUpgradesRecord) {
    Rec r(1369, 28);
    // The percent is at offset 4, the two counts at 8 and 10, and from 12 on come 8-byte entries
    // of id and seconds, bodies before parts. The part entry starts at 12 + 8 = 20.
    r.i32(4, 15).i16(8, 1).i16(10, 1).i32(12, 1101).i32(16, 300).i32(20, 2201).i32(24, 90);
    hubtest::post(r);
    EXPECT_EQ(ships->GetIncUpgradePercent(), 15);
    // The entry is asserted before it is read with [], because on a standard map [] would insert a
    // missing one and hide the failure.
    ASSERT_EQ(ships->GetShipBodyUpgradeInfo().count(1101), 1u);
    EXPECT_EQ(ships->GetShipBodyUpgradeInfo()[1101].seconds, 300);
    EXPECT_EQ(ships->GetShipBodyUpgradeInfo()[1101].sec, 1000);
    ASSERT_EQ(ships->GetShipPartUpgradeInfo().count(2201), 1u);
    EXPECT_EQ(ships->GetShipPartUpgradeInfo()[2201].seconds, 90);

    // After the body entry at 12 to 19 only 4 bytes remain, half an entry, so no part is read. The
    // part from the first record is gone too, as each record replaces both stores.
    Rec shortRec(1369, 24);  // claims a part entry it does not hold
    shortRec.i32(4, 1).i16(8, 1).i16(10, 1).i32(12, 1101).i32(16, 5);
    hubtest::post(shortRec);
    EXPECT_EQ(ships->GetShipBodyUpgradeInfo().size(), 1u);
    EXPECT_TRUE(ships->GetShipPartUpgradeInfo().empty());
}

TEST_F(ShipUpgrade, StartedSpedUpAndFailedUpgrades) {
    Rec body(1356, 14);
    // Offset 12 is the kind, with 0 for a body, and offset 13 the result, with 0 for a started
    // upgrade.
    body.i32(4, 1101).i32(8, 60).u8(12, 0).u8(13, 0);
    hubtest::post(body);
    Rec part(1356, 14);
    part.i32(4, 2201).i32(8, 30).u8(12, 5).u8(13, 0);  // any kind but 0 is a part
    hubtest::post(part);
    EXPECT_EQ(ships->GetShipBodyUpgradeInfo().count(1101), 1u);
    EXPECT_EQ(ships->GetShipPartUpgradeInfo().count(2201), 1u);

    // Moving the clock shows that a speed-up stamps the entry anew: 60 seconds from 1000 become 7
    // seconds from 2000.
    engine::Clock::set(2000, 0);
    Rec speed(1345, 21);
    speed.i32(4, 1101).i32(8, 7).u8(20, 0);
    hubtest::post(speed);
    EXPECT_EQ(ships->GetShipBodyUpgradeInfo()[1101].seconds, 7);
    EXPECT_EQ(ships->GetShipBodyUpgradeInfo()[1101].sec, 2000);
    Rec missing(1345, 21);
    // Id 4444 is not running. The record must not create an entry for it, and the part store
    // indeed still has just one at the end.
    missing.i32(4, 4444).i32(8, 7).u8(20, 1);
    hubtest::post(missing);
    EXPECT_TRUE(engine::Log::contains("do_MSG_RESP_SPEEDSHIPBODYUPGRADE can't find Upgrade Body"));

    Rec failed(1356, 14);
    // The failed id 1102 was not running, yet 1101 goes as well: a failure empties the whole store
    // of its kind and leaves the other kind alone.
    failed.i32(4, 1102).i32(8, 60).u8(12, 0).u8(13, 1);
    hubtest::post(failed);
    EXPECT_TRUE(ships->GetShipBodyUpgradeInfo().empty());
    EXPECT_EQ(ships->GetShipPartUpgradeInfo().size(), 1u);
}

TEST_F(ShipUpgrade, CompletedUpgradeReplacesTheLearnedIdByTheNextLevel) {
    ships->AddShipBodyId(1101);
    ships->AddShipBodyId(1203);
    ships->AddShipPartId(3001);
    Rec body(1356, 14);
    body.i32(4, 1203).i32(8, 60);
    hubtest::post(body);

    Rec done(1370, 9);
    // The next level is the id plus one. 1203 becomes 1204 at the same place in the list, and its
    // running upgrade is removed.
    done.i32(4, 1203).u8(8, 0);
    hubtest::post(done);
    EXPECT_EQ(ships->GetBodyInfo(), (std::vector<int32_t>{1101, 1204}));
    EXPECT_TRUE(ships->GetShipBodyUpgradeInfo().empty());

    Rec notLearned(1370, 9);
    // An id that was not learned has no entry to replace, so its next level, 5001, is added at the
    // end.
    notLearned.i32(4, 5000).u8(8, 1);
    hubtest::post(notLearned);
    EXPECT_EQ(ships->GetPartInfo(), (std::vector<int32_t>{3001, 5001}));

    Rec other(1370, 9);
    // Kind 2 is ignored here, while the start record takes any kind but 0 as a part. 3001 is
    // learned, so handling it as a part would have turned it into 3002.
    other.i32(4, 3001).u8(8, 2);
    hubtest::post(other);
    EXPECT_EQ(ships->GetPartInfo(), (std::vector<int32_t>{3001, 5001}));
    EXPECT_EQ(ships->GetBodyInfo(), (std::vector<int32_t>{1101, 1204}));
}

TEST_F(ShipUpgrade, ShortRecordsChangeNothing) {
    ships->AddShipBodyId(1101);
    // Each length ends before the last field its handler needs: 6 of 9 bytes, 10 of 14 and 12 of
    // 20.
    hubtest::post(Rec(1370, 6));
    hubtest::post(Rec(1356, 10));
    hubtest::post(Rec(1315, 12));
    EXPECT_EQ(ships->GetBodyInfo(), (std::vector<int32_t>{1101}));
    EXPECT_TRUE(ships->GetShipBodyUpgradeInfo().empty());
    EXPECT_TRUE(engine::Log::contains("ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADECOMPLETE() short record"));
}

}  // namespace

// The queue limit and the speed-up price over the tables of tests/fixtures/designs.
namespace {

// Runs on the design tables, because the queue limit and the speed-up price are worked out from
// table rows.
class ProductionTables : public designtest::DesignTest {
protected:
    static void queueOf(int orders) {
        designtest::Rec r(1314, 12 + 20 * orders);
        // The capacity stays at 10 in every case, so a change in the outcome comes from the
        // shipyard level, the technology or the number of orders.
        r.i32(4, 10).i16(10, orders);
        for (int i = 0; i < orders; ++i) r.i64(12 + 20 * i, 100 + i).i32(24 + 20 * i, 1);
        designtest::post(r);
    }
};

TEST_F(ProductionTables, QueueIsFullAtOrAboveItsLimit) {
    struct Case {
        int shipyardLevel;  // -1: no shipyard
        bool docks;         // technology 105 adds one order
        int orders;
        bool full;
    };
    // In these rows the limit is the level plus one, and technology 105 adds one more: level 1
    // holds 2 orders, or 3 with it, and level 2 holds 3 or 4.
    const Case cases[] = {
        {1, false, 1, false}, {1, false, 2, true},  {1, true, 2, false},
        {1, true, 3, true},   {2, false, 3, true},  {2, false, 4, true},  // more than the limit is still full
        {2, true, 3, false},  {0, false, 0, false}, {-1, false, 0, true},  // no shipyard: no order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.shipyardLevel << " docks " << c.docks << " orders " << c.orders);
        if (c.shipyardLevel < 0)
            buildings({{5, 10, 1}});
        else
            buildings({{6, 7, c.shipyardLevel}});
        // The empty list has to undo the technology of the row before: level 2 with three orders
        // is full only without it.
        research(c.docks ? std::vector<std::pair<int, int>>{{105, 1}} : std::vector<std::pair<int, int>>{});
        queueOf(c.orders);
        // Makes sure the queue really holds the wanted orders before the limit is judged.
        ASSERT_EQ(static_cast<int>(ships->GetBulidShipInfo().size()), c.orders);
        EXPECT_EQ(ships->CheckBuildShipQueueFull(), c.full);
    }
}

TEST_F(ProductionTables, SpeedUpPriceByBands) {
    // Base 1 up to 60 s; then 0.1 a second to 600, 0.05 to 3600, 0.02 to 86400.
    const struct {
        int seconds;
        int price;
    } cases[] = {
        {-5, 1},   {0, 1},    {30, 1},     {60, 1},     {61, 1},       {70, 2},        {300, 25},
        {600, 55}, {601, 55}, {3600, 205}, {3700, 207}, {86400, 1861}, {100000, 1861},  // past the last band:
                                                                                        // not charged
    };
    // The bands add up and the fraction is dropped. 61 s gives 1 + 0.1 = 1.1, so 1; 3700 s gives 1
    // + 54 + 150 + 2 = 207. The last band ends at 1 + 54 + 150 + 1656 = 1861.
    for (const auto& c : cases) EXPECT_EQ(ships->GetSpeedBuildUseMoney(c.seconds), c.price) << c.seconds;

    // A price that works out at 0 is raised to 1.
    restartWith({{"xml/base/BuildingSpeed.xml",
                  "<BuildingSpeed><Row Type=\"2\"><Step Credit=\"0\" Time=\"60\"/>"
                  "<Step Time=\"600\" Variable=\"0\"/></Row></BuildingSpeed>"}});
    // 10 s falls in the first step with credit 0, and 500 s in the second with a rate of 0, so
    // both reach the minimum by different ways.
    EXPECT_EQ(ships->GetSpeedBuildUseMoney(10), 1);
    EXPECT_EQ(ships->GetSpeedBuildUseMoney(500), 1);
}

}  // namespace
