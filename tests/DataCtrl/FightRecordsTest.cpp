// The fight records as the battle map, the battle report and the mail rows
// read them: layout, the section's path and directions, the fortress
// defaults, and the fight result's copy, side and counting rules.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DataCtrl/FightRecords.h"
#include "DataCtrl/ReportRecords.h"
#include "FightTestSupport.h"
#include "engine/Log.h"

using fighttest::Rec;

namespace {

// Checks the packed fight records byte by byte: test data is written at numeric wire offsets
// through Rec, then read back through the structs' fields and helper methods, so a shifted field
// or a changed reading rule shows up as a wrong value. Section and bout tests go through fromData,
// which gives null for a record that is too short. Fight result tests start from fightResult(),
// overwrite some bytes and pass them through copyFrom into an object of their own, which accepts a
// cut record and fills the rest with defaults.
TEST(FightRecords, SizesAndOffsets) {
    struct Case {
        const char* what;
        size_t value;
        size_t expected;
    };
    // The sizes and offsets have to fit together without gaps: the path's 16 bytes run from 185 to
    // 201, the nine target slots from 201 to 210, and nine fire entries of 125 bytes end at 210 +
    // 1125 = 1335, the section size. The fortress record closes the same way, 22 + 25 * 72 = 1822.
    // A padded or resized member breaks several rows at once, and every raw offset used further
    // down depends on these numbers.
    const Case cases[] = {
        {"section size", sizeof(MSG_RESP_FIGHTSECTION), 1335},
        {"section NeedTime", offsetof(MSG_RESP_FIGHTSECTION, NeedTime), 12},
        {"section Bout", offsetof(MSG_RESP_FIGHTSECTION, Bout), 14},
        {"section SrcTeamID", offsetof(MSG_RESP_FIGHTSECTION, SrcTeamID), 16},
        {"section ObjTeamID", offsetof(MSG_RESP_FIGHTSECTION, ObjTeamID), 24},
        {"section SrcEffectFlag", offsetof(MSG_RESP_FIGHTSECTION, SrcEffectFlag), 180},
        {"section SrcDirection", offsetof(MSG_RESP_FIGHTSECTION, SrcDirection), 181},
        {"section Result", offsetof(MSG_RESP_FIGHTSECTION, Result), 182},
        {"section BothStatus", offsetof(MSG_RESP_FIGHTSECTION, BothStatus), 183},
        {"section RepelSteps", offsetof(MSG_RESP_FIGHTSECTION, RepelSteps), 184},
        {"section path", offsetof(MSG_RESP_FIGHTSECTION, Movement), 185},
        {"section target slots", offsetof(MSG_RESP_FIGHTSECTION, grid), 201},
        {"section fire entry 0", offsetof(MSG_RESP_FIGHTSECTION, fights), 210},
        {"section fire entry 8", offsetof(MSG_RESP_FIGHTSECTION, fights) + 8 * sizeof(MSG_RESP_SHIPFIGHT),
         210 + 125 * 8},
        {"entry size", sizeof(MSG_RESP_SHIPFIGHT), 125},
        {"entry SrcParts", offsetof(MSG_RESP_SHIPFIGHT, SrcParts), 80},
        {"entry SrcPartNum", offsetof(MSG_RESP_SHIPFIGHT, SrcPartNum), 94},
        {"entry ObjParts", offsetof(MSG_RESP_SHIPFIGHT, ObjParts), 101},
        {"entry ObjPartNum", offsetof(MSG_RESP_SHIPFIGHT, ObjPartNum), 115},
        {"entry SrcSkill", offsetof(MSG_RESP_SHIPFIGHT, SrcSkill), 122},
        {"entry ObjSkill", offsetof(MSG_RESP_SHIPFIGHT, ObjSkill), 123},
        {"entry hitKind", offsetof(MSG_RESP_SHIPFIGHT, hitKind), 124},
        {"bout number", offsetof(MSG_RESP_FIGHTBOUTBEG, Bout), 12},
        {"result size", sizeof(MSG_RESP_FIGHTRESULT), 3399},
        {"result openMode", offsetof(MSG_RESP_FIGHTRESULT, openMode), 4},
        {"result defenderTotal", offsetof(MSG_RESP_FIGHTRESULT, defenderTotal), 16},
        {"result defenderLeft", offsetof(MSG_RESP_FIGHTRESULT, defenderLeft), 20},
        {"result attackerTotal", offsetof(MSG_RESP_FIGHTRESULT, attackerTotal), 24},
        {"result viewerAttacker", offsetof(MSG_RESP_FIGHTRESULT, viewerAttacker), 3289},
        {"FightTotalKill", sizeof(FightTotalKill), 86},
        {"FightTotalKill.commanderId", offsetof(FightTotalKill, commanderId), 8},
        {"FightTotalExp", sizeof(FightTotalExp), 24},
        {"FightRobResource", sizeof(FightRobResource), 44},
        {"FightTotalLossShip", sizeof(FightTotalLossShip), 6},
        {"FightTotalAward", sizeof(FightTotalAward), 8},
        {"FightUserInfo", sizeof(FightUserInfo), 88},
        {"fortress section", sizeof(MSG_RESP_FORTRESSSECTION), 1822},
        {"fortress BuildID", offsetof(MSG_RESP_FORTRESSSECTION, BuildID), 12},
        {"fortress Bout", offsetof(MSG_RESP_FORTRESSSECTION, Bout), 16},
        {"fortress count", offsetof(MSG_RESP_FORTRESSSECTION, Count), 21},
        {"fortress entries", offsetof(MSG_RESP_FORTRESSSECTION, FortressFight), 22},
        {"fortress entry", sizeof(MSG_RESP_FORTRESSFIGHT), 72},
        {"fortress entry Damage", offsetof(MSG_RESP_FORTRESSFIGHT, Damage), 16},
        {"fortress entry ShipLost", offsetof(MSG_RESP_FORTRESSFIGHT, ShipLost), 52},
        {"fortress entry IsDead", offsetof(MSG_RESP_FORTRESSFIGHT, IsDead), 70},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
}

// A section as it arrives: fields written at their wire offsets.
Rec section() {
    Rec r(1410, 1335);
    // Path and target slots are set to -1 because 0 is a meaningful value in both: it is a step in
    // direction 0 and the number of target slot 0. Left at 0, a section without a path would read
    // as sixteen steps and all nine slots would fire.
    for (int i = 0; i < 16; ++i) r.u8(185 + i, 0xFF);
    for (int i = 0; i < 9; ++i) r.u8(201 + i, 0xFF);
    return r;
}

// Gives null when the record is shorter than 1335 bytes, so tests assert the pointer before
// reading. They also keep the Rec in a named variable for as long as they read through the result;
// a temporary is passed just where null is expected.
const MSG_RESP_FIGHTSECTION* view(const Rec& r) {
    return MSG_RESP_FIGHTSECTION::fromData(r.b.data(), static_cast<int>(r.b.size()));
}

TEST(FightRecords, SectionPathEndsAtTheFirstMinusOneAndNeverTakesTheTargetSlots) {
    struct Case {
        std::vector<int> steps;  // written from 185
        int slot0;               // byte 201
        int length;
    };
    // The 16-step row has no -1 to end it, and the byte behind it holds target slot 2, which would
    // pass for a seventeenth step if the length were not held to 16. In the row {2, -1, 0, 0} the
    // zeros behind the -1 are valid directions but no longer belong to the path, so the length is
    // 1.
    const Case cases[] = {
        {{}, 4, 0},
        {{3, 0, 1}, -1, 3},
        {{2, -1, 0, 0}, -1, 1},
        {{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}, 2, 16},
        {{1}, 12, 1},  // names no slot of the nine
    };
    for (const Case& c : cases) {
        Rec r = section();
        // Steps that are not written keep the 0xFF from section(), which ends the shorter paths.
        for (size_t i = 0; i < c.steps.size(); ++i) r.u8(185 + i, c.steps[i]);
        r.u8(201, c.slot0);
        const MSG_RESP_FIGHTSECTION* s = view(r);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->pathLength(), c.length) << c.steps.size() << " steps";
        for (int i = 0; i < c.length; ++i) EXPECT_EQ(s->pathStep(i), c.steps[static_cast<size_t>(i)]);
        // One past the end has to answer -1 for the full path too, where index 16 would fall on
        // byte 201 with its value 2.
        EXPECT_EQ(s->pathStep(c.length), -1);
        // Firing and naming a valid target are separate questions. A slot value of 12 is not
        // negative, so the slot fires, but it lies outside 0 to 8, so targetSlot gives -1. Code
        // that indexes the grid by target must use targetSlot.
        EXPECT_EQ(s->slotFires(0), c.slot0 >= 0);
        EXPECT_EQ(s->targetSlot(0), c.slot0 >= 0 && c.slot0 < 9 ? c.slot0 : -1) << "checked target " << c.slot0;
        EXPECT_EQ(s->targetSlot(9), -1);
        EXPECT_EQ(s->targetSlot(-1), -1);
        // Slot indexes outside 0 to 8 give -1 from targetSlot, and fightAt(9) gives null, while
        // index 8 is the last real entry.
        EXPECT_EQ(s->fightAt(9), nullptr);
        EXPECT_EQ(s->fightAt(8), &s->fights[8]);
    }
}

TEST(FightRecords, SectionFieldsDirectionsAndShortRecords) {
    Rec r = section();
    // The attacker's id has 5 in its upper 32 bits and 9 in its lower ones; buildingIndex gives 9,
    // so the upper half must not leak into the index. The target id of -1 is what makes
    // hasTarget() false.
    r.i16(12, 7).i16(14, 2).i64(16, 0x500000009LL).i64(24, -1).u8(180, 1).u8(181, 2).u8(182, 3).u8(183, 2);
    // Byte 203 is slot 2 and byte 205 is slot 4, so those two slots fire and the other seven stay
    // at -1.
    r.u8(184, 2).u8(203, 4).u8(205, 0);
    // Entries 2, 4 and 5 carry 300, 45 and 1000. Slot 5 does not fire, so its 1000 is left out and
    // the damage is 300 + 45 = 345. Entry 2 is also marked as a miss by hitKind 2 below, and its
    // 300 still counts.
    r.i32(210 + 125 * 2 + 56, 300).i32(210 + 125 * 4 + 56, 45).i32(210 + 125 * 5 + 56, 1000);
    r.i16(210 + 125 * 2 + 80, 1207).u8(210 + 125 * 2 + 124, 2);
    const MSG_RESP_FIGHTSECTION* s = view(r);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NeedTime, 7);
    EXPECT_EQ(s->Bout, 2);
    EXPECT_EQ(MSG_RESP_FIGHTSECTION::buildingIndex(s->SrcTeamID), 9);
    EXPECT_FALSE(s->hasTarget());
    EXPECT_TRUE(s->targetDestroyed());
    EXPECT_TRUE(s->attackerDestroyed());
    EXPECT_EQ(s->buildingDamage(), 345) << "only the slots that fire add their hit";
    EXPECT_TRUE(s->hasShot());
    EXPECT_EQ(s->fights[2].weaponPart(), 1207);
    EXPECT_TRUE(s->fights[2].isMiss());

