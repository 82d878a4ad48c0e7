// Building rules and costs over the fixture tables (tests/fixtures/build).
#include <gtest/gtest.h>

#include "DataCtrl/BuildTechFixture.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"

namespace {

using buildtest::BuildTechTest;
using buildtest::kHomeId;
using buildtest::post;

class BuildRulesTest : public BuildTechTest {
protected:
    void ownList(const std::vector<Building>& entries) { post(buildList(kHomeId, entries)); }
};

TEST_F(BuildRulesTest, LevelBounds) {
    struct Case {
        int type, level, next;
        bool valid, full;
    };
    const Case cases[] = {
        {0, 0, 1, true, false},  {0, 2, 3, true, false}, {0, 3, 3, true, true}, {0, 4, 4, false, true},
        {0, -1, 0, true, false}, {99, 0, 0, true, true},  // no row: every level from 0 up is full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.level);
        EXPECT_EQ(build->GetBuildNextLevel(c.type, c.level), c.next);
        EXPECT_EQ(build->IsValidBuildLevel(c.type, c.level), c.valid);
        EXPECT_EQ(build->IsFullBuildLevel(c.type, c.level), c.full);
    }
    // A resource star's bounds come from its own table (type 30: 1 there, 2 here).
    EXPECT_EQ(build->GetResStarBuildNextLevel(30, 0), 1);
    EXPECT_EQ(build->GetResStarBuildNextLevel(30, 1), 1);
    EXPECT_TRUE(build->IsResStarFullBuildLevel(30, 1));
    EXPECT_TRUE(build->IsValidResStarBuildLevel(30, 1));
    EXPECT_FALSE(build->IsValidResStarBuildLevel(30, 2));
    EXPECT_FALSE(build->IsFullBuildLevel(30, 1));
}

TEST_F(BuildRulesTest, CostsAreReducedByTheBuildingTechnologiesAtHomeOnly) {
    std::string metal = "x", helium3 = "y", funds = "z";
    build->getCostResourceFromID(metal, helium3, funds, 0, 0);
    EXPECT_EQ(metal, "95");
    EXPECT_EQ(helium3, "50");
    EXPECT_EQ(funds, "20");

    research({{101, 1}});  // 10, 20 and 50 percent off
    build->getCostResourceFromID(metal, helium3, funds, 0, 0);
    EXPECT_EQ(metal, "86");  // ceiling of 85.5
    EXPECT_EQ(helium3, "40");
    EXPECT_EQ(funds, "10");

    // A defence building (class 2) takes its cuts from technology 89 instead.
    build->getCostResourceFromID(metal, helium3, funds, 16, 0);
    EXPECT_EQ(metal, "1000");
    research({{101, 1}, {89, 1}});  // 10, 20 and 30 percent off
    build->getCostResourceFromID(metal, helium3, funds, 16, 0);
    EXPECT_EQ(metal, "900");
    EXPECT_EQ(helium3, "240");
    EXPECT_EQ(funds, "7");

    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;
    build->getCostResourceFromID(metal, helium3, funds, 0, 0);
    EXPECT_EQ(metal, "95");
    EXPECT_EQ(funds, "20");
}

TEST_F(BuildRulesTest, CostOfALevelAboveTheTopLeavesTheTextsAlone) {
    std::string metal = "keep", helium3 = "these", funds = "texts";
    build->getCostResourceFromID(metal, helium3, funds, 0, 4);
    EXPECT_EQ(metal, "keep");
    EXPECT_EQ(helium3, "these");
    EXPECT_EQ(funds, "texts");
    // And an invalid level is always affordable.
    setResources(0, 0, 0, 1);
    EXPECT_TRUE(build->checkUpgradeBuildingResEnough(0, 4));
    EXPECT_FALSE(build->checkUpgradeBuildingResEnough(0, 0));
}

TEST_F(BuildRulesTest, ConstructionTime) {
    EXPECT_EQ(build->getCostTimeFromID(0, 0), "95");
    research({{102, 1}});  // 10 percent faster
    EXPECT_EQ(build->getCostTimeFromID(0, 0), "86");
    EXPECT_EQ(build->getBuildCreateDecreaseTimeCost(95, 0), 86);
    EXPECT_EQ(build->getBuildCreateDecreaseTimeCost(200, 0), 180);
    EXPECT_EQ(build->getCostTimeFromID(0, 9), "0");  // no row
    hub->getPlayerInfo()->vipType = 9;               // another tenth off
    EXPECT_EQ(build->getCostTimeFromID(0, 0), "76");
    EXPECT_EQ(build->getBuildCreateDecreaseTimeCost(200, 0), 160);
    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;
    EXPECT_EQ(build->getCostTimeFromID(0, 0), "95");
}

TEST_F(BuildRulesTest, ResourceShortfallsClearTheirFlagsOnly) {
    setResources(100, 40, 5, 1);
    bool enough[3] = {true, true, true};
    EXPECT_FALSE(build->GetBuildNeedResourceIsEnough("95", "50", "20", enough));
    EXPECT_TRUE(enough[0]);
    EXPECT_FALSE(enough[1]);
    EXPECT_FALSE(enough[2]);

    bool unset[3] = {false, false, false};
    EXPECT_TRUE(build->GetBuildNeedResourceIsEnough("100", "40", "5", unset));
    EXPECT_FALSE(unset[0]);  // never set
    EXPECT_FALSE(unset[1]);
    EXPECT_FALSE(unset[2]);
}

TEST_F(BuildRulesTest, LimitsFollowTheCivicCentreAndTheSpacePort) {
    struct Case {
        int type, limit;
    };
    // Nothing built: the resource buildings and defences are not allowed, the rest once.
    for (const Case& c :
         {Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{15, 0}, Case{18, 0}, Case{4, 1}, Case{6, 1}})
        EXPECT_EQ(build->getBuildLimitByID(c.type), c.limit) << c.type;

    ownList({{0, 0, 1, 0, 0, 0}, {1, 13, 0, 0, 1, 1}});
    // Types 1 and 2 read the keys as listed (metal for 1, helium-3 for 2).
    for (const Case& c :
         {Case{1, 5}, Case{2, 6}, Case{3, 7}, Case{15, 3}, Case{16, 2}, Case{17, 2}, Case{18, 3}, Case{4, 1}})
        EXPECT_EQ(build->getBuildLimitByID(c.type), c.limit) << c.type;

    research({{95, 1}});  // one more Thor cannon
    EXPECT_EQ(build->getBuildLimitByID(18), 4);
    EXPECT_EQ(build->getBuildLimitByID(15), 3);

    research({{93, 1}, {95, 1}});  // half as many defences again, then the Thor cannon
    for (const Case& c : {Case{15, 4}, Case{16, 3}, Case{17, 3}, Case{18, 5}, Case{1, 5}})
        EXPECT_EQ(build->getBuildLimitByID(c.type), c.limit) << c.type;
}

TEST_F(BuildRulesTest, SpeedUpPriceByBrackets) {
    struct Case {
        int seconds, price;
    };
    const Case cases[] = {
        {50, 26},       // 1 + floor(50 x 0.5)
        {100, 51},      // the first bracket exactly
        {500, 131},     // 1 + 50 + 80
        {1000, 231},    // 1 + 50 + 180
        {10000, 1131},  // 1 + 50 + 180 + 900
        {20000, 1131},  // nothing beyond the last bracket
        {0, 1},         // the base credit only
        {-40, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(build->GetSpeedBuildUseMoney(c.seconds), c.price) << c.seconds;
}

TEST_F(BuildRulesTest, SpeedUpPriceIsNeverBelowOne) {
    reloadTables(
        {{"xml/base/BuildingSpeed.xml",
          "<BuildingSpeed><Row Type=\"0\"><S Credit=\"0\" Time=\"0\"/><S Time=\"100\" Variable=\"0.5\"/>"
          "<S Time=\"1000\" Variable=\"0.2\"/><S Time=\"10000\" Variable=\"0.1\"/></Row></BuildingSpeed>"}});
    EXPECT_EQ(build->GetSpeedBuildUseMoney(0), 1);
    EXPECT_EQ(build->GetSpeedBuildUseMoney(1), 1);  // floor(0.5)
    EXPECT_EQ(build->GetSpeedBuildUseMoney(4), 2);
}

TEST_F(BuildRulesTest, UpgradeChecksInOrder) {
    setResources(100000, 100000, 100000, 30);
    // Lab (type 6) at level 0, academy (type 5) at level 3, civic centre level 1.
    ownList({{10, 6, 0, 0, 0, 0},
             {11, 5, 3, 0, 1, 0},
             {12, 0, 1, 0, 2, 0},
             {13, 6, 4, 0, 3, 0},
             {14, 6, 0, 30, 4, 0},
             {15, 6, 2, 0, 5, 0},
             {16, 6, 1, 0, 6, 0}});
    EXPECT_TRUE(build->checkCanUpgradeBuildLevel(10));
    EXPECT_FALSE(build->checkCanUpgradeBuildLevel(99));  // not in the list
    EXPECT_FALSE(build->checkCanUpgradeBuildLevel(14));  // being built
    EXPECT_FALSE(build->checkCanUpgradeBuildLevel(13));  // at the top level

    // Level 3 needs player level 20.
    EXPECT_TRUE(build->checkCanUpgradeBuildLevel(15));
    setResources(100000, 100000, 100000, 19);
    EXPECT_FALSE(build->checkCanUpgradeBuildLevel(15));
    setResources(100000, 100000, 100000, 20);
    EXPECT_TRUE(build->checkCanUpgradeBuildLevel(15));

    // Level 2 needs the civic centre at 1 and the academy at 2.
    EXPECT_TRUE(build->checkCanUpgradeBuildLevel(16));

    // Not enough metal for level 1 (50).
    setResources(49, 100000, 100000, 30);
    EXPECT_FALSE(build->checkCanUpgradeBuildLevel(10));
}

TEST_F(BuildRulesTest, UpgradeNeedsTheDependenciesOfTheNextLevel) {
    setResources(100000, 100000, 100000, 30);
    // "5:3;": the academy at level 3; the empty part after the last ";" is skipped.
    ownList({{10, 6, 0, 0, 0, 0}, {11, 5, 2, 0, 1, 0}});
    EXPECT_FALSE(build->checkCanUpgradeBuildLevel(10));
    ownList({{10, 6, 0, 0, 0, 0}, {11, 5, 3, 0, 1, 0}});
    EXPECT_TRUE(build->checkCanUpgradeBuildLevel(10));
    // "0:1;5:2" fails on the first unmet pair.
    ownList({{16, 6, 1, 0, 6, 0}, {11, 5, 3, 0, 1, 0}});
    EXPECT_FALSE(build->checkCanUpgradeBuildLevel(16));
}

TEST_F(BuildRulesTest, UpgradeNeedsAFreeBuildQueue) {
    setResources(100000, 100000, 100000, 30);
    // MaxBuildQueueNum is 3: two running constructions leave one queue.
    ownList({{10, 6, 0, 0, 0, 0}, {11, 5, 3, 0, 1, 0}, {1, 1, 0, 40, 0, 1}, {2, 1, 0, 40, 0, 2}});
    EXPECT_EQ(tech->getCurBuildQueue(), 2);
    EXPECT_TRUE(build->checkCanUpgradeBuildLevel(10));
    ownList({{10, 6, 0, 0, 0, 0},
             {11, 5, 3, 0, 1, 0},
             {1, 1, 0, 40, 0, 1},
             {2, 1, 0, 40, 0, 2},
             {3, 1, 0, 9, 0, 3}});
    EXPECT_EQ(tech->getCurBuildQueue(), 3);
    EXPECT_FALSE(build->checkCanUpgradeBuildLevel(10));
}

TEST_F(BuildRulesTest, ResourceStarUpgradesAreBoughtWithAllianceWealth) {
    MSG_RESP_CONSORTIAMYSELF* alliance = hub->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    map->viewStarType = 1;
    post(buildList(777,
                   {{1, 30, 0, 0, 0, 0}, {2, 30, 1, 0, 0, 0}, {3, 30, 0, 50, 0, 0}, {4, 13, 0, 0, 0, 0}}));

    alliance->wealth = 299;  // the next level costs 300
    EXPECT_FALSE(build->checkCanUpgradeResourceStarBuildLevel(1));
    alliance->wealth = 300;
    EXPECT_TRUE(build->checkCanUpgradeResourceStarBuildLevel(1));
    EXPECT_FALSE(build->checkCanUpgradeResourceStarBuildLevel(2));  // at the top
    EXPECT_FALSE(build->checkCanUpgradeResourceStarBuildLevel(3));  // being built
    EXPECT_FALSE(build->checkCanUpgradeResourceStarBuildLevel(9));

    // The star's own port is priced by the star level table.
    EXPECT_FALSE(build->checkUpgradeResStarBuildingResEnough(13, 1));
    alliance->wealth = 500;
    EXPECT_TRUE(build->checkUpgradeResStarBuildingResEnough(13, 1));

    for (int starType : {3, -1}) {
        map->viewStarType = static_cast<int8_t>(starType);
        EXPECT_FALSE(build->checkUpgradeResStarBuildingResEnough(30, 1)) << starType;
        EXPECT_FALSE(build->checkCanUpgradeResourceStarBuildLevel(1)) << starType;
    }
}

}  // namespace
