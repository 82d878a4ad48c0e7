// Design values from the ShipBody, ShipPart and ShipModel tables of
// tests/fixtures/designs, the technology effects on them, the metal-consumption
// cost cut and the public designs of the learned-body record.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "DataCtrl/DesignTestSupport.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "engine/Log.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

using designtest::DesignTest;
using designtest::Rec;

struct Values {
    int64_t model;
    int storage, he3, metal, money, speed, shield, endure, transition, validNum;
    float createTime, yare, defend;
    int minAssault, maxAssault, minRange, maxRange;
    float supply;
    int attackAssessment, defenceAssessment;
};

void expectValues(const ShipModelInfoEx& m, const Values& v) {
    SCOPED_TRACE(v.model);
    EXPECT_EQ(m.Storage, v.storage);
    EXPECT_EQ(m.He3, v.he3);
    EXPECT_EQ(m.Metal, v.metal);
    EXPECT_EQ(m.Money, v.money);
    EXPECT_EQ(m.Locomotivity, v.speed);
    EXPECT_EQ(m.Shield, v.shield);
    EXPECT_EQ(m.Endure, v.endure);
    EXPECT_EQ(m.TransitionTime, v.transition);
    EXPECT_EQ(m.ValidNum, v.validNum);
    EXPECT_FLOAT_EQ(m.CreateTime, v.createTime);
    EXPECT_FLOAT_EQ(m.Yare, v.yare);
    EXPECT_FLOAT_EQ(m.Defend, v.defend);
    EXPECT_EQ(m.MinAssault, v.minAssault);
    EXPECT_EQ(m.MaxAssault, v.maxAssault);
    EXPECT_EQ(m.MinRange, v.minRange);
    EXPECT_EQ(m.MaxRange, v.maxRange);
    EXPECT_FLOAT_EQ(m.Supply, v.supply);
    EXPECT_EQ(m.attackAssessment, v.attackAssessment);
    EXPECT_EQ(m.defenceAssessment, v.defenceAssessment);
}

PropertyMap& partRow(int part) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipPart, part);
}

PropertyMap& bodyRow(int body) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, body);
}

using DesignValue = DesignTest;

TEST_F(DesignValue, TableDesignsWithoutTechnology) {
    // Worked out by hand from the fixture rows (see its README).
    const Values cases[] = {
        // Corvette with two lasers and a gun: attack score 2 x 7.59375 = 15.19 -> 16.
        {100, 110, 12, 163, 26, 6, 70, 280, 3, 2, 33.5f, 6.f, 2.5f, 210, 210, 3, 9, 5.f, 16, 1},
        // Two guns (2 x 1.35 = 2.7) lose to one stronger Gun II (5.4): 6.
        {120, 100, 10, 163, 20, 8, 50, 280, 3, 2, 31.5f, 6.f, 1.5f, 30, 30, 5, 9, 2.f, 6, 1},
        // No hit: 90 x 1.00000095 stays 90.
        {110, 100, 10, 155, 20, 8, 50, 200, 3, 2, 30.5f, 2.f, 1.5f, 90, 90, 4, 4, 0.f, 0, 1},
        // Every part's MinRange is 999 or more: MinRange 0.
        {200, 0, 0, 300, 0, 5, 0, 500, 0, 0, 0.f, 0.f, 0.f, 0, 0, 0, 1300, 6.5f, 0, 0},
        // One part below 999: that one counts.
        {201, 0, 0, 300, 0, 5, 0, 500, 0, 0, 0.f, 0.f, 0.f, 0, 0, 998, 1000, 4.f, 0, 0},
        // No part at all: the body alone, ranges 0.
        {202, 0, 0, 300, 0, 5, 0, 500, 0, 0, 0.f, 0.f, 0.f, 0, 0, 0, 0, 0.f, 0, 0},
        // Defence -4.5: ceil gives -4, truncation keeps it.
        {203, 0, 0, 0, 0, 0, 0, 1000, 0, 0, 0.f, 0.f, -10.f, 0, 0, 0, 0, 0.f, 0, -4},
    };
    for (const Values& v : cases) {
        ShipModelInfoEx m;
        EXPECT_TRUE(ships->CalcShipModelValue(v.model, m, false));
        expectValues(m, v);
    }

    ShipModelInfoEx lancer;
    ships->CalcShipModelValue(100, lancer, false);
    EXPECT_EQ(+lancer.modelId, 100);
    EXPECT_STREQ(lancer.design.name, "Lancer");
    EXPECT_EQ(lancer.design.bodyId, 1101);
    EXPECT_EQ(lancer.design.partCount, 3);
    EXPECT_EQ(lancer.design.parts[2], 3002);
    EXPECT_EQ(lancer.design.parts[3], -1);
    ShipModelInfoEx pub;
    ships->CalcShipModelValue(300, pub, false);
    EXPECT_EQ(pub.design.pubFlag, 2);
}