    // The four directions are the sign combinations of 100 in x and 50 in y, and the index doubles
    // as the facing. Swapping two rows would send a fleet along the wrong diagonal.
    const int expected[4][3] = {{0, 100, -50}, {1, -100, -50}, {2, -100, 50}, {3, 100, 50}};
    for (const auto& e : expected) {
        const FightDirection* d = MSG_RESP_FIGHTSECTION::direction(e[0]);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->facing, e[0]);
        EXPECT_EQ(d->dx, e[1]);
        EXPECT_EQ(d->dy, e[2]);
    }
    // pathStep answers -1 behind the last step, so direction(-1) must give null and not an entry
    // in front of the table.
    EXPECT_EQ(MSG_RESP_FIGHTSECTION::direction(4), nullptr);
    EXPECT_EQ(MSG_RESP_FIGHTSECTION::direction(-1), nullptr);

    Rec quiet = section();
    EXPECT_FALSE(view(quiet)->hasShot()) << "all target slots -1: no shot";

    // Emptied first so that the message searched for below can come from the cut record alone.
    engine::Log::clear();
    // One missing byte is enough for a refusal. Unlike a fight result, a section is not filled up
    // with defaults.
    EXPECT_EQ(view(section().cut(1334)), nullptr);
    EXPECT_TRUE(
        engine::Log::contains("MSG_RESP_FIGHTSECTION::fromData() short record, length 1334, need 1335"));
    // The bout number is the two bytes at 12, so 14 bytes are the smallest complete record and 13
    // give null.
    Rec boutBeg(1413, 14);
    boutBeg.i16(12, 4);
    const MSG_RESP_FIGHTBOUTBEG* b = MSG_RESP_FIGHTBOUTBEG::fromData(boutBeg.b.data(), 14);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Bout, 4);
    EXPECT_EQ(MSG_RESP_FIGHTBOUTBEG::fromData(boutBeg.b.data(), 13), nullptr);
}

