// Technology effects over the fixture tables (tests/fixtures/build).
#include <gtest/gtest.h>

#include <cmath>

#include "DataCtrl/BuildTechFixture.h"

namespace {

using buildtest::BuildTechTest;

using TechEffectsTest = BuildTechTest;

// A table percent as the controller computes it.
float pct(int v) {
    // The product is formed in double and narrowed to float once, because the tests below compare
    // with EXPECT_EQ, which allows no rounding slack. Multiplying by a float 0.01f instead could
    // differ in the last bit.
    return static_cast<float>(static_cast<double>(static_cast<float>(v)) * 0.01);
}

TEST_F(TechEffectsTest, NothingResearchedGivesNoEffect) {
    PartTechEffect part;
    // Outputs start at values that are not neutral, here 9, and 3 and 2 below, so the test passes
    // only if each call overwrites what the caller left in them. The neutral he3Factor is 1, not
    // 0, unlike the sums around it.
    part.hit = 9.f;
    tech->GetShipPartEffect(13, part);
    EXPECT_EQ(part.hit, 0.f);
    EXPECT_EQ(part.he3Factor, 1.f);
    EXPECT_EQ(part.carry, 0);

    TechInfoCtrl::SShipAdditionMeta meta;
    meta.shield = 3.f;
    meta.counteract = 2;
    tech->getTechAdditionForShip(meta);
    const float fields[] = {meta.buildTimeCut, meta.metalCut, meta.he3Cut,    meta.moneyCut, meta.hit,
                            meta.ratio,        meta.blast,    meta.turn,      meta.shield,   meta.endure,
                            meta.yare,         meta.defend,   meta.stability, meta.reflex};
    for (float f : fields) EXPECT_EQ(f, 0.f);  // no millionth on a zero field
    EXPECT_EQ(meta.counteract, 0);

    float shield = 1.f, endure = 1.f;
    tech->GetShipBodyEffect(shield, endure);
    EXPECT_EQ(shield, 0.f);
    EXPECT_EQ(endure, 0.f);
    const TechInfoCtrl::ResCostCut cut = tech->getBuildCreateDecreaseResCost(0);
    EXPECT_EQ(cut.metal + cut.helium3 + cut.money, 0.f);
    EXPECT_EQ(tech->getBuildCreateDecreaseTimeCost(16), 0.f);
    EXPECT_EQ(tech->getShipCreateDecreaseTimeCost(), 0.f);
    EXPECT_EQ(tech->getIncreaseMetalProduction(), 0.f);
    EXPECT_EQ(tech->getShipRepairIncreaseRate(), 0.f);
    EXPECT_EQ(tech->getIncreaseBuildingShotRange(16), 0);
}

TEST_F(TechEffectsTest, ShipPartKinds) {
    // One set of researched technologies serves all the kinds, so a row shows which of them count
    // for its kind. Kinds 11, 14 and 16 get the neutral result although eight technologies are
    // researched.
    research({{0, 1}, {3, 1}, {14, 1}, {16, 1}, {25, 1}, {31, 1}, {62, 1}, {63, 1}});
    struct Case {
        int kind;
        float hit, cubage, he3Factor, headoff, turn;
        int carry;
    };
    // Columns follow the struct: kind, hit, cubage, he3Factor, headoff, turn, carry. The row for
    // 15 therefore expects he3Factor 0.875, headoff -0.375 and carry 3; heading-off and turn
    // bonuses are negative.
    const Case cases[] = {
        {12, 0.1f, 0.2f, 1.f, 0.f, 0.f, 5},
        {13, 0.75f, 0.f, 1.f, 0.f, -0.5f, 2},  // 31 is in both the hit and the carry list
        {14, 0.f, 0.f, 1.f, 0.f, 0.f, 0},
        {15, 0.f, 0.f, 0.875f, -0.375f, 0.f, 3},
        {11, 0.f, 0.f, 1.f, 0.f, 0.f, 0},
        {16, 0.f, 0.f, 1.f, 0.f, 0.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PartTechEffect e;
        tech->GetShipPartEffect(c.kind, e);
        EXPECT_FLOAT_EQ(e.hit, c.hit);
        EXPECT_FLOAT_EQ(e.cubage, c.cubage);
        EXPECT_FLOAT_EQ(e.he3Factor, c.he3Factor);
        EXPECT_FLOAT_EQ(e.headoff, c.headoff);
        EXPECT_FLOAT_EQ(e.turn, c.turn);
        EXPECT_EQ(e.carry, c.carry);

        // The four-output form: the same sums, without heading-off and turn.
        float hit = -1.f, cubage = -1.f, he3 = -1.f;
        int carry = -1;
        tech->GetShipPartEffect(c.kind, hit, carry, cubage, he3);
        // Both forms must agree to the last bit, so these checks are exact, while the table's
        // decimal fractions above are compared with EXPECT_FLOAT_EQ.
        EXPECT_EQ(hit, e.hit);
        EXPECT_EQ(carry, e.carry);
        EXPECT_EQ(cubage, e.cubage);
        EXPECT_EQ(he3, e.he3Factor);
    }
}

TEST_F(TechEffectsTest, ShipHulls) {
    research({{80, 2}});
    // The -1 seeds show that a shield without any bonus is written as 0 rather than left alone.
    float shield = -1.f, endure = -1.f;
    tech->GetShipBodyEffect(shield, endure);
    EXPECT_EQ(shield, 0.f);
    EXPECT_FLOAT_EQ(endure, 12.5f);

    research({{70, 1}, {71, 1}, {74, 2}, {80, 1}, {83, 1}});
    // The variables still hold 0 and 12.5 from the first call. An endure of 20 and not 32.5 shows
    // that the call replaces its outputs instead of adding to them.
    tech->GetShipBodyEffect(shield, endure);
    EXPECT_FLOAT_EQ(shield, 9.5f);  // 5 + 0.5 + 4
    EXPECT_FLOAT_EQ(endure, 20.f);  // 7 + 11 + 2
}

TEST_F(TechEffectsTest, ShipAdditionAddsAMillionthToEveryPositiveField) {
    research({{70, 1}, {74, 1}, {72, 1}, {76, 1}, {78, 1}, {203, 1}, {103, 2}, {104, 1}});
    TechInfoCtrl::SShipAdditionMeta meta;
    tech->getTechAdditionForShip(meta);
    // Floats from 8 up to 16 lie about 0.00000095 apart, so adding a millionth to 8 rounds to
    // exactly one step up. Near 7 the spacing is half that and the same addition moves two steps,
    // which is why the next line can simply repeat the sum.
    EXPECT_EQ(meta.shield, std::nextafter(8.f, 100.f));  // 5 + 3, then the next float above 8
    EXPECT_EQ(meta.endure, 7.f + 0.000001f);
    EXPECT_EQ(meta.reflex, 0.25f + 0.000001f);
    // Repeats the expected order of arithmetic: sum in double, narrow to float, then add the
    // millionth in float. Another order could change the last bit and fail the exact comparison.
    EXPECT_EQ(meta.blast, static_cast<float>(0.0 + 0.2) + 0.000001f);
    // Hit and ratio get nothing from these technologies and stay exactly 0, since the millionth
    // goes to positive fields only.
    EXPECT_EQ(meta.hit, 0.f);
    EXPECT_EQ(meta.ratio, 0.f);
    EXPECT_EQ(meta.counteract, 6);  // integers, never raised
    EXPECT_EQ(meta.buildTimeCut, pct(20) + 0.000001f);
    EXPECT_EQ(meta.metalCut, pct(5) + 0.000001f);
    EXPECT_EQ(meta.he3Cut, pct(6) + 0.000001f);
    EXPECT_EQ(meta.moneyCut, pct(7) + 0.000001f);

    meta.clear();
    EXPECT_EQ(meta.shield, 0.f);
    EXPECT_EQ(meta.counteract, 0);
}

TEST_F(TechEffectsTest, BuildingCutsByBuildingClass) {
    research({{101, 1}, {102, 1}, {89, 1}, {90, 3}});
    const TechInfoCtrl::ResCostCut home = tech->getBuildCreateDecreaseResCost(0);  // class 0
    EXPECT_EQ(home.metal, pct(10));
    EXPECT_EQ(home.helium3, pct(20));
    EXPECT_EQ(home.money, pct(50));
    EXPECT_EQ(tech->getBuildCreateDecreaseTimeCost(0), pct(10));
    // Metal and helium cuts match those of class 0. Money and time tell the classes apart: 30
    // against 50 percent, and 15 against 10.
    const TechInfoCtrl::ResCostCut defence = tech->getBuildCreateDecreaseResCost(16);  // class 2
    EXPECT_EQ(defence.metal, pct(10));
    EXPECT_EQ(defence.helium3, pct(20));
    EXPECT_EQ(defence.money, pct(30));
    EXPECT_EQ(tech->getBuildCreateDecreaseTimeCost(16), pct(15));
    // A type without a row is class 0.
    EXPECT_EQ(tech->getBuildCreateDecreaseTimeCost(60), pct(10));
}

TEST_F(TechEffectsTest, ShipOutputAndRepairBonusesReadLevelsUpToNine) {
    research({{104, 1}, {103, 2}, {106, 1}, {107, 1}, {108, 1}, {110, 1}});
    const TechInfoCtrl::ResCostCut ships = tech->getShipCreateDecreaseResCost();
    EXPECT_EQ(ships.metal, pct(5));
    EXPECT_EQ(ships.helium3, pct(6));
    EXPECT_EQ(ships.money, pct(7));
    EXPECT_EQ(tech->getShipCreateDecreaseTimeCost(), pct(20));
    EXPECT_EQ(tech->getIncreaseMetalProduction(), pct(12));
    EXPECT_EQ(tech->getIncreaseHe3Production(), pct(13));
    EXPECT_EQ(tech->getIncreaseGoldProduction(), pct(14));
    EXPECT_EQ(tech->getShipRepairIncreaseRate(), pct(25));

    // Level 10 is outside the range that is read, so the cut is 0. It also shows that a new list
    // replaces the former one: the entry at level 2, worth 20 percent, no longer counts.
    research({{103, 10}});
    EXPECT_EQ(tech->getShipCreateDecreaseTimeCost(), 0.f);
    // An entry at level 10 is passed over for a later one in range.
    research({{103, 10}, {103, 2}});
    EXPECT_EQ(tech->getShipCreateDecreaseTimeCost(), pct(20));
}

TEST_F(TechEffectsTest, RangeOfTwoDefenceTypes) {
    research({{94, 1}});
    EXPECT_EQ(tech->getIncreaseBuildingShotRange(16), 2);
    EXPECT_EQ(tech->getIncreaseBuildingShotRange(17), 2);
    EXPECT_EQ(tech->getIncreaseBuildingShotRange(15), 0);
    EXPECT_EQ(tech->getIncreaseBuildingShotRange(18), 0);
    // A stored level 0 differs from a technology that is not in the list. getLevelFromID gives 0
    // for both, but the stored entry yields a range of 1, while the first test gets 0 with nothing
    // researched. Code reading this bonus must look for the entry and not test the level.
    research({{94, 0}});  // stored at level 0: still read
    EXPECT_EQ(tech->getLevelFromID(94), 0);
    EXPECT_EQ(tech->getIncreaseBuildingShotRange(16), 1);
}

}  // namespace