TEST_F(DesignValue, UnknownBodyAndPartsReadAsZero) {
    ShipModelInfoEx m;
    m.design.bodyId = 4444;
    m.design.partCount = 2;
    m.design.parts[0] = 5555;
    m.design.parts[1] = 3002;
    EXPECT_TRUE(ships->CalcShipModelValue(m, false));
    EXPECT_EQ(m.Metal, 4);
    EXPECT_EQ(m.Endure, 40);
    EXPECT_EQ(m.MinRange, 0);  // the unknown part's MinRange 0 is the smallest
    EXPECT_EQ(m.MaxRange, 9);

    // A received count above 50 is read as 50; a negative one as no part.
    ShipModelInfoEx many;
    many.design.bodyId = 1101;
    many.design.partCount = 100;
    for (auto& p : many.design.parts) p = 3002;
    ships->CalcShipModelValue(many, false);
    EXPECT_EQ(many.Metal, 155 + 50 * 4);
    many.design.partCount = -3;
    ships->CalcShipModelValue(many, false);
    EXPECT_EQ(many.Metal, 155);
}

TEST_F(DesignValue, AttackBeyondInt32IsHeldAtTheEnd) {
    restartWith({{"xml/base/ShipPart.xml",
                  "<ShipPart><Kind Kind=\"12\"><Part3009 MinAssault=\"-2147483647\" "
                  "MaxAssault=\"2147483647\"/></Kind></ShipPart>"}});
    ShipModelInfoEx m;
    m.design.partCount = 1;
    m.design.parts[0] = 3009;
    ships->CalcShipModelValue(m, false);
    EXPECT_EQ(m.MaxAssault, 2147483647);
    EXPECT_EQ(m.MinAssault, -2147483647 - 1);
}

TEST_F(DesignValue, PartKindEffectsApplyWhateverTheTechnologyFlag) {
    // Kind 12: hit 0.1 and range +5; kind 13: hit 0.3; kind 15: supply x 0.75.
    research({{0, 1}, {14, 1}, {16, 1}, {62, 1}});
    for (bool withTech : {false, true}) {
        SCOPED_TRACE(withTech);
        ShipModelInfoEx lancer, railer, frigate;
        ships->CalcShipModelValue(100, lancer, withTech);
        EXPECT_EQ(lancer.MinAssault, 231);  // 110 + 110 + 11
        EXPECT_EQ(lancer.MaxAssault, 231);
        EXPECT_EQ(lancer.MaxRange, 14);
        EXPECT_EQ(lancer.MinRange, 3);  // no bonus on the minimum
        // 90 x (0.3 + 1.00000095) = 117.0000..; with a plain 1 it would be 116.99.. -> 116.
        ships->CalcShipModelValue(110, railer, withTech);
        EXPECT_EQ(railer.MaxAssault, 117);
        ships->CalcShipModelValue(200, frigate, withTech);
        EXPECT_FLOAT_EQ(frigate.Supply, 4.875f);  // (4 + 2.5) x 0.75
    }
}

TEST_F(DesignValue, TechnologyCutsAndBonuses) {
    // 103: build time -20 %; 104: metal -10 %, He3 -20 %, money -50 %; 70: shield +50 %,
    // structure +25 %, evasion +100 %, defence +200 %; each cut or bonus a millionth more.
    research({{103, 1}, {104, 1}, {70, 1}});
    ShipModelInfoEx m;
    ships->CalcShipModelValue(100, m, true);
    EXPECT_EQ(m.Metal, 146);  // 163 x 0.899999
    EXPECT_EQ(m.He3, 9);      // 12 x 0.799999
    EXPECT_EQ(m.Money, 12);   // 26 x 0.499999 = 12.99997
    EXPECT_EQ(m.Shield, 105);
    EXPECT_EQ(m.Endure, 350);
    EXPECT_NEAR(m.CreateTime, 26.7999665, 3e-6);  // 33.5 x 0.799999
    EXPECT_NEAR(m.Yare, 12.000006, 3e-6);         // 6 x 2.000001
    EXPECT_NEAR(m.Defend, 7.5000025, 3e-6);       // 2.5 x 3.000001
    // Untouched by the bonuses.
    EXPECT_EQ(m.Storage, 110);
    EXPECT_EQ(m.MaxAssault, 210);
    EXPECT_EQ(m.attackAssessment, 16);

    ShipModelInfoEx plain;
    ships->CalcShipModelValue(100, plain, false);
    EXPECT_EQ(plain.Metal, 163);
    EXPECT_EQ(plain.Shield, 70);
    EXPECT_FLOAT_EQ(plain.CreateTime, 33.5f);
}

