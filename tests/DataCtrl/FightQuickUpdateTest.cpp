// Quick fight updates: a fight section applied straight to two fleet nodes.
#include <gtest/gtest.h>

#include "FightTestSupport.h"
#include "UI/SpacePort/ShipTeam.h"

using namespace fighttest;

namespace {

// A fleet whose nine slots hold 10 ships, shield 100 and structure 500 each.
MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP fleet(int cargo, int capacity) {
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP f;
    f.cargo = cargo;
    f.cargoCapacity = capacity;
    // Nine slots of 10 ships give each fleet 90 ships, the starting total behind the ship counts
    // checked below.
    for (int j = 0; j < 9; ++j) {
        f.shields[j] = 100;
        f.structures[j] = 500;
        f.slots[j].modelId = 1;
        f.slots[j].shipCount = 10;
    }
    return f;
}

// A grid value of -1 marks an entry as unused. Tests switch an entry on by writing a target slot
// into the grid at the same index.
MSG_RESP_FIGHTSECTION emptySection() {
    MSG_RESP_FIGHTSECTION s;
    for (int8_t& g : s.grid) g = -1;
    return s;
}

// Sets up an attacking fleet (src) and a target fleet (obj) for each test. The fixture holds its
// own reference to both from SetUp until TearDown.
class QuickFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        src = ShipTeam::create(fleet(1000, 2000));
        obj = ShipTeam::create(fleet(500, 500));
        ASSERT_TRUE(src && obj);
        src->retain();
        obj->retain();
    }
    void TearDown() override {
        // The controller must let go of the section and both fleets before they are released, or
        // it would keep pointers to objects that may be gone.
        fight->setSectionData(nullptr, nullptr, nullptr);
        src->release();
        obj->release();
        FightTest::TearDown();
    }
    // Applies one section in full: He3, then shield and structure, then ship counts. A null target
    // is allowed and limits the updates to the attacker.
    void runAll(MSG_RESP_FIGHTSECTION& s, ShipTeam* target) {
        fight->setSectionData(&s, src, target);
        fight->QuickUpdateHe3Data();
        fight->QuickUpdateHpData();
        fight->QuickUpdateTeamNumData();
    }
    ShipTeam* src = nullptr;
    ShipTeam* obj = nullptr;
};

}  // namespace