TEST(FightRecords, FortressDefaultsAndTheCountHeldToCapacityAndLength) {
    // The defaults put -1 in the ids and the bout, where 0 could be taken for a real value, while
    // counts and damage start at 0.
    const MSG_RESP_FORTRESSSECTION fresh;
    EXPECT_EQ(fresh.head.usSize, 1822);
    EXPECT_EQ(fresh.head.usType, 1444);
    EXPECT_EQ(fresh.BuildID, -1);
    EXPECT_EQ(fresh.Bout, -1);
    EXPECT_EQ(fresh.Count, 0);
    for (const MSG_RESP_FORTRESSFIGHT& f : fresh.FortressFight) {
        const int64_t team = f.TeamID;  // packed: read by value, not bound to a reference
        EXPECT_EQ(team, -1);
        EXPECT_EQ(f.damageSum(), 0);
        EXPECT_EQ(f.IsDead, 0);
    }

    struct Case {
        int count;
        size_t length;
        int expected;
    };
    // The entry count is the smallest of three limits: the stated count, the 25 entries of the
    // array and the whole entries received. The row with 200 is held to 25. The third row has 4 *
    // 72 + 71 bytes behind the 22-byte front, so its fifth entry lacks one byte and 4 remain. With
    // 22 bytes there is a count but no entry.
    const Case cases[] = {{3, 1822, 3}, {200, 1822, 25}, {10, 22 + 72 * 4 + 71, 4}, {2, 22, 0}};
    for (const Case& c : cases) {
        Rec r(1444, 1822);
        // Two damage values of the first entry, 40 at its byte 16 and 2 at byte 20, must add up to
        // 42.
        r.u8(21, c.count).i32(22 + 16, 40).i32(22 + 20, 2);
        r.cut(c.length);
        const MSG_RESP_FORTRESSSECTION* s =
            MSG_RESP_FORTRESSSECTION::fromData(r.b.data(), static_cast<int>(r.b.size()));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->entryCount(static_cast<int>(r.b.size())), c.expected) << c.count << " in " << c.length;
        // With no entry received, the first entry's bytes were cut away and must not be read.
        if (c.expected > 0) {
            EXPECT_EQ(s->FortressFight[0].damageSum(), 42);
        }
    }
    Rec cutHead(1444, 1822);
    // The count sits at byte 21, so a record of 21 bytes ends just before it and is refused.
    EXPECT_EQ(MSG_RESP_FORTRESSSECTION::fromData(cutHead.b.data(), 21), nullptr);
}