TEST_F(DesignValue, Assessments) {
    // Laser: (100 + 100) x 0.5 x 0.05 x 1.5 x 1.35 x (1.5 + 20 x 0.01 - 0.5 x 0.4) / 2.
    EXPECT_FLOAT_EQ(ShipInfoCtrl::getPartAttackAssessment(partRow(3001)), 7.59375f);
    EXPECT_FLOAT_EQ(ShipInfoCtrl::getPartAttackAssessment(partRow(3002)), 1.35f);
    PropertyMap evasive = {{"MaxAssault", "10"}, {"MinAssault", "10"}, {"Ratio", "0.1"}, {"Headoff", "5"}};
    EXPECT_LT(ShipInfoCtrl::getPartAttackAssessment(evasive), 0.f);
    EXPECT_EQ(ShipInfoCtrl::getPartAttackAssessment(PropertyMap()), 0.f);
    // The body's attack reads only Blast and AddRatio: always 0.
    EXPECT_EQ(ShipInfoCtrl::getShipbodyAttackAssessment(bodyRow(1101)), 0.f);

    // Laser: (20 + 10) x 0.015 x 0.5 x 0.03 + 0.03 x 4, x (0.04 x 1 + 1).
    EXPECT_NEAR(ShipInfoCtrl::getPartDefenseAssessment(partRow(3001)), 0.13182, 1e-6);
    // The body's Counteract (100) is not read: (200 + 50) x 0.015 x 1.5 x 0.03 x 1.08.
    EXPECT_NEAR(ShipInfoCtrl::getShipbodyDefenseAssessment(bodyRow(1101)), 0.18225, 1e-6);

    // The best distinct part times its count; nothing positive scores 0.
    ShipModelInfoEx m;
    m.design.partCount = 3;
    m.design.parts[0] = 3002;
    m.design.parts[1] = 3001;
    m.design.parts[2] = 3001;
    EXPECT_FLOAT_EQ(ShipInfoCtrl::caculatePartAttackAssessment(m), 15.1875f);
    m.design.partCount = 1;
    EXPECT_FLOAT_EQ(ShipInfoCtrl::caculatePartAttackAssessment(m), 1.35f);
    m.design.partCount = 0;
    EXPECT_EQ(ShipInfoCtrl::caculatePartAttackAssessment(m), 0.f);

    EXPECT_EQ(ShipInfoCtrl::toPropsValueToInt(partRow(3001), "MinRange"), 3);
    EXPECT_EQ(ShipInfoCtrl::toPropsValueToInt(partRow(3001), "Nothing"), 0);
    EXPECT_FLOAT_EQ(ShipInfoCtrl::toPropsValueToFloat(partRow(3001), "CreateTime"), 1.25f);
    EXPECT_EQ(ShipInfoCtrl::toPropsValueToFloat(partRow(3001), "Nothing"), 0.f);
}

using DesignCosts = DesignTest;

TEST_F(DesignCosts, MetalConsumptionFollowsTheLevelFromTheTableCosts) {
    ownDesign(7, 1101, {3001, 3001, 3002});  // metal 163, He3 12, money 26
    research({{104, 1}});                    // 10 %
    const ShipModelInfoEx& own = ships->GetAllShipModelInfo().at("7");
    EXPECT_EQ(own.Metal, 146);  // 90 x 163 / 100
    EXPECT_EQ(own.He3, 10);
    EXPECT_EQ(own.Money, 23);
    // The same report again does not cut a second time.
    research({{104, 1}});
    EXPECT_EQ(own.Metal, 146);
    EXPECT_EQ(own.Money, 23);
    // A higher level takes its own percent from the table costs.
    research({{104, 2}});  // 20 %, on all three costs
    EXPECT_EQ(own.Metal, 130);
    EXPECT_EQ(own.He3, 9);
    EXPECT_EQ(own.Money, 20);
    // First research of the technology.
    ships->CheckShipModelInfoEx(104, 1, true);
    EXPECT_EQ(own.Metal, 146);
    // Other technologies change nothing.
    ships->CheckShipModelInfoEx(103, 1, true);
    EXPECT_EQ(own.Metal, 146);

    // A recompute returns to the table costs.
    EXPECT_EQ(ships->GetShipModelInfo(7, true)->Metal, 163);
}

