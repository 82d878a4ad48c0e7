// Building level descriptions: templates coloured and filled from the fixture
// tables (tests/fixtures/build).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/BuildTechFixture.h"

namespace {

using buildtest::BuildTechTest;

// The tests compare whole strings, so the space before ">" in L and C, which N does not have, is
// part of the expected text.
const std::string L = "<font color='#06f6ff' size='22' >";
const std::string C = "<font color='#ffffff' size='22' >";
const std::string N = "<font color='#00ff00' size='22'>";
const std::string E = "</font>";
// The space port text puts size before colour, so it needs its own pair of tags: PV for the value,
// PG for the gain.
const std::string PV = "<font size='20' color='#ffffff'>";
const std::string PG = "<font size='20' color='#00ff00'>";

// The three wrappers also wrap empty text: a value that is missing still leaves its opening and
// closing tag in the expected line.
std::string label(const std::string& t) {
    return L + t + E;
}
std::string cur(const std::string& t) {
    return C + t + E;
}
std::string next(const std::string& t) {
    return N + t + E;
}

using BuildCommentTest = BuildTechTest;

// The home view's storage answer (1243) for a building: the hourly figure in
// the group of its type (1 He3 at 9, 2 metal at 21, 3 money at 33).
void feedStorageAnswer(HomeCtrl* home, int index, int type, int32_t perHour) {
    // The third group starts at 33 and takes 12 bytes, which gives the 45. The type must be 1 to
    // 3: a 4 would write from offset 45, past the end of the buffer.
    std::vector<char> r(45, 0);
    const uint16_t size = 45, id = 1243;
    std::memcpy(r.data(), &size, 2);
    std::memcpy(r.data() + 2, &id, 2);
    std::memcpy(r.data() + 4, &index, 4);
    // Type 3 puts the hourly figure at 9 + 12 * 2 = 33 and the capacity right after it at 37. The
    // offsets are not multiples of 4, so memcpy is used instead of a store through an int pointer.
    std::memcpy(r.data() + 9 + 12 * (type - 1), &perHour, 4);
    const int32_t capacity = 1000;
    std::memcpy(r.data() + 13 + 12 * (type - 1), &capacity, 4);
    home->onMSG_RESP_QUERYSTORAGEINFO(SMessage::createWithData(1243, r.data(), static_cast<int>(r.size())));
}

TEST_F(BuildCommentTest, ColouringTemplateLines) {
    struct Case {
        const char* text;
        bool showNext;
        std::string expected;
    };
    // The first eight characters of a line are its marker and are dropped whatever they hold,
    // "#c0ffee|" as well as "xxxxxxxx". Text up to {Color1} is the label, from there to {Color2}
    // the current value, and the rest the gain, which goes when showNext is false. "short" has
    // five characters, fewer than a marker, so just its break is left.
    const Case cases[] = {
        {"#c0ffee|Power{Color1}12{Color2}+3<br>", true, label("Power") + cur("12") + next("+3") + "<br>"},
        {"#c0ffee|Power{Color1}12{Color2}+3<br>", false, label("Power") + cur("12") + "<br>"},
        // A line about the next level only disappears without it; its break stays.
        {"xxxxxxxxUnlocks{Color2}slot<br>", true, label("Unlocks") + next("slot") + "<br>"},
        {"xxxxxxxxUnlocks{Color2}slot<br>", false, "<br>"},
        // Text after the last break is not shown.
        {"xxxxxxxxA{Color1}1{Color2}2", true, ""},
        {"xxxxxxxxA{Color1}1{Color2}2<br>tail", false, label("A") + cur("1") + "<br>"},
        {"", true, ""},
        // Outside the format: a line shorter than its marker, a line without {Color2}.
        {"short<br>xxxxxxxxB{Color1}2{Color2}3<br>", true,
         "<br>" + label("B") + cur("2") + next("3") + "<br>"},
        {"xxxxxxxxPlain{Color1}v<br>", false, label("Plain") + cur("v") + "<br>"},
        {"xxxxxxxxJust text<br>", true, label("Just text") + "<br>"},
        {"xxxxxxxx<br>", true, label("") + "<br>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // GetColorBuildComment rewrites the string it is given, so each row works on its own copy.
        std::string text = c.text;
        build->GetColorBuildComment(text, c.showNext);
        EXPECT_EQ(text, c.expected);
    }
    EXPECT_TRUE(engine::Log::contains("BuildInfoCtrl::GetColorBuildComment() line shorter than its marker"));
}

TEST_F(BuildCommentTest, PlaceholderNamesInTextOrder) {
    // The entry already in the list shows that names are appended and the list is not cleared
    // first.
    std::vector<std::string> current = {"kept"}, nextNames;
    build->GetBuildCommentPro("a{##Power##} b{##_Power##} c{##EXP##} d{##Power##} e{##_Slots##}", current,
                              nextNames);
    // A leading underscore sends a name to the second list and is stripped, so {##_Power##}
    // arrives there as "Power". Repeats are kept: Power stands twice in the first list.
    EXPECT_EQ(current, (std::vector<std::string>{"kept", "Power", "EXP", "Power"}));
    EXPECT_EQ(nextNames, (std::vector<std::string>{"Power", "Slots"}));

    std::vector<std::string> none, noneNext;
    // One tag without its end empties the whole result: even the complete {##Power##} before it is
    // not reported.
    build->GetBuildCommentPro("{##Power##} {##_Rate", none, noneNext);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(noneNext.empty());
}

TEST_F(BuildCommentTest, OrdinaryBuildingWithAndWithoutTheNextLevel) {
    // Power 12 -> 15, Rate 1.5 -> 2, EXP of the next level, Slots 1 -> 2.
    EXPECT_EQ(build->GetBuildComment(8, 0, true), label("Power ") + cur("12") + next(" +3") + "<br>" +
                                                      label("Rate ") + cur("1.5") + next(" +0.50") + "<br>" +
                                                      label("EXP ") + cur("200") + next("") + "<br>" +
                                                      label("Slots ") + next("+1") + "<br>");
    // Without the next level the EXP element stays but is empty, while the Slots line, which has
    // no current part, shrinks to its break. In the top-level case below, the "+" belongs to the
    // template, so it remains when the gain is empty.
    EXPECT_EQ(build->GetBuildComment(8, 0, false), label("Power ") + cur("12") + "<br>" + label("Rate ") +
                                                       cur("1.5") + "<br>" + label("EXP ") + cur("") +
                                                       "<br>" + "<br>");
    // At the top level every gain is empty.
    EXPECT_EQ(build->GetBuildComment(8, 1, true), label("Power ") + cur("15") + next(" +") + "<br>" +
                                                      label("Rate ") + cur("2") + next(" +") + "<br>" +
                                                      label("EXP ") + cur("200") + next("") + "<br>" +
                                                      label("Slots ") + next("+") + "<br>");
}

TEST_F(BuildCommentTest, RecruitCooldownLessTheVipDecrease) {
    EXPECT_EQ(build->GetBuildComment(5, 0, true),
              label("Recruit ") + cur("01:00:00") + next(" -00:10:00") + "<br>");
    // Set after the first check, which needs the plain hour. 3600 - 600 = 3000 seconds gives
    // 00:50:00; the gain to the next level stays at ten minutes.
    hub->getPlayerInfo()->vipType = 9;  // 600 seconds off
    EXPECT_EQ(build->GetBuildComment(5, 0, true),
              label("Recruit ") + cur("00:50:00") + next(" -00:10:00") + "<br>");
}

TEST_F(BuildCommentTest, RepairRateInHundredths) {
    // 1.5 plus the gain of 0.5 is the 2 that the next line shows as current. Trailing zeros are
    // dropped: "2%", not "2.0%".
    EXPECT_EQ(build->GetBuildComment(32, 0, true), label("Repair ") + cur("1.5%") + next(" +0.5%") + "<br>");
    EXPECT_EQ(build->GetBuildComment(32, 1, true), label("Repair ") + cur("2%") + next(" +1.5%") + "<br>");
}

TEST_F(BuildCommentTest, RatioAttributesStandAsInTheTable) {
    EXPECT_TRUE(build->IsBuildCommentProRatioShowType(21, "IncreaseMetalOut"));
    EXPECT_TRUE(build->IsBuildCommentProRatioShowType(26, "IncreaseTechEfficiency"));
    EXPECT_TRUE(build->IsBuildCommentProRatioShowType(32, "ResourceRecycle"));
    // Building type and attribute name count together: the same name that holds for 21 does not
    // hold for 22.
    EXPECT_FALSE(build->IsBuildCommentProRatioShowType(22, "IncreaseMetalOut"));
    EXPECT_FALSE(build->IsBuildCommentProRatioShowType(32, "RepairRate"));
    // The leading zero of "05" survives because the current value is shown as text, while the gain
    // is still worked out as a number.
    EXPECT_EQ(build->GetBuildComment(21, 0, true), label("Boost ") + cur("05") + next(" +3") + "<br>");
}

TEST_F(BuildCommentTest, ResourceProducerShowsTheHomeViewsHourlyProduction) {
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    // The index has to be tracked before the answer arrives; HomeViewHourlyProduction shows that
    // an answer for an untracked index is dropped.
    home->addCollectResMetaItem(7, 1);
    feedStorageAnswer(home, 7, 1, 10800);
    // EXP is filled here even without the next level, unlike in GetBuildComment, where the flag
    // leaves it empty.
    EXPECT_EQ(build->GetResoueceBuildComment(7, 1, 0, false),
              label("Output ") + cur("10800/h") + "<br>" + label("EXP ") + cur("9") + "<br>");
    EXPECT_EQ(build->GetResoueceBuildComment(7, 1, 0, true), label("Output ") + cur("10800/h") + next(" +4") +
                                                                 "<br>" + label("EXP ") + cur("9") +
                                                                 next("") + "<br>");
    // An index the view does not track produces nothing; the top level has no EXP.
    EXPECT_EQ(
        build->GetResoueceBuildComment(8, 1, 2, true),
        label("Output ") + cur("0/h") + next(" +") + "<br>" + label("EXP ") + cur("") + next("") + "<br>");
    // Types other than the three resources give no text at all, even type 8, for which
    // GetBuildComment has one.
    EXPECT_EQ(build->GetResoueceBuildComment(7, 4, 0, true), "");
    EXPECT_EQ(build->GetResoueceBuildComment(7, 8, 0, true), "");
}

TEST_F(BuildCommentTest, HomeViewHourlyProduction) {
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    // The server's hourly figure stands as it came, also where hourly / 3600
    // in single precision would round up (60, 15).
    for (int32_t perHour : {0, 15, 60, 100, 3600, 10800, -3600, INT_MAX}) {
        // Index 3 is added again on every pass, and the figure read back must still be the latest
        // one. INT_MAX is a hard case for single precision too: a float cannot hold 2147483647 and
        // rounds it to 2147483648.
        home->addCollectResMetaItem(3, 3);
        feedStorageAnswer(home, 3, 3, perHour);
        EXPECT_EQ(home->getResBuildingProductionPerHour(3), perHour) << perHour;
    }
    // An untracked index, and an answer for one.
    EXPECT_EQ(home->getResBuildingProductionPerHour(4), 0);
    // The answer must not start tracking index 4 by itself, so its production stays 0.
    feedStorageAnswer(home, 4, 3, 500);
    EXPECT_EQ(home->getResBuildingProductionPerHour(4), 0);
}

// The rate goes from 1 to 2.5 on the star, yet the gain reads +1: the current value has no
// fraction, so the gain is shown as a whole number.
TEST_F(BuildCommentTest, ResourceStarBuildingGainsAgainstTheBuildingTable) {
    // Current values from the star's table (Power 10, Rate 1), gains against Power 15 and Rate 2.5.
    EXPECT_EQ(build->GetResourceStarBuildComment(30, 0, true),
              label("Power ") + cur("10") + next(" +5") + "<br>" + label("Rate ") + cur("1") + next(" +1") +
                  "<br>" + label("EXP ") + cur("70") + next("") + "<br>");
    // The same building at home: fractions because the current value has one.
    EXPECT_EQ(build->GetBuildComment(30, 0, true), label("Power ") + cur("12") + next(" +3") + "<br>" +
                                                       label("Rate ") + cur("1.5") + next(" +1.00") + "<br>" +
                                                       label("EXP ") + cur("70") + next("") + "<br>");
    // Type 13 is handed on to the space port text here as well, with the same level and flag.
    EXPECT_EQ(build->GetResourceStarBuildComment(13, 0, false), build->GetSpacePortComment(0, false));
}

TEST_F(BuildCommentTest, FortificationValuesAndGains) {
    research({{94, 1}});  // two more range for building type 16
    // {Name} takes the current value and {_Name} the gain. For type 16 at level 0 the range is 5 +
    // 2 = 7; its gain stays 1, since the bonus counts on both levels. The gain of Assault has no
    // font element around it and is simply replaced by 2.
    const std::string text =
        "E:{Endure}<font color='#00ff00'>+{_Endure}</font><br/><br/>R:{Range}<font "
        "color='#00ff00'>+{_Range}</font>"
        "<br><br>A:{Assault} {_Assault}|B:{Backfill}<font x>{_Backfill}</font><br><br>end";
    // Endure and Backfill gain nothing: their elements go, with one of the two breaks after them.
    EXPECT_EQ(build->checkFortificationInfo(text, 16, 0),
              "E:100<br/>R:7<font color='#00ff00'>+1</font><br><br>A:10 2|B:1<br>end");
    // A negative gain is printed, unlike a gain of zero. The range is 6 + 2 = 8.
    EXPECT_EQ(build->checkFortificationInfo("{_Assault} {Range}", 16, 1), "-1 8");
    // No element around a tag that gains nothing: it stays.
    EXPECT_EQ(build->checkFortificationInfo("{_Endure}", 16, 0), "{_Endure}");
    // No row for 17: an empty value, and a range of just the bonus; one tag replaced each.
    EXPECT_EQ(build->checkFortificationInfo("{Assault} {Range} {Range}", 17, 0), " 2 {Range}");
    // The researched bonus reaches types 16 and 17 but not 15, so the bare 0 is left.
    EXPECT_EQ(build->checkFortificationInfo("{Range}", 15, 0), "0");  // no bonus for type 15
}

TEST_F(BuildCommentTest, FortificationGainsAtTheTopLevelAreStillComputed) {
    // Type 16 differs from an ordinary building: at level 1 the metal figure is empty, but the
    // range gain still reads +2 where type 8 shows a bare "+".
    EXPECT_EQ(build->GetBuildComment(16, 0, true),
              label("Range ") + cur("5") + next(" +1, metal 1000") + "<br>");
    EXPECT_EQ(build->GetBuildComment(16, 1, true), label("Range ") + cur("6") + next(" +2, metal ") + "<br>");
}

TEST_F(BuildCommentTest, SpacePort) {
    // The gains lead to the next level's values: Attack 0 + 20 is the 20 shown at level 1, and
    // Fleets 2 (+1) becomes 3. A gain of zero is still printed for the hull, as +0.
    EXPECT_EQ(build->GetSpacePortComment(0, true), "Hull:" + PV + "500" + E + PG + " +0" + E + "<br>" +
                                                       "Attack:" + PV + "0" + E + PG + " +20" + E + "<br>" +
                                                       "Port<br>" + "Fleets 2 (+1)<br/>EXP 15<br/>");
    EXPECT_EQ(build->GetSpacePortComment(1, true), "Hull:" + PV + "500" + E + PG + " +150" + E + "<br>" +
                                                       "Attack:" + PV + "20" + E + "<br>" + "Port<br>" +
                                                       "Fleets 3<br/>EXP 25<br/>");
    // Without the next level the whole EXP line goes, not just its value.
    EXPECT_EQ(build->GetSpacePortComment(0, false), "Hull:" + PV + "500" + E + "<br>" + "Attack:" + PV + "0" +
                                                        E + "<br>" + "Port<br>" + "Fleets 2<br/>");
    EXPECT_EQ(build->GetBuildComment(13, 0, true), build->GetSpacePortComment(0, true));
}

TEST_F(BuildCommentTest, StringFormatsThatDoNotFitTheirArgumentsAreNotUsed) {
    const std::string dir = engine::Files::get().writablePath();
    // %s does not fit the fleet count, so the formatter refuses it and hands the text back as it
    // stands.
    buildtest::writeFile(dir + "Localized_en", "\"BuildLevelInfoUI8\" = \"Fleets %s\";\n");
    // The reset follows the write, so that strings loaded from now on come from the new file.
    LocalizedStrings::resetForTest();
    const std::string text = build->GetSpacePortComment(0, false);
    // The new file holds a single key, so the test looks for this one piece and not for the whole
    // text. The break is still appended after the unformatted string.
    EXPECT_NE(text.find("Fleets %s<br/>"), std::string::npos) << text;
}

}  // namespace