// A received fight result, written at the wire offsets.
Rec fightResult() {
    Rec r(1415, 3399);
    // Starting from the struct's own defaults keeps unwritten entries out of the lists. Zeroed
    // bytes would not do: award id 0 counts as an award, so blank award entries would be listed.
    MSG_RESP_FIGHTRESULT defaults;
    std::memcpy(r.b.data(), &defaults, sizeof(defaults));
    return r;
}

// Returns the result by value, so it stays valid after the Rec is gone. The lists taken from it
// hold pointers into its arrays, so callers keep it in a local variable.
MSG_RESP_FIGHTRESULT copied(const Rec& r) {
    MSG_RESP_FIGHTRESULT out;
    out.copyFrom(r.b.data(), static_cast<int>(r.b.size()));
    return out;
}

TEST(FightResult, SideOutcomeAndCountingTable) {
    constexpr int64_t kOwnGalaxy = 777;
    struct Side {
        int fightType;
        int64_t galaxyId;
        int isAttacker;
        bool defender;
    };
    // For type 1 the viewer defends when the galaxy id is his own, whatever the attacker byte
    // says: the first row has that byte set and still expects the defender. For type 0 the byte
    // decides against the galaxy id: own galaxy with the byte set is the attacker, a foreign
    // galaxy without it is the defender.
    const Side sides[] = {
        {1, kOwnGalaxy, 1, true},  // instance: the galaxy id alone decides
        {1, 778, 0, false},       {0, kOwnGalaxy, 1, false}, {0, 778, 0, true}, {2, kOwnGalaxy, 0, true},
    };
    for (const Side& c : sides) {
        Rec r = fightResult();
        r.u8(3288, c.fightType).i64(6, c.galaxyId).u8(3289, c.isAttacker);
        EXPECT_EQ(copied(r).playerIsDefender(kOwnGalaxy), c.defender)
            << "type " << c.fightType << " galaxy " << c.galaxyId << " isAttacker " << c.isAttacker;
    }

    struct Outcome {
        int result;
        bool defender;
        MSG_RESP_FIGHTRESULT::Outcome expected;
    };
    // The stored result is told from the attacker's side, 1 for his win and 0 for his loss, so the
    // defender's view swaps the two. Any other value tested, 2 or -1, is a draw for either side.
    const Outcome outcomes[] = {
        {1, false, MSG_RESP_FIGHTRESULT::kVictory}, {0, false, MSG_RESP_FIGHTRESULT::kDefeat},
        {1, true, MSG_RESP_FIGHTRESULT::kDefeat},   {0, true, MSG_RESP_FIGHTRESULT::kVictory},
        {2, false, MSG_RESP_FIGHTRESULT::kDraw},    {-1, true, MSG_RESP_FIGHTRESULT::kDraw},
    };
    for (const Outcome& c : outcomes) {
        Rec r = fightResult();
        r.i16(14, c.result);
        EXPECT_EQ(copied(r).outcomeFor(c.defender), c.expected) << c.result << " " << c.defender;
    }

    // Kill lines (attacker side from 32, defender side from 892; 86 bytes).
    Rec r = fightResult();
    // A kill line is listed when it has kills or names a player with an id above 0; it takes both
    // missing to drop it.
    r.i64(32 + 8, 5).i32(32 + 18, 0);               // no kills, a player: listed
    r.i64(32 + 86 + 8, -1).i32(32 + 86 + 18, 0);    // no kills, no player: not
    r.i64(32 + 172 + 8, -1).i32(32 + 172 + 18, 3);  // kills without a player: listed
    r.i64(892 + 8, 0).i32(892 + 18, 0);             // player id 0: not
    // Awards from 3032: item 0 counts, -1 does not.
    r.i32(3032, 0).i32(3036, 2).i32(3040, -1).i32(3044, 9).i32(3048, 1207).i32(3052, 1);
    // Losses: attacker's from 2912, defender's from 2972.
    r.i32(2912, 0).i32(2918, 4).u8(2922, 12).i32(2972 + 6 * 9, 1);
    // Resources: only trophies in the first entry, metal and gold in the second.
    r.i32(2472 + 12 + 12, -7).i32(2472 + 44 + 12, 500).i32(2472 + 44 + 20, 30);
    const MSG_RESP_FIGHTRESULT res = copied(r);

    const std::vector<const FightTotalKill*> kills = res.countedKills(true);
    ASSERT_EQ(kills.size(), 2u);
    EXPECT_EQ(kills[0], &res.attackerKills[0]);
    EXPECT_EQ(kills[1], &res.attackerKills[2]);
    EXPECT_TRUE(res.countedKills(false).empty());

    // The id decides here, not the amount: the entry with id -1 is dropped although it states 9,
    // and id 0 stays.
    const std::vector<const FightTotalAward*> awards = res.countedAwards();
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0]->awardId, 0);
    EXPECT_EQ(awards[1]->awardId, 1207);

    // A loss counts by its number of ships. The attacker's first entry has 0 and is skipped, the
    // second has 4 of body 12. The defender's single loss is in the tenth and last entry, so the
    // scan may not stop at the first empty one.
    const std::vector<const FightTotalLossShip*> lost = res.countedLosses(true);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]->bodyId, 12);
    EXPECT_EQ(res.countedLosses(false).size(), 1u);

    // Amounts come in entry order, leaving out zeros. A negative amount is kept, since trophies
    // can be lost: the -7 of the first entry comes before the metal 500 and gold 30 of the second.
    const std::vector<MSG_RESP_FIGHTRESULT::Amount> amounts = res.countedAmounts();
    ASSERT_EQ(amounts.size(), 3u);
    EXPECT_EQ(amounts[0].kind, FightRobResource::kTrophies);
    EXPECT_EQ(amounts[1].kind, FightRobResource::kMetal);
    EXPECT_EQ(amounts[2].kind, FightRobResource::kGold);
    EXPECT_EQ(res.trophyChange(), -7);
}

