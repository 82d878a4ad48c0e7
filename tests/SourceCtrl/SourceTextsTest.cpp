/*
 * Checks the texts and small values that SourceCtrl derives from its tables and from the localized
 * string file: names for codes, shop types, star names, mail titles and bodies, and item
 * descriptions. The fixture installs the string file next to the table packs before the controller
 * is created, and the log is cleared after that. The cases sit mostly at the edges of the id
 * ranges and at texts that are empty, missing or do not fit. The item descriptions also depend on
 * the player's hulls, so their fixture releases that state as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "PackFixture.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ReleasePool.h"

using namespace packfixture;

namespace {

class SourceTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine(0);
        installFixturePacks();
        installPack("Localized_en", sourceFile("Localized_en"));
        ctrl = SourceCtrl::shareSourceCtrl();
        engine::Log::clear();
    }
    void TearDown() override { releaseSingletons(); }

    SourceCtrl* ctrl = nullptr;
};

// Both rules are static and work on the id alone, so no fixture or loaded table is needed. Card
// levels run from 1 to 9 and start again: 17 is 9 + 8 and gives 9, and 2330 is 2007 + 323, where
// 323 leaves 8 over nine, and gives 9 too. A level does not make a card: 1500 to 1529 give 1 to 30
// at their ends, and 1530 and 1549 give -9 and 10, both id - 1539, yet none of these is a card.
TEST(SourceIdRules, StarLevelsAndCards) {
    struct {
        int id;
        int star;
        bool card;
    } cases[] = {{0, 1, true},      {9, 1, true},      {17, 9, true},    {512, 9, true},
                 {513, 0, false},   {2006, 0, false},  {2007, 1, true},  {2330, 9, true},
                 {2331, 0, false},  {1499, 0, false},  {1500, 1, false}, {1529, 30, false},
                 {1530, -9, false}, {1549, 10, false}, {1550, 0, false}, {-1, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SourceCtrl::getStarLevel(c.id), c.star) << c.id;
        EXPECT_EQ(SourceCtrl::isCard(c.id), c.card) << c.id;
    }
}

TEST_F(SourceTextsTest, CodeSetNames) {
    // There are two kinds of miss. A code outside its range, such as damage type 10 or 15, gives
    // an empty text, while a code inside the range whose text is absent from the string file gives
    // the key itself. Code 13 yields "Text14", so that key's number is the code plus one.
    struct {
        const char* got;
        const char* want;
    } cases[] = {
        {ctrl->getModuleDamageTypeStr(11), "Kinetic"},
        {ctrl->getModuleDamageTypeStr(14), "Thermal"},
        {ctrl->getModuleDamageTypeStr(13), "Text14"},  // missing from the file: the key itself
        {ctrl->getModuleDamageTypeStr(10), ""},
        {ctrl->getModuleDamageTypeStr(15), ""},
        {ctrl->getModuleDamageTypeStr2(14), "Thermal II"},
        {ctrl->getAttackRange(0), "Near"},
        {ctrl->getAttackRange(2), ""},
        {ctrl->getAttackTarget(6), "Weakest"},
        {ctrl->getAttackTarget(-1), ""},
        {ctrl->getArmorType(1), "Light"},
        {ctrl->getArmorType(0), ""},
        {ctrl->getArmorType2(5), "Heavy II"},
        {ctrl->getJobName(0), "Leader"},
        {ctrl->getJobName(4), ""},
        {ctrl->getJoinType(2), "Open"},
        {ctrl->getShipModelFeature(3), "Stealth"},
        {ctrl->getShipModelFeature(10), "ShipModelFeature_10"},
        {ctrl->getShipModelFeature(11), ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.got, c.want);

    // The ranges have gaps between them: 59 is still normal and 60 is nothing, 310 is elite and
    // 311 is nothing, and 600 falls just short of the activities that include 601.
    struct {
        int id;
        const char* want;
    } types[] = {{0, "Normal"}, {59, "Normal"}, {60, ""},          {301, "Elite"}, {310, "Elite"},
                 {311, ""},     {600, ""},      {601, "Activity"}, {-1, ""}};
    for (const auto& t : types) EXPECT_EQ(ctrl->getInstanceTypeName(t.id), t.want) << t.id;
}

TEST_F(SourceTextsTest, ShopTypeCountsOnlyTheExactTextZeroAsNone) {
    // The text is compared and not its number: "00" would read as zero but still counts as a
    // price, whereas "0" and an empty text do not. For 2331 the badge price "0" is passed over and
    // the honor price "7" decides.
    EXPECT_EQ(ctrl->getPropsMallType(513), 4);   // BuyBadge "00"
    EXPECT_EQ(ctrl->getPropsMallType(2331), 5);  // BuyBadge "0", BuyHonor "7"
    EXPECT_EQ(ctrl->getPropsMallType(13), -1);   // BuyBadge "", BuyHonor "0"
    EXPECT_EQ(ctrl->getPropsMallType(600), -1);  // neither
    // An id without a row gives the same -1 as an item that has neither price.
    EXPECT_EQ(ctrl->getPropsMallType(99999), -1);
}

TEST_F(SourceTextsTest, ResourceStarNameIsFormattedAndLivesUntilTheFrameEnds) {
    const char* name = ctrl->getResStarName(25);
    EXPECT_STREQ(name, "Star 2-2");
    EXPECT_STREQ(ctrl->getResStarName(0), "Star 1-1");
    // The first name is read again after a second call, which shows that the calls do not share
    // one buffer.
    EXPECT_STREQ(name, "Star 2-2");
    // Each of the two calls left one object in the pool. Draining frees them, so name must not be
    // read after the next line.
    EXPECT_EQ(engine::ReleasePool::pending(), 2u);
    engine::ReleasePool::drain();
}

TEST_F(SourceTextsTest, ResourceStarNameWithABadFormatIsNotFilled) {
    installPack("Localized_en", "\"SCorpsStarUIItem0\" = \"Star %s\";\n");
    // The result is not used. The call is made so that the string file just replaced is the one
    // the name is taken from.
    CCLocalizedString("##########", "##########", true);
    // The values to fill in are integers, and reading one as the string pointer that %s asks for
    // would be undefined, so the format comes back as it is.
    EXPECT_STREQ(ctrl->getResStarName(25), "Star %s");
    engine::ReleasePool::drain();
}

// A width of 1.5 billion in the string file would have built a 1.5 GB name.
TEST_F(SourceTextsTest, ResourceStarNameWithAHugeWidthIsNotFilled) {
    installPack("Localized_en", "\"SCorpsStarUIItem0\" = \"%1500000000d\";\n");
    CCLocalizedString("##########", "##########", true);
    engine::Log::clear();
    // Here %d does fit an integer, so it is the width alone that gets the format refused.
    EXPECT_STREQ(ctrl->getResStarName(25), "%1500000000d");
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::stringWithFormat() format \"%1500000000d\" refused"));
    engine::ReleasePool::drain();
}

TEST_F(SourceTextsTest, WormholeSourcesListEveryBoxRowThatHoldsTheItem) {
    // Loot 2 lists boxes 10 and 11, loot 4 box 11; box 10 holds 600 twice.
    const std::vector<std::pair<int, int>> want = {{2, 10}, {2, 10}, {2, 11}, {4, 11}};
    // The pairs are loot id and box id, in rising order of loot. Repeats are kept: the two equal
    // entries come from the two rows of box 10 that hold item 600.
    EXPECT_EQ(ctrl->getRelateWormholeId(600), want);
    EXPECT_EQ(ctrl->getRelateWormholeId(13), (std::vector<std::pair<int, int>>{{2, 10}}));
    EXPECT_TRUE(ctrl->getRelateWormholeId(-5).empty());
    // A box row without "PropsId" never matches, not even 0.
    EXPECT_TRUE(ctrl->getRelateWormholeId(0).empty());
}

TEST_F(SourceTextsTest, TradeAttributes) {
    struct {
        const char* text;
        std::vector<int> want;
    } cases[] = {
        {"", {-1, 0, 0, 0, 0, 0}},
        {"3,,5", {3, 0, 5, 0, 0, 0}},
        {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6}},
        {"-4,x9,12ab", {-4, 0, 12, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The first place starts at -1 to show that an empty text writes nothing there, and the
        // seventh holds 77 as a guard behind the six places. In "-4,x9,12ab" the middle part has
        // no leading digits and reads 0, and the last one stops at the letter and reads 12.
        int values[7] = {-1, 0, 0, 0, 0, 0, 77};
        ctrl->getModuleTradeAttribute(c.text, values);
        EXPECT_EQ(std::vector<int>(values, values + 6), c.want) << c.text;
        EXPECT_EQ(values[6], 77) << c.text;  // never past the sixth
    }
}

TEST_F(SourceTextsTest, MailTitles) {
    // The variant is read differently by type: 5 means a draw for type 14 but a loss for type 28.
    // ectype matters for type 30, where the title is built from the instance's row and stays empty
    // if there is none. Types outside the list fall back to the system title.
    struct {
        int type, variant, ectype;
        const char* want;
    } cases[] = {
        {0, 0, 0, "System"},
        {13, 0, 0, "VIP"},
        {14, 1, 0, "Defence(won)"},
        {14, 0, 0, "Defence(lost)"},
        {14, 5, 0, "Defence(draw)"},
        {17, 0, 0, "Boss"},
        {28, 1, 0, "PVP Battle(won)"},
        {28, 5, 0, "PVP Battle(lost)"},
        {29, 0, 0, "MailMsgTitle1"},
        {30, 0, 55, "Normal.05Battle(lost)"},  // instance ID 4, plus 1 for 51..60
        {30, 1, 305, "Elite.06Battle(won)"},   // from the challenge table
        {30, 2, 601, "Activity.03Battle(draw)"},
        {30, 0, 9999, ""},
        {99, 0, 0, "System"},
        {-1, 0, 0, "System"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ctrl->getModuleEmailTitle(c.type, c.variant, c.ectype), c.want)
            << c.type << "/" << c.variant;
    }
}

class SourceShipTextsTest : public SourceTextsTest {
protected:
    // The hulls a test adds live in PlayerInfoCtrl. Releasing it here keeps them from changing the
    // descriptions in the next test.
    void TearDown() override {
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        SourceTextsTest::TearDown();
    }
    ShipInfoCtrl* ships() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl(); }
};

TEST_F(SourceShipTextsTest, ItemDescriptions) {
    const std::string red = "<br/><font color='#ff0000'>Needs hull 18</font>";
    EXPECT_EQ(ctrl->getItemInfo(9), "Info<br/>Nine");     // no "FrontID": no learned mark, no note
    EXPECT_EQ(ctrl->getItemInfo(600), "Info<br/>Goods");  // a pack group skips the blueprint check
    EXPECT_EQ(ctrl->getItemInfo(700), "Info<br/>Builds hull 17");
    EXPECT_EQ(ctrl->getItemInfo(701), "Info<br/>Builds hull 19" + red);
    // The order of the steps matters because the hulls add up. Item 701 needs hull 18, so its red
    // note goes away once that hull is there; item 700 is marked as learned only once hull 17, the
    // one it builds, has been added.
    ships()->AddShipBodyId(18);
    EXPECT_EQ(ctrl->getItemInfo(701), "Info<br/>Builds hull 19");
    ships()->AddShipBodyId(17);
    EXPECT_EQ(ctrl->getItemInfo(700), "Info (learned)<br/>Builds hull 17");
    // An unknown item still gets the heading, followed by an empty description.
    EXPECT_EQ(ctrl->getItemInfo(99999), "Info<br/>");
}

TEST_F(SourceShipTextsTest, TradeMailBodies) {
    struct {
        const char* format;
        // In these cases v3 is the id of the goods, v4 their count, v5 tells sold (1) from on sale
        // (0), and v6 is the price. The mail kind decides which values are filled in and in what
        // order: kind 0 starts with the name and count, kind 1 with the price and state.
        int goodsKind, mailKind, v1, v2, v3, v4, v5, v6, number;
        const char* name;
        std::string want;
    } cases[] = {
        {"%s x%d for %d, %s, #%d by %s", 2, 0, 1, 0, 600, 4, 1, 900, 7, "Ann",
         "Six hundred x4 for 900, sold, #7 by Ann"},
        {"%s x%d", 2, 2, 1, 0, 13, 4, 0, 0, 0, "", "Card group 9 x4"},  // props ids fold as cards
        {"%d: %s %s x%d", 4, 1, 0, 1, 600, 2, 0, 50, 0, "", "50: on sale Six hundred x2"},
        {"%s x%d", 3, 2, 1, 1, 5, 3, 0, 0, 0, "", "Corvette x3"},  // ship model, built from the table
        {"%s x%d", 4, 3, 0, 0, 5, 1, 0, 0, 0, "", "Corvette x1"},  // both values 0: a ship model
        {"%s x%d", 2, 2, 0, 0, 77, 1, 0, 0, 0, "", " x1"},         // no such model: empty name
        {"%s x%d", 1, 2, 1, 1, 13, 9, 0, 0, 0, "", " x9"},         // other goods: no name
        {"%s x%d", 2, 9, 1, 1, 13, 9, 0, 0, 0, "", ""},            // other mail kinds
        {"%d x%d", 2, 2, 1, 1, 13, 9, 0, 0, 0, "", "%d x%d"},      // a format that does not fit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ctrl->GetSystemEmailTradeContent(c.format, c.goodsKind, c.mailKind, c.v1, c.v2, c.v3, c.v4,
                                                   c.v5, c.v6, c.number, c.name),
                  c.want)
            << c.format << " kind " << c.goodsKind << "/" << c.mailKind;
    }
    // The filled text is cut to 255 bytes.
    const std::string longName(400, 'n');
    const std::string filled = ctrl->GetSystemEmailTradeContent("%s x%d for %d, %s, #%d by %s", 2, 0, 1, 0,
                                                                600, 1, 0, 0, 0, longName.c_str());
    // The fixed part takes 37 bytes, so 255 - 37 = 218 of the 400 letters are left in the expected
    // text.
    const std::string head = "Six hundred x1 for 0, on sale, #0 by ";
    EXPECT_EQ(filled, head + longName.substr(0, 255 - head.size()));
}

}  // namespace
