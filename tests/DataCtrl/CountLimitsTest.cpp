// Stored counts that records change, fed values at the 32-bit limits: each
// count holds at the limit of its field and the hold is logged (under the
// sanitizer build an overflow would abort the run).
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "DataCtrl/ShipInfoCtrl.h"
#include "FightTestSupport.h"
#include "UI/SpacePort/ShipTeam.h"

using namespace fighttest;

namespace {

// A fleet node of nine slots of 10 ships, shield 0 and structure 500.
ShipTeam* fleetNode(int cargo) {
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP f;
    f.cargo = cargo;
    f.cargoCapacity = 1000;
    for (int j = 0; j < 9; ++j) {
        // With shields at 0 nothing stands before the structure, so a damage case needs to set the
        // structure alone.
        f.shields[j] = 0;
        f.structures[j] = 500;
        f.slots[j].modelId = 1;
        f.slots[j].shipCount = 10;
    }
    return ShipTeam::create(f);
}

// The capacity is written as a 32-bit field at offset 4, so callers stay within INT_MIN and
// INT_MAX. One queue entry for id 7 follows, the id that the stock case reads back.
Rec orderQueue(int64_t capacity) {
    return Rec(1314, 32).i32(4, capacity).i16(10, 1).i64(12, 7).i32(20, 60).i32(24, 3);
}

// One owned commander's experience entry of a fight result (1415) at galaxy 1.
Rec fightResult(int64_t commander, int gained) {
    Rec r(1415, 3399);
    r.i64(6, 1);
    // All 30 entries of 24 bytes are marked -1 first, then entry 0 is overwritten with the
    // account, the commander and the gain. The order matters: the other way round, the loop would
    // wipe the one real entry.
    for (int i = 0; i < 30; ++i) r.i64(1752 + i * 24, -1);
    r.i64(1752, static_cast<int64_t>(kAccount)).i64(1760, commander).i32(1768, gained);
    return r;
}

class CountLimits : public FightTest {
protected:
    // Plays one section entry (attacker slot 0, no target) through the
    // quick updates and gives what `read` takes from the attacker node.
    int quickFight(int cargo, const std::function<void(ShipTeam*, MSG_RESP_SHIPFIGHT&)>& set,
                   const std::function<int(ShipTeam*)>& read) {
        ShipTeam* src = fleetNode(cargo);
        // This reference keeps the node alive until its count has been read; the release below
        // pairs with it.
        src->retain();
        MSG_RESP_FIGHTSECTION s;
        // Only grid cell 0 leads to an entry, fights[0], which `set` fills before the section is
        // handed over.
        for (int8_t& g : s.grid) g = -1;
        s.grid[0] = 0;
        set(src, s.fights[0]);
        fight->setSectionData(&s, src, nullptr);
        // All three updates run in each case. A case fills in only the field its own update takes,
        // so the hold it expects comes from the update named in `where`.
        fight->QuickUpdateHe3Data();
        fight->QuickUpdateHpData();
        fight->QuickUpdateTeamNumData();
        const int value = read(src);
        // The section is a local and the node is about to be released, so the controller is given
        // nulls before either goes.
        fight->setSectionData(nullptr, nullptr, nullptr);
        src->release();
        return value;
    }
};

}  // namespace

