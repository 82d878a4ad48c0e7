/*
 * Checks how the commander table is indexed by section and key, first on a reader of its own and
 * then through the Commander slot of SourceCtrl. The fixture installs the packs, creates the
 * controller and parses the table between initXmlParse and endXmlParse before each test.
 */
#include <gtest/gtest.h>

#include "PackFixture.h"
#include "SourceCtrl/CommanderXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Log.h"

using namespace packfixture;

namespace {

class CommanderReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine(0);
        installFixturePacks();
        // Created before the log is cleared, so the messages of reading the pack don't count
        // against the test that expects a silent parse.
        SourceCtrl::shareSourceCtrl();
        engine::Log::clear();
        reader.initXmlParse("xml/base/Commander.xml", false);
        reader.endXmlParse();
    }
    void TearDown() override { releaseSingletons(); }

    CommanderXMLReader reader;
};

TEST_F(CommanderReaderTest, SectionsAreIndexedByTheirOwnKeys) {
    EXPECT_STREQ(reader.FindAttribute(0, 101, "Name"), "Vega");
    EXPECT_STREQ(reader.FindAttributeBySecond(102, "Name"), "Rigel");
    EXPECT_STREQ(reader.FindAttribute(1, 1, "Exp1"), "30");  // by position
    // Two numbers share one key as high * 65536 + low: 2 and 3 give 131075. A low part of -1
    // borrows from the high one, so 1 and -1 give 65535.
    EXPECT_STREQ(reader.FindAttribute(5, 2 * 65536 + 3, "Frigate"), "6");
    EXPECT_STREQ(reader.FindAttribute(5, 1 * 65536 - 1, "Frigate"), "4");
    EXPECT_STREQ(reader.FindAttribute(7, 2, "LevelUpExp"), "250");
    EXPECT_STREQ(reader.FindAttribute(9, 4, "Level"), "12");
    EXPECT_TRUE(engine::Log::texts().empty());
    // Every section row is counted, indexed or not.
    EXPECT_EQ(reader.GetChildCount(), 8);
}

TEST_F(CommanderReaderTest, OnlyTheFirstRowOfARepeatedSectionIsIndexed) {
    EXPECT_EQ(reader.GetChildCount(7), 2);
    // Keys 1 and 2 of section 7 are found in the other tests; key 3 gives an empty string, so a
    // repeated section is skipped and not merged into the first.
    EXPECT_STREQ(reader.FindAttribute(7, 3, "LevelUpExp"), "");
    EXPECT_STREQ(reader.FindAttribute(0, 103, "Name"), "");
    EXPECT_STREQ(reader.FindAttributeBySecond(103, "Name"), "");
    // A section with another ID (12) is not indexed at all.
    EXPECT_TRUE(reader.GetAllSecondProperty(12).empty());
    EXPECT_EQ(reader.FindPropertyMap(12).size(), 0u);
    // The indexed sections: 0, 1, 5, 7 and 9 of the fixture (2, 3, 6, 8 are absent).
    EXPECT_EQ(reader.GetAllFirstProperty().size(), 5u);
}

TEST_F(CommanderReaderTest, TheCommanderSlotUsesTheSections) {
    SourceCtrl* ctrl = SourceCtrl::shareSourceCtrl();
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::Commander, 0, 101, "Name"), "Vega");
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::Commander, 7, 1, "LevelUpExp"), "100");
    EXPECT_EQ(ctrl->GetChildCount(StaticTableSlot::Commander, 9), 1);
}

}  // namespace
