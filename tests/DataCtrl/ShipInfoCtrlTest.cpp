// The ship controller's message table and its reset.
#include <gtest/gtest.h>

#include <vector>

#include "DataCtrl/FleetTestSupport.h"

using fleettest::kHome;
using hubtest::Rec;

namespace {

class ShipCtrl : public fleettest::FleetTest {};

TEST_F(ShipCtrl, InitRegistersTheMessageTableInOrder) {
    const std::vector<int> want = {1310, 1314, 1312, 1367, 1315, 1374, 1301, 1303, 1304, 1345, 1356,
                                   1370, 1308, 1369, 1377, 1379, 1340, 1372, 1336, 1358, 1360, 1319,
                                   1317, 1321, 1365, 1341, 1323, 1343, 1339, 1329, 1352, 1333, 1916,
                                   1408, 1518, 1135, 1951, 3052, 3051, 3053, 1204, 1238, 1347, 1382};
    // Comparing whole vectors also checks order and duplicates, so a new message id needs its
    // exact place in this list.
    EXPECT_EQ(ships->getMsgIds(), want);
}

TEST_F(ShipCtrl, ClearEmptiesThePerLoginStoresAndKeepsMapInfosAndViews) {
    // 1382 fills the own fleets and 1336 the galaxy map. The fleet ids differ, so the checks after
    // clear() cannot mix up the two stores.
    hubtest::post(fleettest::fleetList(1382, 0, {{1, kHome}}));
    hubtest::post(fleettest::fleetList(1336, 0, {{2, kHome}}));
    Rec info(1372, 311);
    info.i64(4, 1);
    hubtest::post(info);
    Rec jumpView(1408, 255);
    // Offset 228 carries the id that the jump lookup must still find after the clear.
    jumpView.i64(228, 3);
    hubtest::post(jumpView);
    Rec held(1340, 16);
    held.i32(4, 1);
    hubtest::post(held);
    hubtest::post(Rec(1358, 1167));
    Rec pvp(1951, 68);
    pvp.i64(4, 44).i16(16, 1);
    hubtest::post(pvp);
    ships->setGotoTargetShipteam(1);
    ships->GetShipArrageInfo()["5"] = MSG_SHIPTEAM_NUM(5, 1);

    ships->clear();
    EXPECT_TRUE(ships->GetOwnerAllShipTeam().empty());
    EXPECT_TRUE(ships->GetHomeGalaxyShipInfo().empty());
    EXPECT_TRUE(ships->GetHoldGalxy().empty());
    EXPECT_TRUE(ships->GetJumpGalaxy().empty());
    EXPECT_TRUE(ships->getPVPSerachGalaxyShip().empty());
    EXPECT_TRUE(ships->GetShipArrageInfo().empty());
    EXPECT_EQ(+(ships->getPVPSerachResultGalaxyId()), -1);
    EXPECT_EQ(+(ships->getGotoTargetShipteam()), -1);
    // Kept until later records replace them.
    EXPECT_EQ(ships->GetGlaxyShipInfo().count("2"), 1u);
    EXPECT_NE(ships->GetShipTeamInfo(1), nullptr);
    EXPECT_NE(ships->GetTeamDetailDataByID(1), nullptr);
    EXPECT_NE(ships->GetJumpshipTeaminfo(3), nullptr);

    // The hub's reset clears it too.
    hubtest::post(fleettest::fleetList(1382, 0, {{1, kHome}}));
    // The own fleets were filled again just above, so an empty store now is the work of
    // hub->clear(). The controller is fetched anew from the hub, so the check does not depend on
    // the old pointer.
    hub->clear();
    EXPECT_TRUE(hub->GetShipInfoCtrl()->GetOwnerAllShipTeam().empty());
}

TEST_F(ShipCtrl, RecordsThatChangeNothingHereLeaveEveryStore) {
    hubtest::post(fleettest::fleetList(1382, 0, {{1, kHome}}));
    hubtest::post(fleettest::fleetList(1336, 0, {{2, kHome}}));
    // Taken after the two setup records, so posts they caused do not count; the send pool is
    // emptied for the same reason.
    const int before = posts->count(2610);
    net->clearSendPool();
    for (int id : {1135, 1343, 1518, 1360, 1352}) {
        Rec r(id, 64);
        // Id 1 is the own fleet stored above, so the records name something that exists.
        r.i64(4, 1).i64(12, 1);
        hubtest::post(r);
    }
    EXPECT_EQ(+(ships->getOwnerAllShipTeamNum()), 1);
    EXPECT_EQ(ships->GetGlaxyShipInfo().size(), 1u);
    EXPECT_EQ(posts->count(2610), before);
    EXPECT_EQ(+(net->getSendPoolSize()), 0u);
    // The log lines show that records reached their handlers and were not just ignored.
    EXPECT_TRUE(engine::Log::has("-------->resp ship go to resource star<------------"));
    EXPECT_TRUE(engine::Log::has("-------->resp all ship team load goods<------------"));
}

TEST_F(ShipCtrl, OwnFleetsIterateInTheByteOrderOfTheirIdTexts) {
    // The keys compare as text: '-' sorts before the digits, "10" before "100" as its prefix, and
    // "9" last because '9' is above '1'. Both numeric order and arrival order would give another
    // result.
    hubtest::post(fleettest::fleetList(1382, 0, {{9, kHome}, {10, kHome}, {-1, kHome}, {100, kHome}}));
    std::vector<std::string> order;
    for (const auto& e : ships->GetOwnerAllShipTeam()) order.push_back(e.first);
    EXPECT_EQ(order, (std::vector<std::string>{"-1", "10", "100", "9"}));
}

}  // namespace
