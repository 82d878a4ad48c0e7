/*
 * Checks the table store as its callers meet it: the shared SourceCtrl loads XML tables from
 * fixture packs, and a lookup names a table slot, one or two row keys and often an attribute. The
 * fixture gives each test a reset engine, fresh packs and a cleared log. The tests then check both
 * the answer and the log, because whether a miss is logged or silent differs from one lookup to
 * another. The last ones change the state behind the store, by a reload in another language or a
 * release, and repeat lookups that worked before.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "PackFixture.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Log.h"

using namespace packfixture;

namespace {

class SourceCtrlTest : public ::testing::Test {
protected:
    // The packs have to be in place before shareSourceCtrl() is called, as that call loads the
    // tables from them. The log is cleared last, since loading writes its own lines, among them
    // one for the missing Building table, and many tests expect an empty log.
    void SetUp() override {
        resetEngine(0);
        installFixturePacks();
        ctrl = SourceCtrl::shareSourceCtrl();
        engine::Log::clear();
    }
    void TearDown() override { releaseSingletons(); }

    static bool outOfRangeLogged() { return engine::Log::has("Assert failed: Out Range Or NULL"); }

    SourceCtrl* ctrl = nullptr;
};

TEST_F(SourceCtrlTest, LoadsEverySlotOfTheTableList) {
    EXPECT_EQ(ctrl->slotCount(), 76u);
    EXPECT_EQ(SourceCtrl::shareSourceCtrl(), ctrl);
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::Instance, 55, "Name"), "Outpost");
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::InstanceActivityLevels, 3, "Name"), "Level three");
    // ShipBody child rows answer under their element names' numbers.
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::ShipBody, 3, 17, "ID"), "17");
    EXPECT_STREQ(ctrl->FindAttributeBySecond(StaticTableSlot::ShipBody, 17, "GroupLV"), "2");
    // A table missing from the pack is there, empty.
    EXPECT_EQ(ctrl->GetChildCount(StaticTableSlot::Building), 0);
    // The log was cleared after loading, so this also shows that the hits above and the count of
    // an empty but loaded table write nothing.
    EXPECT_TRUE(engine::Log::texts().empty());
}

TEST_F(SourceCtrlTest, LoadLogsItsStepsAndTheMissingTables) {
    // SetUp() has already thrown away the lines of its own load, so the engine is reset and the
    // tables are loaded once more with the log left alone.
    resetEngine(0);
    installFixturePacks();
    SourceCtrl::shareSourceCtrl();
    EXPECT_TRUE(engine::Log::has("LoadXML1 ----"));
    EXPECT_TRUE(engine::Log::contains("LoadXML2 ---- time: "));
    EXPECT_TRUE(engine::Log::contains("LoadXml Failure xml/base/Building.xml \n"));
    EXPECT_FALSE(engine::Log::contains("LoadXml Failure xml/base/Props.xml"));
}

TEST_F(SourceCtrlTest, BadSlotsLogOutOfRangeAndMiss) {
    // With 76 slots the last valid number is 75, so 76 is the first one past the end. 40 lies
    // inside the range and must still be treated like a bad slot. 4000000000 does not fit a signed
    // 32-bit int, so a signed range check would see a negative number.
    for (unsigned slot : {40u, 76u, 80u, 4000000000u}) {
        SCOPED_TRACE(slot);
        engine::Log::clear();
        EXPECT_STREQ(ctrl->FindAttribute(slot, 1, "Name"), "");
        EXPECT_STREQ(ctrl->FindAttribute(slot, 1, 2, "Name"), "");
        EXPECT_STREQ(ctrl->FindAttributeBySecond(slot, 1, "Name"), "");
        EXPECT_STREQ(ctrl->FindFirstAttributeBySecond(slot, 1, "Name"), "");
        EXPECT_TRUE(ctrl->FindPropertyMap(slot, 1).empty());
        EXPECT_TRUE(ctrl->FindPropertyMap(slot, 1, 2).empty());
        EXPECT_TRUE(ctrl->FindPropertyMapBySecond(slot, 1).empty());
        EXPECT_TRUE(ctrl->FindFirstPropertyMapBySecond(slot, 1).empty());
        EXPECT_EQ(ctrl->GetChildCount(slot), 0);
        EXPECT_EQ(ctrl->GetChildCount(slot, 1), 0);
        EXPECT_TRUE(ctrl->GetAllFirstProperty(slot).empty());
        EXPECT_TRUE(ctrl->GetAllSecondProperty(slot).empty());
        EXPECT_TRUE(ctrl->GetAllSecondProperty(slot, 1).empty());
        EXPECT_TRUE(ctrl->findTechAttributeMap(slot, 1).empty());
        EXPECT_TRUE(ctrl->findTechAttributeMap(slot, 1, 2).empty());
        // There are fifteen lookups above and each logs the range line once; adding a lookup to
        // the block means raising this count. No "Not Found" line may appear, because a bad slot
        // ends the lookup before any row is searched.
        EXPECT_EQ(engine::Log::count("Assert failed: Out Range Or NULL"), 15u);
        EXPECT_EQ(engine::Log::count("Not Found"), 0u);
        // The last report names the function of the last call made, so findTechAttributeMap() has
        // to stay at the end of the block.
        EXPECT_NE(engine::Log::lastAssert().find("SourceCtrl.cpp function:findTechAttributeMap"),
                  std::string::npos);

        engine::Log::clear();
        // The yes/no lookups answer false for a bad slot without the range line that the other
        // lookups write.
        EXPECT_FALSE(ctrl->hasPropertyMap(slot, 1));
        EXPECT_FALSE(ctrl->hasPropertyMap(slot, 1, 2));
        EXPECT_TRUE(engine::Log::texts().empty());
    }
}

TEST_F(SourceCtrlTest, CardIdsFoldOntoTheirGroupWhereTheRuleApplies) {
    const unsigned props = StaticTableSlot::Props;
    struct Case {
        const char* what;
        // A std::string takes the results of both the attribute lookups and the map lookups, and
        // makes EXPECT_EQ below compare text instead of addresses.
        std::string got;
        const char* want;
    } cases[] = {
        {"two keys, id1 1: 13 reads 9", ctrl->FindAttribute(props, 1, 13, "Name"), "Card group 9"},
        {"two keys, id1 1: 8 reads 0", ctrl->FindAttribute(props, 1, 8, "Name"), "Card group 0"},
        {"two keys, id1 2: 13 unchanged", ctrl->FindAttribute(props, 2, 13, "Name"), "Thirteen"},
        {"by second: 2010 reads 2007", ctrl->FindAttributeBySecond(props, 2010, "Name"), "Card group 2007"},
        {"by second: 2015 reads 2007", ctrl->FindPropertyMapBySecond(props, 2015)["Name"], "Card group 2007"},
        {"by second: 513 unchanged", ctrl->FindAttributeBySecond(props, 513, "Name"), "Item 513"},
        {"by second: 2331 unchanged", ctrl->FindAttributeBySecond(props, 2331, "Name"), "Item 2331"},
        {"first by second: 17 reads group row", ctrl->FindFirstAttributeBySecond(props, 17, "Name"), "Cards"},
        {"first map by second: 5", ctrl->FindFirstPropertyMapBySecond(props, 5)["Name"], "Cards"},
        {"by second: 600 not a card", ctrl->FindAttributeBySecond(props, 600, "Name"), "Six hundred"},
    };
    // The expected names fit runs of nine ids that read the row of their first id: 8 goes to 0, 13
    // to 9, and both 2010 and 2015 to 2007. With two keys this happens under first key 1 only
    // among these cases; under 2, id 13 keeps its own row.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_TRUE(engine::Log::texts().empty());

    // The two-key map lookup never folds.
    EXPECT_TRUE(ctrl->FindPropertyMap(props, 1, 13).empty());
    // The line still shows id2(13), so the id was searched as given. The key is blank because a
    // map lookup asks for no attribute.
    EXPECT_TRUE(engine::Log::has("Assert failed: :id1(1), id2(13), key() Not Found"));
    // Another slot never folds: Box has no 9 or 0 under 10.
    engine::Log::clear();
    // The keys are the same 1 and 13 that fold for Props, so only the slot differs, and the logged
    // line must again show 13 and not 9.
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::Box, 1, 13, "PropsId"), "");
    EXPECT_TRUE(engine::Log::has("Assert failed: :id1(1), id2(13), key(PropsId) Not Found"));
}

TEST_F(SourceCtrlTest, SilentAndYesNoLookups) {
    EXPECT_EQ(ctrl->findTechAttributeMap(StaticTableSlot::Instance, 55)["Name"], "Outpost");
    EXPECT_EQ(ctrl->findTechAttributeMap(StaticTableSlot::Props, 2, 13)["Name"], "Thirteen");
    // A miss returns a reference that callers can write to. The text stored through it must not
    // show up in the result of the next miss, which is looked up right after.
    PropertyMap& miss = ctrl->findTechAttributeMap(StaticTableSlot::Instance, 9999);
    EXPECT_TRUE(miss.empty());
    miss["Name"] = "a caller wrote here";
    EXPECT_TRUE(ctrl->findTechAttributeMap(StaticTableSlot::Props, 1, 9999).empty());

    EXPECT_TRUE(ctrl->hasPropertyMap(StaticTableSlot::Instance, 55));
    EXPECT_FALSE(ctrl->hasPropertyMap(StaticTableSlot::Instance, 56));
    EXPECT_TRUE(ctrl->hasPropertyMap(StaticTableSlot::Props, 2, 13));
    EXPECT_FALSE(ctrl->hasPropertyMap(StaticTableSlot::Props, 2, 14));
    // Zero is a second key like any other here and does not mean that no second key was given.
    EXPECT_TRUE(ctrl->hasPropertyMap(StaticTableSlot::Box, 11, 0));
    EXPECT_TRUE(engine::Log::texts().empty());
}

TEST_F(SourceCtrlTest, RowWithOnlyEmptyValuesIsNotAPropertyMap) {
    resetEngine(0);
    // This pack holds one table with two rows, found under their positions 0 and 1. Row 0 exists
    // but both of its values are empty, so it answers false just like position 2, which has no
    // row.
    installPack("PackFile_en.pak",
                pack(1, {entry("xml/base/CorpsShop.xml", "<S><R A=\"\" B=\"\"/><R A=\"x\"/></S>")}));
    SourceCtrl* c = SourceCtrl::shareSourceCtrl();
    // The other tables are missing from this small pack, and loading logs such tables, so those
    // lines are dropped before the silence of the lookups is checked.
    engine::Log::clear();
    EXPECT_FALSE(c->hasPropertyMap(StaticTableSlot::CorpsShop, 0));
    EXPECT_TRUE(c->hasPropertyMap(StaticTableSlot::CorpsShop, 1));
    EXPECT_FALSE(c->hasPropertyMap(StaticTableSlot::CorpsShop, 2));
    EXPECT_TRUE(engine::Log::texts().empty());
}

TEST_F(SourceCtrlTest, InstanceRowsComeFromTheirOwnTables) {
    struct {
        int id;
        bool found;
        const char* name;
    } cases[] = {
        {55, true, "Outpost"},         // Instance
        {7, true, ""},                 // Instance row with an empty name still wins over the challenge
        {305, true, "Challenge 305"},  // InstanceChallenge only
        {601, true, "Activity 601"},   // InstanceActivity under 1
        {602, true, "Activity 602"},   // InstanceActivity under 2
        {650, false, ""},              // in Instance, but activity ids never look there
        {9999, false, ""},
    };
    for (const auto& c : cases) {
        PropertyMap& row = ctrl->getInstancePropertyMap(c.id);
        EXPECT_EQ(!row.empty(), c.found) << c.id;
        if (c.found) {
            // at() throws on a missing name, so it is reached only for rows that are expected to
            // be found.
            EXPECT_EQ(row.at("Name"), c.name) << c.id;
        }
    }
    EXPECT_TRUE(engine::Log::texts().empty());
}

TEST_F(SourceCtrlTest, ReloadAnswersFromTheNewLanguageAndEmptiesWhatItLacks) {
    EXPECT_STREQ(ctrl->FindAttributeBySecond(StaticTableSlot::Props, 0, "Name"), "Card group 0");
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::Instance, 55, "Name"), "Outpost");
    unsigned long length = 0;
    // The returned buffer belongs to the caller and is freed with delete[]; only the length
    // matters here.
    delete[] ctrl->getCachePackFile("xml/base/Instance.xml", &length);
    EXPECT_GT(length, 0u);

    CCSetCurrentLanguage(1);
    // The same lookups are repeated on the same object. A table that the new pack lacks must end
    // up empty instead of keeping rows of the old language.
    ctrl->reloadSource();
    EXPECT_EQ(ctrl->slotCount(), 76u);
    EXPECT_STREQ(ctrl->FindAttributeBySecond(StaticTableSlot::Props, 0, "Name"), "\xE5\x8D\xA1\xE7\x89\x87");
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::Instance, 55, "Name"), "");
    EXPECT_EQ(ctrl->GetChildCount(StaticTableSlot::Instance), 0);
    EXPECT_EQ(ctrl->GetChildCount(StaticTableSlot::Commander), 0);
    // length still holds the positive size from the first call, so reading 0 afterwards proves
    // that a miss writes the length too.
    delete[] ctrl->getCachePackFile("xml/base/Instance.xml", &length);
    EXPECT_EQ(length, 0u);
}

TEST_F(SourceCtrlTest, AnyLanguageButOneReadsTheEnglishPack) {
    for (int language : {0, 2, -1}) {
        resetEngine(language);
        installFixturePacks();
        // The controller is asked for anew in each pass, because ctrl was obtained before the
        // engine was reset for this language.
        EXPECT_STREQ(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Instance, 55, "Name"),
                     "Outpost")
            << language;
        releaseSingletons();
    }
}

TEST_F(SourceCtrlTest, ReleaseEmptiesTheCacheAndTheSlots) {
    EXPECT_GT(ctrl->cachedFileCount(), 0u);
    ctrl->releaseData();
    EXPECT_EQ(ctrl->cachedFileCount(), 0u);
    EXPECT_EQ(ctrl->slotCount(), 0u);
    // This slot was valid a moment ago. With no slots left, the lookup takes the out-of-range path
    // and not the missing-row path.
    EXPECT_STREQ(ctrl->FindAttribute(StaticTableSlot::Instance, 55, "Name"), "");
    EXPECT_TRUE(outOfRangeLogged());
}

}  // namespace