TEST_F(DesignCosts, PercentCutTruncatesAndSparesTheOtherStores) {
    ownDesign(8, 1101, {});  // metal 155
    Rec trade(1916, 16 + 136);
    trade.i64(8, 9).i16(16 + 34, 1101);
    designtest::post(trade);
    ships->CheckBulidValue(10);
    EXPECT_EQ(ships->GetAllShipModelInfo().at("8").Metal, 139);  // 139.5 truncated
    EXPECT_EQ(ships->GetShipModelInfo(9, false)->Metal, 155);
    EXPECT_EQ(ships->GetShipModelInfo(8, true)->Metal, 155);
}

TEST_F(DesignCosts, PercentFarOutsideItsRangeHoldsTheCostsAtTheirLimits) {
    ownDesign(8, 1101, {});  // metal 155
    const ShipModelInfoEx& own = ships->GetAllShipModelInfo().at("8");
    ships->CheckBulidValue(INT_MIN);  // (100 + 2^31) x 155 / 100, beyond int32
    EXPECT_EQ(own.Metal, INT_MAX);
    EXPECT_TRUE(engine::Log::contains("ShipInfoCtrl::CheckBulidValue() count 3328599809 held at 2147483647"));
    ships->GetShipModelInfo(8, true);
    ships->CheckBulidValue(INT_MAX);
    EXPECT_EQ(own.Metal, INT_MIN);
}

using PublicDesigns = DesignTest;

TEST_F(PublicDesigns, LearnedRecordMovesUsablePublicDesignsToTheOwnDesigns) {
    auto learned = [](const std::vector<int>& bodies, const std::vector<int>& parts) {
        Rec r(1308, 408 + 2 * parts.size());
        r.i16(4, static_cast<int>(bodies.size())).i16(6, static_cast<int>(parts.size()));
        for (size_t i = 0; i < bodies.size(); ++i) r.i16(8 + 2 * i, bodies[i]);
        for (size_t i = 0; i < parts.size(); ++i) r.i16(408 + 2 * i, parts[i]);
        designtest::post(r);
    };
    auto keys = [](const std::map<std::string, ShipModelInfoEx>& m) {
        std::vector<std::string> out;
        for (const auto& e : m) out.push_back(e.first);
        return out;
    };
    // Scout: body 1101 and laser learned. Hauler: body 1201 is not. Gunboat:
    // body 1102 is level 1 of a group learned only at level 0.
    learned({1101}, {3001, 3002});
    EXPECT_EQ(keys(ships->GetAllSystemShipModelInfo()), (std::vector<std::string>{"301", "302"}));
    ASSERT_EQ(ships->GetAllShipModelInfo().count("300"), 1u);
    EXPECT_STREQ(ships->GetAllShipModelInfo().at("300").name, "Public scout");
    EXPECT_EQ(ships->GetAllShipModelInfo().at("300").design.pubFlag, 2);
    EXPECT_EQ(ships->GetAllShipModelInfo().at("300").Metal, 157);

    // A higher level of the group counts for the lower ones.
    learned({1103}, {3001, 3002});
    EXPECT_EQ(keys(ships->GetAllSystemShipModelInfo()), (std::vector<std::string>{"301"}));
    EXPECT_EQ(ships->GetAllShipModelInfo().count("302"), 1u);
    EXPECT_TRUE(ships->CheckCanUse(300));
    EXPECT_FALSE(ships->CheckCanUse(301));

    // The first learned body of a group decides, even when a later one is higher.
    learned({1102, 1103}, {});
    EXPECT_TRUE(ships->IsLearnBody(1101));
    EXPECT_TRUE(ships->IsLearnBody(1102));
    EXPECT_FALSE(ships->IsLearnBody(1103));
    EXPECT_FALSE(ships->IsLearnPart(3001));
    // "-1" (an item that names no design) is never learned and looks nothing up.
    engine::Log::clear();
    EXPECT_FALSE(ships->IsLearnBody(-1));
    EXPECT_FALSE(ships->IsLearnPart(-1));
    EXPECT_EQ(engine::Log::count("Not Found"), 0u);
    // No part learned: every public design stays public, the moved ones stay own.
    EXPECT_EQ(keys(ships->GetAllSystemShipModelInfo()), (std::vector<std::string>{"300", "301", "302"}));
    EXPECT_EQ(ships->GetAllShipModelInfo().count("300"), 1u);
    // A system design is found before the own one.
    EXPECT_EQ(ships->GetShipModelInfo(300, false), &ships->GetAllSystemShipModelInfo().at("300"));
}

}  // namespace