TEST(FightResult, ExperienceListsEndWhereEachReaderStops) {
    Rec r = fightResult();
    // Entries are 24 bytes: owner id at 0, commander id at 8, experience at 16.
    const int at = 1752;
    r.i64(at, 10).i64(at + 8, 501).i32(at + 16, 30);          // counts
    r.i64(at + 24, 10).i64(at + 32, 502).i32(at + 40, 0);     // exp 0, a commander: skipped
    r.i64(at + 48, -1).i64(at + 56, 503).i32(at + 64, 12);    // owner ends the controller's list only
    r.i64(at + 72, 11).i64(at + 80, -1).i32(at + 88, 0);      // ends the report's list
    r.i64(at + 96, 11).i64(at + 104, 505).i32(at + 112, 99);  // past the end
    const MSG_RESP_FIGHTRESULT res = copied(r);
    // The report's list ends at the first commander id of -1 and skips entries with 0 experience.
    // That leaves 501 and 503; 505 stands behind the end and is not reached even though it has 99.
    const std::vector<CommanderExp> exp = res.reportExp();
    ASSERT_EQ(exp.size(), 2u);
    EXPECT_EQ(exp[0].commanderId, 501);
    EXPECT_EQ(exp[0].exp, 30);
    EXPECT_EQ(exp[1].commanderId, 503);
    // The owner's list has another end mark, an owner id of -1. Entry 2 therefore ends that list
    // while the report still shows its commander 503, so the two conditions cannot be merged.
    EXPECT_FALSE(res.exp[1].endsOwnerList());
    EXPECT_TRUE(res.exp[2].endsOwnerList());
}