TEST_F(QuickFightTest, ShieldTakesDamageFirst) {
    struct Case {
        int shield, damage, shieldAfter, structureAfter;
    };
    // Damage beyond the shield goes on to the structure: 150 against a shield of 100 leaves shield
    // 0 and structure 500 - 50 = 450. Damage equal to the shield leaves the structure whole.
    const Case cases[] = {{100, 30, 70, 500}, {100, 150, 0, 450}, {100, 100, 0, 500}, {0, 20, 0, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shield " << c.shield << " damage " << c.damage);
        src->getFightInitInfo()->shields[2] = c.shield;
        src->getFightInitInfo()->structures[2] = 500;
        MSG_RESP_FIGHTSECTION s = emptySection();
        s.grid[2] = 0;
        s.fights[2].srcDamage = c.damage;
        fight->setSectionData(&s, src, nullptr);
        fight->QuickUpdateHpData();
        EXPECT_EQ(int{src->getFightInitInfo()->shields[2]}, c.shieldAfter);
        EXPECT_EQ(int{src->getFightInitInfo()->structures[2]}, c.structureAfter);
    }
}

TEST_F(QuickFightTest, SectionHitsTheTargetSlotAndEveryTargetDamage) {
    MSG_RESP_FIGHTSECTION s = emptySection();
    // The index is the attacker's slot and the value the target's, so slot 0 attacks slot 4.
    s.grid[0] = 4;
    s.fights[0].srcDamage = 30;
    s.fights[0].hitDamage = 150;  // on target slot 4
    s.fights[0].objDamage[4] = 20;
    s.fights[0].objDamage[8] = 120;
    s.fights[0].srcLost = 2;
    s.fights[0].objLost[4] = 3;
    s.fights[0].objLost[8] = 1;
    runAll(s, obj);
    const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* t = obj->getFightInitInfo();
    EXPECT_EQ(int{src->getFightInitInfo()->shields[0]}, 70);
    EXPECT_EQ(int{t->shields[4]}, 0);
    // The hit of 150 uses up the shield of 100 and takes 50 from the structure. The further 20 for
    // the same slot then finds no shield and goes to the structure in full.
    EXPECT_EQ(int{t->structures[4]}, 500 - 50 - 20);
    EXPECT_EQ(int{t->shields[8]}, 0);
    EXPECT_EQ(int{t->structures[8]}, 480);
    EXPECT_EQ(int{t->shields[0]}, 100);
    // The attacker loses 2 of 90 ships and the target 3 + 1 = 4 of 90.
    EXPECT_EQ(src->getShipNum(), 88);
    EXPECT_EQ(obj->getShipNum(), 86);
    EXPECT_EQ(int{t->slots[4].shipCount}, 7);
    EXPECT_EQ(int{t->slots[8].shipCount}, 9);
    EXPECT_EQ(int{src->getFightInitInfo()->slots[0].shipCount}, 10);  // the attacker's slots stay
    EXPECT_EQ(fight->getSrcReduceShipNum(), 2);
    EXPECT_EQ(fight->getObjReduceShipNum(), 4);
}

TEST_F(QuickFightTest, UnusedEntryChangesHe3Only) {
    MSG_RESP_FIGHTSECTION s = emptySection();
    // The grid still holds -1 at index 3. He3 is taken all the same, while the damage and ship
    // losses of the entry are ignored.
    s.fights[3].srcHe3 = 100;
    s.fights[3].srcHe3Max = 10;
    s.fights[3].objHe3 = 500;
    s.fights[3].objHe3Max = 1;
    s.fights[3].srcDamage = 90;
    s.fights[3].objDamage[0] = 90;
    s.fights[3].srcLost = 5;
    runAll(s, obj);
    EXPECT_EQ(int{src->getFightInitInfo()->cargo}, 900);
    EXPECT_EQ(int{src->getFightInitInfo()->cargoCapacity}, 1990);
    EXPECT_EQ(int{obj->getFightInitInfo()->cargo}, 0);
    EXPECT_EQ(int{obj->getFightInitInfo()->cargoCapacity}, 499);
    // The target's cargo fell to 0 with capacity left, which brings up the warning; the attacker
    // still has 900.
    EXPECT_TRUE(obj->isHe3WarningShown());
    EXPECT_FALSE(src->isHe3WarningShown());
    EXPECT_EQ(int{src->getFightInitInfo()->shields[3]}, 100);
    EXPECT_EQ(int{obj->getFightInitInfo()->shields[0]}, 100);
    EXPECT_EQ(src->getShipNum(), 90);
}

TEST_F(QuickFightTest, NullTargetUpdatesTheAttackerHalfOnly) {
    MSG_RESP_FIGHTSECTION s = emptySection();
    s.grid[1] = 0;
    s.fights[1].srcHe3 = 1000;
    s.fights[1].objHe3 = 7;
    s.fights[1].srcDamage = 130;
    s.fights[1].hitDamage = 50;
    s.fights[1].objDamage[0] = 50;
    s.fights[1].srcLost = 4;
    fight->setSectionData(&s, src, nullptr);
    EXPECT_EQ(fight->getObjTeam(), nullptr);
    // The start values differ from the expected results, so the checks show that every output is
    // written even without a target.
    int srcEndure = -1, srcShield = -1, objEndure = -1, objShield = -1;
    bool miss = true;
    // Must run before the shields are updated, since it splits damage by their current state: 130
    // against 100 gives 100 shield and 30 structure.
    fight->QuickUpdateReduceEndureNShield(srcEndure, srcShield, objEndure, objShield, miss);
    EXPECT_EQ(srcEndure, 30);
    EXPECT_EQ(srcShield, 100);
    EXPECT_EQ(objEndure, 0);
    EXPECT_EQ(objShield, 0);
    EXPECT_FALSE(miss);
    fight->QuickUpdateHe3Data();
    fight->QuickUpdateHpData();
    fight->QuickUpdateTeamNumData();
    EXPECT_EQ(int{src->getFightInitInfo()->cargo}, 0);
    EXPECT_TRUE(src->isHe3WarningShown());
    EXPECT_EQ(int{src->getFightInitInfo()->shields[1]}, 0);
    EXPECT_EQ(int{src->getFightInitInfo()->structures[1]}, 470);
    // The attacker's ships lost follow the section like its shield, structure and He3.
    EXPECT_EQ(src->getShipNum(), 86);
    EXPECT_EQ(fight->getSrcReduceShipNum(), 4);
    EXPECT_EQ(fight->getObjReduceShipNum(), 0);
}

TEST_F(QuickFightTest, LossSumsSeeTheShieldsAtTheTimeOfTheCall) {
    MSG_RESP_FIGHTSECTION s = emptySection();
    s.grid[0] = 2;
    s.fights[0].srcDamage = 60;
    s.fights[0].hitDamage = 80;
    s.fights[0].objDamage[5] = 130;
    fight->setSectionData(&s, src, obj);
    // Applying the damage first is deliberate here: the sums below are worked out from the lowered
    // shields, not from those the section started with.
    fight->QuickUpdateHpData();
    int srcEndure, srcShield, objEndure, objShield;
    bool miss;
    fight->QuickUpdateReduceEndureNShield(srcEndure, srcShield, objEndure, objShield, miss);
    // Shields are now 40 (attacker), 20 (target slot 2) and 0 (target slot 5).
    EXPECT_EQ(srcEndure, 20);
    EXPECT_EQ(srcShield, 40);
    EXPECT_EQ(objEndure, 60 + 130);
    EXPECT_EQ(objShield, 20);
    EXPECT_FALSE(miss);
}

TEST_F(QuickFightTest, MissWithNoTargetDamage) {
    MSG_RESP_FIGHTSECTION s = emptySection();
    s.grid[6] = 6;
    // Hit kind 2 on a used entry, with no damage to the target, is reported as a miss.
    s.fights[6].hitKind = 2;
    s.fights[7].hitKind = 2;  // unused entry: not read
    fight->setSectionData(&s, src, obj);
    int srcEndure, srcShield, objEndure, objShield;
    bool miss = false;
    fight->QuickUpdateReduceEndureNShield(srcEndure, srcShield, objEndure, objShield, miss);
    EXPECT_TRUE(miss);
    EXPECT_EQ(objEndure, 0);
    EXPECT_EQ(objShield, 0);
}

TEST_F(QuickFightTest, TargetSlotOutsideTheFleetIsSkipped) {
    MSG_RESP_FIGHTSECTION s = emptySection();
    // Slot 9 is one past the last slot, 8. The hit of 1000 is dropped and logged, but the per-slot
    // damage in the same entry still applies.
    s.grid[0] = 9;
    s.fights[0].hitDamage = 1000;
    s.fights[0].objDamage[1] = 10;
    fight->setSectionData(&s, src, obj);
    fight->QuickUpdateHpData();
    EXPECT_EQ(int{obj->getFightInitInfo()->shields[1]}, 90);
    EXPECT_TRUE(engine::Log::contains("FightInfoCtrl::QuickUpdateHpData() target slot 9 out of range"));
    int a, b, c, d;
    bool miss;
    fight->QuickUpdateReduceEndureNShield(a, b, c, d, miss);
    // The 10 fits within the remaining shield of 90, so no structure loss is reported, and the
    // skipped 1000 does not appear in either sum.
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 10);
}