TEST_F(CountLimits, CountsHoldAtTheLimitsOfTheirFields) {
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    struct Case {
        const char* name;
        const char* where;
        // The limit named in the log line. It differs from `expected` where a handler adjusts the
        // held value afterwards: the first case logs INT_MIN and ends at 0.
        int64_t heldAt;
        int expected;  // the count after the handler's own rules
        std::function<int()> run;
    };
    const Case cases[] = {
        {"one ship ordered on a capacity of INT_MIN", "ShipInfoCtrl::do_MSG_RESP_CREATESHIP", INT_MIN,
         0,  // held, then raised to 0 as any negative capacity
         [&] {
             // Taking 1 ship from -2147483648 would need -2147483649, which does not fit.
             post(orderQueue(INT_MIN));
             post(Rec(1310, 20).i64(4, 8).i32(12, 30).i32(16, 1));
             return ships->getMaxCreateShipNum();
         }},
        {"cancel giving back 5 to a capacity of INT_MAX", "ShipInfoCtrl::do_MSG_RESP_CANCELSHIP", INT_MAX,
         INT_MAX,
         [&] {
             post(orderQueue(INT_MAX));
             post(Rec(1312, 16).i32(4, 0).i32(8, 5).i32(12, 1));
             return ships->getMaxCreateShipNum();
         }},
        {"finished ships on a stock of INT_MAX", "ShipInfoCtrl::AddShipNum", INT_MAX, INT_MAX,
         [&] {
             // The first record fills the stock of id 7 up to INT_MAX, and the second adds 2 more.
             post(Rec(1315, 20).i32(4, -1).i32(8, INT_MAX).i64(12, 7));
             post(Rec(1315, 20).i32(4, -1).i32(8, 2).i64(12, 7));
             return ships->getShipNum(7);
         }},
        {"repair start of -5 ships on INT_MAX damaged", "FightInfoCtrl::do_MSG_RESP_BRUISESHIPRELIVE",
         INT_MAX, INT_MAX,
         [&] {
             post(Rec(1419, 20).i32(4, 1).i64(8, 3).i32(16, INT_MAX));
             // Taking away -5 is adding 5, so a negative count in the record pushes past the upper
             // limit.
             post(Rec(1423, 20).i32(4, 0).i64(8, 3).i32(16, -5));
             return fight->GetBruiseShipInfo().at(3);
         }},
        {"He3 taken from a cargo of -2147483647", "FightInfoCtrl::QuickUpdateHe3Data", INT_MIN, INT_MIN,
         [&] {
             // -2147483647 less 5 is -2147483652, four below INT_MIN.
             return quickFight(
                 -2147483647, [](ShipTeam*, MSG_RESP_SHIPFIGHT& f) { f.srcHe3 = 5; },
                 [](ShipTeam* t) { return int{t->getFightInitInfo()->cargo}; });
         }},
        {"damage past a structure of INT_MIN + 10", "FightInfoCtrl::QuickUpdateHpData", INT_MIN, INT_MIN,
         [&] {
             return quickFight(
                 0,
                 [](ShipTeam* t, MSG_RESP_SHIPFIGHT& f) {
                     // Replaces the 500 given by fleetNode; 100 damage then goes 90 below INT_MIN.
                     t->getFightInitInfo()->structures[0] = INT_MIN + 10;
                     f.srcDamage = 100;
                 },
                 [](ShipTeam* t) { return int{t->getFightInitInfo()->structures[0]}; });
         }},
        {"ships lost from a fleet of INT_MIN + 1", "FightInfoCtrl::QuickUpdateTeamNumData", INT_MIN, INT_MIN,
         [&] {
             return quickFight(
                 0,
                 [](ShipTeam* t, MSG_RESP_SHIPFIGHT& f) {
                     // Losing 4 from INT_MIN + 1 would end three below the limit.
                     t->setShipNum(INT_MIN + 1);
                     f.srcLost = 4;
                 },
                 [](ShipTeam* t) { return t->getShipNum(); });
         }},
        {"fight experience on INT_MAX - 10", "FightInfoCtrl::do_MSG_RESP_FIGHTRESULT", INT_MAX, INT_MAX,
         [&] {
             // A gain of 100 would end 90 above INT_MAX.
             commanders.store(21, INT_MAX - 10, 0);
             post(fightResult(21, 100));
             return commanders.exp(21);
         }},
        {"mop-up experience on INT_MAX - 10", "FightInfoCtrl::do_MSG_RESP_ECTYPEMOPUP", INT_MAX, INT_MAX,
         [&] {
             commanders.store(22, INT_MAX - 10, 0);
             post(Rec(1939, 1261).i32(1245, 1).i64(1249, 22).i32(1257, 100));
             return commanders.exp(22);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a hold logged by an earlier case cannot satisfy the checks of
        // this one.
        engine::Log::clear();
        EXPECT_EQ(c.run(), c.expected);
        const std::string line = std::string(c.where) + "() count ";
        EXPECT_TRUE(engine::Log::contains(line)) << line;
        EXPECT_TRUE(engine::Log::contains("held at " + std::to_string(c.heldAt)));
    }
}

TEST_F(CountLimits, CountsInsideTheirRangeChangeWithoutALogLine) {
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    // INT_MAX - 5 plus the 5 given back lands exactly on INT_MAX: reaching the limit is not a
    // hold.
    post(orderQueue(INT_MAX - 5));
    post(Rec(1312, 16).i32(4, 0).i32(8, 5).i32(12, 1));
    EXPECT_EQ(ships->getMaxCreateShipNum(), INT_MAX);
    commanders.store(21, INT_MIN, 0);
    post(fightResult(21, 7));
    EXPECT_EQ(commanders.exp(21), INT_MIN + 7);
    // The log is not cleared between the two parts, so this one check covers both the capacity and
    // the experience.
    EXPECT_FALSE(engine::Log::contains("held at"));
}