TEST(FightResult, ShipCountsByMeaningAndTheirPercentages) {
    Rec r = fightResult();
    // The argument true stands for the attacker here. Bytes 16 and 20 are read as his ships and
    // his losses, although the struct calls them defenderTotal and defenderLeft, so go by these
    // offsets and not by the member names. His loss is 50 * 100 / 200 = 25 percent.
    r.i32(16, 200).i32(20, 50).i32(24, 0).i32(28, 7);
    const MSG_RESP_FIGHTRESULT res = copied(r);
    EXPECT_EQ(res.shipCount(true), 200);
    EXPECT_EQ(res.shipsLost(true), 50);
    EXPECT_EQ(res.lossPercent(true), 25);
    EXPECT_EQ(res.lossPercent(false), 0) << "a side without ships gives 0, not a division by zero";
    EXPECT_EQ(res.killBarMax(true), 7) << "the attacker's kill bars are the defender's losses (byte 28)";
    EXPECT_EQ(res.killBarMax(false), 50) << "the defender's are byte 20";
}

TEST(FightResult, AShortResultIsCopiedIntoFreshDefaultsNeverOverTheLastFight) {
    Rec full = fightResult();
    full.i64(6, 4242).i16(14, 1).i32(3032, 55).i64(3291, 99).text(3299, "http://first");
    // All ten kill lines are filled so that anything surviving from this fight would show up in
    // the next one.
    for (int i = 0; i < 10; ++i) full.i32(32 + 86 * i + 18, 9).i64(32 + 86 * i + 8, 80 + i);
    MSG_RESP_FIGHTRESULT res;
    ASSERT_TRUE(res.copyFrom(full.b.data(), 3399));
    EXPECT_EQ(res.countedKills(true).size(), 10u);

    Rec shortOne = fightResult();
    // This kill line would be listed if it were whole. It spans bytes 32 to 117, so the cut at 100
    // takes its end away although its kills and player id did arrive.
    shortOne.i64(6, 1).i16(14, 0).i32(32 + 18, 4).i64(32 + 8, 70);
    shortOne.cut(100);  // its head still states 3399
    engine::Log::clear();
    ASSERT_TRUE(res.copyFrom(shortOne.b.data(), 100));
    EXPECT_TRUE(engine::Log::contains("MSG_RESP_FIGHTRESULT::copyFrom() short record, 100 bytes of 3399"));
    const MSG_RESP_FIGHTRESULT defaults;
    const unsigned char* got = reinterpret_cast<const unsigned char*>(&res);
    const unsigned char* fresh = reinterpret_cast<const unsigned char*>(&defaults);
    // The comparison starts behind the four head bytes: 96 received bytes must match the record,
    // and the 3299 behind them must be the defaults and not the previous fight's data.
    EXPECT_EQ(std::memcmp(got + 4, shortOne.b.data() + 4, 96), 0);
    EXPECT_EQ(std::memcmp(got + 100, fresh + 100, 3399 - 100), 0) << "past 100 bytes: the defaults";
    EXPECT_EQ(res.heldBytes(), 100);
    EXPECT_TRUE(res.countedKills(true).empty()) << "the first line is cut at 100: not a whole entry";
    // Copied to a local first, because the member is packed and EXPECT_EQ would bind a reference
    // to it.
    const int64_t reportId = res.reportId;
    EXPECT_EQ(reportId, 0);
    EXPECT_EQ(res.replayAddress(), "");

    // A head stating more than 3399 is copied up to 3399 only.
    std::vector<uint8_t> big(4000, 0);
    std::memcpy(big.data(), full.b.data(), 3399);
    // The head holds its size low byte first: 4000 becomes 0xA0 and 0x0F.
    big[0] = 4000 & 0xFF;
    big[1] = 4000 >> 8;
    ASSERT_TRUE(res.copyFrom(big.data(), 4000));
    EXPECT_EQ(res.heldBytes(), 3399);
    EXPECT_EQ(res.replayAddress(), "http://first");

    // Three bytes do not even hold the head. The call fails, yet it has already dropped the former
    // contents, so a caller that ignores the return value sees an empty result and not the last
    // fight.
    EXPECT_FALSE(res.copyFrom(full.b.data(), 3));
    EXPECT_EQ(std::memcmp(&res, &defaults, sizeof(res)), 0) << "no head: only the defaults";
    EXPECT_TRUE(engine::Log::contains("MSG_RESP_FIGHTRESULT::copyFrom() short record, length 3, need 4"));
}

TEST(FightResult, TextsEndAtTheirNulOrTheirField) {
    Rec r = fightResult();
    // The name fills its 32 bytes up to the alliance field at 54. A reader looking just for a NUL
    // would run on and return the name with "Alliance" attached.
    r.text(32 + 22, "0123456789abcdef0123456789abcdef").text(32 + 54, "Alliance");
    r.text(3112 + 24, "Attacker").text(3112 + 56, "abcdefghijklmnopqrstuvwxyz012345");
    // The address is the last field, bytes 3299 to 3398, so a read past it would leave the record.
    std::memset(r.b.data() + 3299, 'u', 100);
    const MSG_RESP_FIGHTRESULT res = copied(r);
    EXPECT_EQ(res.attackerKills[0].playerName(), "0123456789abcdef0123456789abcdef")
        << "a full field without a NUL ends at the field";
    EXPECT_EQ(res.attackerKills[0].alliance(), "Alliance");
    EXPECT_EQ(res.attacker.playerName(), "Attacker");
    EXPECT_EQ(res.attacker.alliance().size(), 32u);
    EXPECT_EQ(res.replayAddress(), std::string(100, 'u'));
}

}  // namespace