TEST_F(QuickFightTest, QuickFightArraysAreZeroUntilSetAndThenCopied) {
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(fight->getQuickSrcReduceHp()[i], 0);
        EXPECT_EQ(fight->getQuickSrcReduceShipNum()[i], 0);
    }
    int32_t hp[9] = {1, 2, 3, 4, 5, 6, 7, 8, -9};
    // 65535 is the largest value 16 unsigned bits can hold; reading it back unchanged shows that
    // it is not treated as signed.
    uint16_t ships[9] = {9, 8, 7, 6, 5, 4, 3, 2, 65535};
    fight->setQuickFightData(hp, ships);
    // Changing the caller's array afterwards must not show through, because the controller keeps
    // its own copy.
    hp[0] = 100;
    EXPECT_EQ(fight->getQuickSrcReduceHp()[0], 1);
    EXPECT_EQ(fight->getQuickSrcReduceHp()[8], -9);
    EXPECT_EQ(fight->getQuickSrcReduceShipNum()[8], 65535);
}

// The warning needs three things together: the switch on, no cargo and a capacity above 0. Each
// change is followed by an update call before the result is checked.
TEST_F(QuickFightTest, He3WarningFollowsCargoAndTheSwitch) {
    obj->getFightInitInfo()->cargo = 0;
    obj->enableHe3Warning(false);
    obj->updateHe3Warning();
    EXPECT_FALSE(obj->isHe3WarningShown());
    obj->enableHe3Warning(true);
    obj->updateHe3Warning();
    EXPECT_TRUE(obj->isHe3WarningShown());
    obj->getFightInitInfo()->cargoCapacity = 0;
    obj->updateHe3Warning();
    EXPECT_FALSE(obj->isHe3WarningShown());
}
