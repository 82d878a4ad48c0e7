// The attack, defence and assist sums of a design (its parts in ascending
// part id, each needed n times, then its body) and the blocks of lines they
// turn into, over the designs of tests/fixtures/shiprd/pack.
#include <gtest/gtest.h>

#include "ShipRD/ShipRDTestSupport.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"

namespace {

using shiprdtest::Line;
using shiprdtest::ShipRDTest;
typedef ShipBlueprintModelViewer Viewer;

// Each test here works on the records or blocks directly and opens no dialog. The fixture's own
// addition is one helper that fetches a design's lines.
class PartAttribSumsTest : public ShipRDTest {
protected:
    // Turns a design id into the list of lines a player would read. With withTechnology set,
    // researched bonuses may appear in a line's third text; without it that text stays empty.
    std::vector<Line> blocks(int design, bool withTechnology) {
        return shiprdtest::partBlocks(design, withTechnology);
    }
};

// The separator closes an attack or defence block rather than standing between two blocks. Design
// 2004 shows this: its list ends with a separator although no assist block follows, while an
// assist block ends without one.
const Line kLine{0, "", "", ""};
// The first number of a Line is its kind, and it takes part in the comparison. Kind 1 has a single
// text, used both for block titles and for whole sentences such as the rebound line.
Line one(const char* t) {
    return {1, t, "", ""};
}
// Kind 2 pairs a label with a value. The third text is the technology bonus and defaults to empty,
// so the expectations without technology can leave it out.
Line two(const char* t, const char* v, const char* b = "") {
    return {2, t, v, b};
}
// Kind 5 is a supply line: the part's name, then the amount already multiplied by the number
// needed, as in 3 lasers of 1.0 giving "Supply 3.0".
Line supply(const char* name, const char* text) {
    return {5, name, text, ""};
}

// Design 2001 shows which values grow with the number needed. One laser gives 10-20 damage and
// Supply 1.0, so three give 30-60 and Supply 3.0, while the critical rate stays at 10%.
TEST_F(PartAttribSumsTest, EachDesignGivesItsBlocks) {
    // Designs 2007 and 2008 share this expectation, because a missing part or body row is skipped
    // and the one laser still yields its full blocks.
    const Line laserAlone[] = {
        one("Laser"),  two("Laser damage", "10-20"), two("Range", "2-5"), two("Critical rate", "10%"), kLine,
        one("Assist"), supply("Laser", "Supply 1.0")};
    struct Case {
        int design;
        const char* what;
        std::vector<Line> lines;
    } cases[] = {
        {2001,
         "one attack part needed 3 times, on the full hull",
         {one("Laser"), two("Damage", "5-8"), two("Laser damage", "30-60"), two("Range", "1-5"),
          two("Critical rate", "10%"), kLine, one("Defence"), two("Shield", "50"), two("Endure", "200"),
          kLine, one("Assist"), two("Locomotivity", "8"), two("Storage", "100"),
          supply("Laser", "Supply 3.0")}},
        {2003,
         "the hull alone: its damage names no attack part",
         {one("Defence"), two("Shield", "50"), two("Endure", "200"), kLine, one("Assist"),
          two("Locomotivity", "8"), two("Storage", "100")}},
        {2002, "a bare hull", {}},
        {2004, "a cancel of 0.5 only: a defence block without a line of its own", {one("Defence"), kLine}},
        {2005,
         "two parts of one damage type: the later one's damage",
         {one("Laser,Cannon"), two("Laser damage", "30-40"), two("Range", "2-6"), two("Backfill", "1"),
          two("Critical rate", "10%"), two("Blast", "20%"), two("Headoff", "5%"), kLine, one("Assist"),
          supply("Laser", "Supply 1.0")}},
        {2006,
         "every kind of part, one of an unknown kind",
         {one("Laser,Cannon,Railgun"),
          two("Damage", "5-8"),
          two("Kinetic damage", "0-8"),
          two("Laser damage", "30-40"),
          two("Range", "1-6"),
          two("Backfill", "1"),
          two("Critical rate", "10%"),
          two("Blast", "20%"),
          two("Headoff", "5%"),
          kLine,
          one("Defence"),
          two("Shield", "150"),
          two("Endure", "400"),
          two("Shield repair per bout", "3.00"),
          two("Laser counteract", "10"),
          one("Rebound 0.2 of the damage"),
          one("Headoff ratio 10%"),
          kLine,
          one("Assist"),
          two("Locomotivity", "10"),
          two("Storage", "120"),
          supply("Laser", "Supply 1.0"),
          supply("Plate", "Supply 4.0"),
          supply("Engine", "Supply 1.0")}},
        {2007, "a part no table holds", {std::begin(laserAlone), std::end(laserAlone)}},
        {2008, "a body no table holds", {std::begin(laserAlone), std::end(laserAlone)}},
        {2999, "a model no table holds", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.design << ": " << c.what);
        // Cleared for each design, so that the counts below belong to this design alone and not to
        // an earlier one in the table.
        engine::Log::clear();
        // All three unknown rows go through here as well: a missing part or body leaves the other
        // lines intact, and a missing model gives an empty list.
        EXPECT_EQ(blocks(c.design, false), c.lines);
        // One report of the missing row (the table's own not-found report for a part).
        EXPECT_EQ(engine::Log::count("Not Found") + engine::Log::count("not found"),
                  c.design >= 2007 ? 1u : 0u)
            << ::testing::PrintToString(engine::Log::texts());
        // The count above matches two wordings only. For designs whose rows all exist the log must
        // be empty altogether, which also catches reports of other kinds.
        if (c.design < 2007) {
            EXPECT_EQ(engine::Log::texts(), std::vector<std::string>());
        }
    }
}

TEST_F(PartAttribSumsTest, TheRecordsFollowTheCombiningRules) {
    Viewer::SAttackAttribs attack;
    Viewer::SDefenseAttribs defense;
    Viewer::SAssistAttribs assist;
    EXPECT_TRUE(attack.isEmpty());
    EXPECT_TRUE(defense.isEmpty());
    EXPECT_TRUE(assist.isEmpty());
    // -1 marks a range that no part has set yet, which keeps it apart from the floor of 1 that a
    // loaded part applies.
    EXPECT_EQ(attack.minRange, -1);

    // Counted: damage, shield, endure, per-bout repairs, rebound, counteract,
    // supply, locomotivity, storage. Once per part: ratio, blast, headoff,
    // cancel, headoff ratio. Extremes: ranges, backfill.
    const PropertyMap part = {{"Name", "Test"},         {"MinAssault", "5"},
                              {"MaxAssault", "8"},      {"HurtType", "14"},
                              {"MaxRange", "3"},        {"Backfill", "2"},
                              {"Ratio", "0.25"},        {"Shield", "4"},
                              {"Endure", "6"},          {"RepairEndureBout", "0.5"},
                              {"ReboundHurt", "0.1"},   {"CancelHurt", "1.5"},
                              {"AffectHurtType", "13"}, {"Counteract", "2"},
                              {"HeadoffRatio", "0.2"},  {"Supply", "2"},
                              {"Locomotivity", "1.5"},  {"Storage", "10"}};
    // Two passes stand for two different parts with equal rows, each needed 4 times. Counted
    // values therefore grow by 8, as in shield 4 x 4 x 2 = 32, and values taken once per part by
    // 2, as in cancel 1.5 x 2 = 3.
    for (int i = 0; i < 2; ++i) {
        // The attack and defence loaders take the assist record too, because a part's supply is
        // collected there whichever rule the part is read by.
        Viewer::loadAttackPartAttrib(part, attack, assist, 4, true);
        Viewer::loadDefensePartAttrib(part, defense, assist, 4);
        Viewer::loadAssistPartAttrib(part, assist, 4);
    }
    EXPECT_EQ(attack.names, "Test,Test");
    // Damage of one type is multiplied by the number needed but not added across parts: 5 x 4 to 8
    // x 4 is 20-32, and the second pass replaces the first with the same range instead of reaching
    // 40-64.
    EXPECT_EQ(attack.damage14, "20-32");
    EXPECT_EQ(attack.minRange, 1);  // no "MinRange": at least 1
    EXPECT_EQ(attack.maxRange, 3);
    EXPECT_EQ(attack.backfill, 2);
    EXPECT_FLOAT_EQ(attack.ratio, 0.5f);
    EXPECT_EQ(defense.shield, 32);
    EXPECT_EQ(defense.endure, 48);
    EXPECT_FLOAT_EQ(defense.repairEndureBout, 4.f);
    EXPECT_FLOAT_EQ(defense.reboundHurt, 0.8f);
    EXPECT_FLOAT_EQ(defense.cancelHurt, 3.f);
    EXPECT_FLOAT_EQ(defense.counteract13, 16.f);
    // The row's AffectHurtType is 13, so the counteract of type 12 must stay untouched.
    EXPECT_FLOAT_EQ(defense.counteract12, 0.f);
    EXPECT_FLOAT_EQ(defense.headoffRatio, 0.4f);
    EXPECT_EQ(assist.locomotivity, 12);
    EXPECT_EQ(assist.storage, 80);
    // Supplies are kept as one entry per part and are not merged by name: each pass adds its own
    // "Supply 8.0", which is 2 x 4.
    ASSERT_EQ(assist.attackSupplies.size(), 2u);
    EXPECT_EQ(assist.attackSupplies[0], Viewer::SAssistAttribs::Supply("Test", "Supply 8.0"));
    EXPECT_EQ(assist.otherSupplies.size(), 4u);  // defence and assist rules each

    // An empty row adds nothing, not even the range floor.
    Viewer::SAttackAttribs untouched;
    // The number needed is 3 here, so the record stays empty because the row is empty and not
    // because nothing is needed.
    Viewer::loadAttackPartAttrib(PropertyMap(), untouched, assist, 3, true);
    EXPECT_TRUE(untouched.isEmpty());
    EXPECT_EQ(untouched.minRange, -1);

    // A maximum without a minimum starts at 0; a minimum without a maximum shows nothing.
    Viewer::SAttackAttribs onlyMax, onlyMin;
    // The missing minimum counts as 0 and the maximum is still multiplied by the number needed: 8
    // x 2 gives "0-16". Without a HurtType the text lands in damageOther.
    Viewer::loadAttackPartAttrib({{"Name", "A"}, {"MaxAssault", "8"}}, onlyMax, assist, 2, true);
    Viewer::loadAttackPartAttrib({{"Name", "B"}, {"MinAssault", "8"}}, onlyMin, assist, 2, true);
    EXPECT_EQ(onlyMax.damageOther, "0-16");
    EXPECT_EQ(onlyMin.damageOther, "");
}

TEST_F(PartAttribSumsTest, WithTechnologyTheBonusedLinesCarryAThirdText) {
    researchAll();
    const std::vector<Line> plain = blocks(2006, false);
    const std::vector<Line> bonused = blocks(2006, true);
    // Everything is researched by now, so this proves that the flag, not the state of research,
    // decides whether bonuses are shown.
    for (const Line& l : plain) EXPECT_EQ(l.text3, "") << l;
    // Bonuses may change a line but never add or remove one. The comparison by index below relies
    // on that.
    ASSERT_EQ(plain.size(), bonused.size());
    std::vector<Line> differing;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (!(plain[i] == bonused[i])) differing.push_back(bonused[i]);
    }
    // Lines absent from this list, such as the range, the backfill and the supplies, must be
    // identical with and without technology.
    const std::vector<Line> expected = {
        two("Damage", "5-8", "+10%"),
        two("Kinetic damage", "0-8", "+10%"),
        two("Laser damage", "30-40", "+10%"),
        two("Critical rate", "10%", "+20%"),
        two("Blast", "20%", "+5%"),
        two("Shield", "150", "+75"),
        two("Endure", "400", "+100"),
        two("Laser counteract", "10", "+3"),
        // The rebound line with a Reflex bonus: the plain line's text as title, the bonus beside it.
        {2, "Rebound 0.2 of the damage", "", "+0.15"},
    };
    EXPECT_EQ(differing, expected);
}

}  // namespace
