/*
 * Checks the XML table reader from parsing to lookup. A reader takes a path, reads the file
 * through the shared SourceCtrl's pack cache, keeps rows and their child rows, and is then given
 * an index by first key, by first and second key, or for a single row. Lookups answer from the
 * flat values until a row's map is handed out, and from that map afterwards, and many tests
 * compare the two. The tests also cover the logged misses, the cleaning of repeated attributes,
 * and the two ways of reading a text, where TinyXML's own rows are the reference.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PackFixture.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/CommanderXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Log.h"

using namespace packfixture;

namespace {

class XMLReaderTest : public ::testing::Test {
protected:
    // The readers in these tests are created on their own, but they find their files through the
    // controller's cache, so it must exist before any of them parses. Its load lines are cleared
    // afterwards.
    void SetUp() override {
        resetEngine(0);
        installFixturePacks();
        SourceCtrl::shareSourceCtrl();
        engine::Log::clear();
    }
    void TearDown() override { releaseSingletons(); }

    // A lookup that does not use one of the ids reports it as 0, and a map lookup reports a blank
    // key. A search by second key 50 is therefore expected as notFound(0, 50, "").
    static std::string notFound(int id1, int id2, const char* key) {
        return "Assert failed: :id1(" + std::to_string(id1) + "), id2(" + std::to_string(id2) + "), key(" +
               key + ") Not Found";
    }
};

TEST(XMLReaderInt, LeadingDecimalDigits) {
    // Leading blanks are skipped, then one sign and the digits after it are read, up to the first
    // other character. In "- 5" the blank follows the sign, so there are no digits and the result
    // is 0. Numbers too large stop at the nearest int limit: 99999999999 gives 2147483647. The
    // lowest int is written as -2147483647 - 1 because 2147483648 by itself does not fit an int.
    struct {
        const char* text;
        int value;
    } cases[] = {{"12ab", 12},
                 {"-3", -3},
                 {"", 0},
                 {"abc", 0},
                 {"  7", 7},
                 {"\t-0", 0},
                 {"+8", 8},
                 {"- 5", 0},
                 {"1.9", 1},
                 {"007", 7},
                 {"2147483647", 2147483647},
                 {"99999999999", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(BaseXMLReader::readInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(BaseXMLReader::readInt(nullptr), 0);
}

TEST_F(XMLReaderTest, FirstKeysFollowTheIntegerRuleAndTheLastEqualKeyWins) {
    BaseXMLReader r;
    ASSERT_TRUE(r.initXmlParse("xml/test/Keys.xml", false));
    r.initMap("Key");
    r.endXmlParse();
    // This counts rows, not keys. Three of the eight rows read key 0 and share one entry, which is
    // why the index below holds 8 - 2 = 6 keys.
    EXPECT_EQ(r.GetChildCount(), 8);
    EXPECT_STREQ(r.FindAttribute(12, "Name"), "twelve");
    EXPECT_STREQ(r.FindAttribute(-3, "Name"), "minus three");
    EXPECT_STREQ(r.FindAttribute(7, "Name"), "seven");
    EXPECT_STREQ(r.FindAttribute(8, "Name"), "plus eight");
    EXPECT_STREQ(r.FindAttribute(2147483647, "Name"), "too big");
    // "", a missing key and "x9" all read 0: the last of them wins.
    EXPECT_STREQ(r.FindAttribute(0, "Name"), "letters");
    EXPECT_EQ(r.GetAllFirstProperty().size(), 6u);
    EXPECT_TRUE(engine::Log::texts().empty());
}

TEST_F(XMLReaderTest, PositionKeysWhenTheKeyNameIsEmpty) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Keys.xml", false);
    // An empty key name numbers the rows from 0 in file order. No two rows can collide then, so
    // all eight stay reachable, even those whose Key values read alike.
    r.initMap("");
    EXPECT_STREQ(r.FindAttribute(0, "Name"), "twelve");
    EXPECT_STREQ(r.FindAttribute(7, "Name"), "too big");
    EXPECT_EQ(r.GetAllFirstProperty().size(), 8u);
}

TEST_F(XMLReaderTest, TwoKeyIndexMergesChildRowsOfEqualFirstKeys) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Levels.xml", false);
    r.initMapWithLevl("ID", "Lv");
    r.endXmlParse();
    EXPECT_EQ(r.FindPropertyMap(1)["Name"], "second");  // the later row
    EXPECT_STREQ(r.FindAttribute(1, 1, "V"), "a");      // children of both rows
    EXPECT_STREQ(r.FindAttribute(1, 2, "V"), "c");      // the later child wins
    EXPECT_STREQ(r.FindAttribute(1, 3, "V"), "d");
    // The first row of key 1 has children 1 and 2 and the later one has 2 and 3. Merged by key
    // they make three, while the plain count below still counts both rows.
    EXPECT_EQ(r.GetChildCount(1), 3);
    EXPECT_EQ(r.GetChildCount(), 4);
    // Lookups by second key take the lowest first key that holds it.
    EXPECT_STREQ(r.FindAttributeBySecond(9, "V"), "f");
    EXPECT_EQ(r.FindPropertyMapBySecond(9)["V"], "f");
    // Second key 9 is first met under first key 2, so that row is returned. Second key 3 exists
    // under key 1 only through the later row, and the row returned is that later one.
    EXPECT_EQ(r.FindFirstPropertyMapBySecond(9)["Name"], "two");
    EXPECT_EQ(r.FindFirstPropertyMapBySecond(3)["Name"], "second");
    // Deeper elements and element text are not read.
    EXPECT_EQ(r.GetChildCount(2), 2);
    // The child row itself is found, and the map is asked with count() because FindAttribute()
    // would log the absent name.
    EXPECT_EQ(r.FindPropertyMap(2, 5).count("V"), 0u);
    EXPECT_TRUE(engine::Log::texts().empty());
    // A found attribute that is empty is a hit.
    EXPECT_STREQ(r.FindAttribute(2, 9, "Blank"), "");
    EXPECT_TRUE(engine::Log::texts().empty());
}

TEST_F(XMLReaderTest, EveryMissLogsItsLineAndReturnsTheEmptyResult) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Levels.xml", false);
    r.initMapWithLevl("ID", "Lv");
    r.endXmlParse();
    struct Case {
        const char* what;
        // The lookup is wrapped so that it runs inside the loop, after the log was cleared for its
        // case. Called while the table is being built, the lines of all cases would mix.
        std::function<bool()> miss;
        std::string line;
        // The number of "Not Found" lines the call must write. It is 2 where one lookup goes
        // through another and both report the miss.
        size_t lines;
    } cases[] = {
        {"map", [&] { return r.FindPropertyMap(50).empty(); }, notFound(50, 0, ""), 1},
        {"map two keys", [&] { return r.FindPropertyMap(1, 50).empty(); }, notFound(1, 50, ""), 1},
        {"map by second", [&] { return r.FindPropertyMapBySecond(50).empty(); }, notFound(0, 50, ""), 1},
        {"first map by second", [&] { return r.FindFirstPropertyMapBySecond(50).empty(); },
         notFound(0, 50, ""), 1},
        {"attribute, no row", [&] { return *r.FindAttribute(50, "Name") == 0; }, notFound(50, 0, "Name"), 1},
        {"attribute, no attribute", [&] { return *r.FindAttribute(1, "Nope") == 0; }, notFound(1, 0, "Nope"),
         1},
        {"attribute two keys", [&] { return *r.FindAttribute(1, 9, "V") == 0; }, notFound(1, 9, "V"), 1},
        {"attribute by second", [&] { return *r.FindAttributeBySecond(9, "X") == 0; }, notFound(0, 9, "X"),
         1},
        // Through the first-row lookup: that lookup's line and its own.
        {"first attribute by second, no row", [&] { return *r.FindFirstAttributeBySecond(50, "Name") == 0; },
         notFound(0, 50, "Name"), 2},
        // A row that has the attribute, but empty.
        {"first attribute by second, empty", [&] { return *r.FindFirstAttributeBySecond(9, "Extra") == 0; },
         notFound(0, 9, "Extra"), 1},
        {"child count", [&] { return r.GetChildCount(50) == 0; }, notFound(50, 0, ""), 1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log::clear();
        EXPECT_TRUE(c.miss());
        EXPECT_TRUE(engine::Log::has(c.line))
            << (engine::Log::texts().empty() ? "" : engine::Log::texts()[0]);
        EXPECT_EQ(engine::Log::count("Not Found"), c.lines);
        // Each line is followed by the location report.
        EXPECT_EQ(engine::Log::assertCount(), static_cast<int>(c.lines));
        EXPECT_NE(engine::Log::lastAssert().find("BaseXMLReader.cpp function:"), std::string::npos);
    }
    engine::Log::clear();
    // Asking for all child rows of an absent key is a miss without a log line, unlike the cases
    // above.
    EXPECT_TRUE(r.GetAllSecondProperty(50).empty());  // silent
    EXPECT_STREQ(r.FindFirstAttributeBySecond(9, "Name"), "two");
    EXPECT_TRUE(engine::Log::texts().empty());
}

TEST_F(XMLReaderTest, TheSharedEmptyResultsStayEmptyWhenCallersWriteIntoThem) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Levels.xml", false);
    r.initMapWithLevl("ID", "Lv");
    // Misses hand out references that can be changed, so a caller's write could leak into later
    // misses. Each write below is followed by another miss, which must come back empty.
    PropertyMap& miss = r.FindPropertyMap(77);
    miss["Name"] = "written by a caller";
    EXPECT_TRUE(r.FindPropertyMap(78).empty());
    EXPECT_STREQ(r.FindAttribute(78, "Name"), "");
    r.FindPropertyMapBySecond(78)["x"] = "y";
    EXPECT_TRUE(r.FindFirstPropertyMapBySecond(78).empty());
    SecondPropertyMap& none = r.GetAllSecondProperty(78);
    // The address of a real row is stored in the empty result; the miss that follows for key 79
    // must not show it.
    none[1] = &r.FindPropertyMap(1);
    EXPECT_TRUE(r.GetAllSecondProperty(79).empty());
}

TEST_F(XMLReaderTest, RepeatedAttributesKeepTheFirstValue) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Repeat.xml", false);
    // The same name serves both levels: the first key is the row's ID and the second key is the
    // child's own ID.
    r.initMapWithLevl("ID", "ID");
    // TinyXML reports an element with a repeated attribute as an error, so no failure line means
    // that the text was cleaned and still loaded.
    EXPECT_FALSE(engine::Log::contains("LoadXml Failure"));
    ASSERT_EQ(r.GetChildCount(), 3);
    EXPECT_STREQ(r.FindAttribute(1, "Name"), "first");
    EXPECT_STREQ(r.FindAttribute(1, "Other"), "x");
    EXPECT_STREQ(r.FindAttribute(2, 9, "V"), "1");
    // The > inside the quotes must not be taken for the end of the tag while repeats are being
    // removed.
    EXPECT_STREQ(r.FindAttribute(3, "Name"), "a>b");
}

TEST(XMLReaderRepeat, OnlyStartTagsAreCleaned) {
    // The blanks before a dropped attribute go with it, including a line break. A quote of the
    // other kind inside a value does not end it, so y="q'" stays whole. Names are compared within
    // one tag only, so the x of a child element is kept, and comments, CDATA and the XML
    // declaration are left as they are.
    struct {
        const char* in;
        const char* out;  // null: nothing to clean
    } cases[] = {
        {"<a x=\"1\" y=\"2\"/>", nullptr},
        {"<a x=\"1\" x=\"2\"/>", "<a x=\"1\"/>"},
        {"<a x='1' y=\"q'\" x='2' y='3'>t</a>", "<a x='1' y=\"q'\">t</a>"},
        {"<a x=\"1\"\n   x = \"2\"><b x=\"3\"/></a>", "<a x=\"1\"><b x=\"3\"/></a>"},
        {"<!-- <a x=\"1\" x=\"2\"/> --><r/>", nullptr},
        {"<r><![CDATA[<a x=\"1\" x=\"2\">]]></r>", nullptr},
        {"<?xml version=\"1.0\" version=\"2\"?><r/>", nullptr},
        {"<a x=1 x=2 />", "<a x=1 />"},
        {"<a x=\"1\" x=\"", "<a x=\"1\""},  // cut short: still bounded
        {"", nullptr},
    };
    for (const auto& c : cases) {
        // The preset text shows that out is not written when there is nothing to clean.
        std::string out = "untouched";
        const bool cleaned = BaseXMLReader::dropRepeatedAttributes(c.in, out);
        EXPECT_EQ(cleaned, c.out != nullptr) << c.in;
        EXPECT_EQ(out, c.out ? c.out : "untouched") << c.in;
    }
}

TEST(XMLReaderRepeat, EveryPrefixIsCleanedWithinItsBytesAndCleaningTwiceFindsNothing) {
    const std::string text = sourceFile("en/xml/test/Repeat.xml");
    ASSERT_FALSE(text.empty());
    for (size_t size = 0; size <= text.size(); ++size) {
        // The buffer is exactly as long as the prefix and its closing zero, so under a memory
        // checker a read past the end of a cut-off tag shows up.
        std::unique_ptr<char[]> exact(new char[size + 1]);
        std::memcpy(exact.get(), text.data(), size);
        exact[size] = 0;
        std::string once;
        // False means that nothing was repeated in this prefix, so there is no cleaned text to
        // check. When something was, at least one attribute has gone and the result must be
        // shorter.
        if (!BaseXMLReader::dropRepeatedAttributes(exact.get(), once)) continue;
        EXPECT_LT(once.size(), size);
        std::string twice;
        EXPECT_FALSE(BaseXMLReader::dropRepeatedAttributes(once.c_str(), twice)) << once;
    }
}

TEST_F(XMLReaderTest, ChildNameAsIdAndPrefixKeys) {
    BaseXMLReader r;
    r.initXmlParse("xml/base/ShipBody.xml", true);
    // The child's element name becomes its "ID", and the index drops the first 4 characters of it.
    // The rest is read as the second key and also stays behind as the "ID" value, which is why
    // that reads "17" below.
    r.initMapWithLevl("KindID", 4);
    EXPECT_STREQ(r.FindAttribute(3, 17, "Name"), "Hull 17");
    EXPECT_STREQ(r.FindAttribute(3, 17, "ID"), "17");
    // The element name is the "ID"; an "ID" attribute does not replace it.
    EXPECT_STREQ(r.FindAttribute(3, 18, "ID"), "18");
    EXPECT_STREQ(r.FindAttributeBySecond(18, "Name"), "Hull 18");

    BaseXMLReader plain;
    plain.initXmlParse("xml/test/Repeat.xml", true);
    // Without a prefix index the element name stays whole. rows() lists the rows in file order and
    // needs no index.
    EXPECT_EQ(plain.rows()[1]->children[0].at("ID"), "Sub");
}

TEST_F(XMLReaderTest, ShortIdUnderPrefixReadsEmpty) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Levels.xml", true);
    // Cutting 6 characters from a name of 5 would run past its end. The id becomes empty instead
    // and reads as key 0, so the child row can still be reached.
    r.initMapWithLevl("ID", 6);  // "Child" has five characters
    EXPECT_TRUE(engine::Log::contains("BaseXMLReader::initMapWithLevl() ID \"Child\" shorter than 6"));
    EXPECT_STREQ(r.FindAttribute(4, 0, "ID"), "");
    EXPECT_STREQ(r.FindAttribute(4, 0, "V"), "e");
}

// The prefix index cuts the "ID" alike whether the rows' maps were made before
// it (rows()) or not.
TEST_F(XMLReaderTest, PrefixKeysAlikeWhenTheMapsWereMadeFirst) {
    for (const bool mapsFirst : {false, true}) {
        SCOPED_TRACE(mapsFirst);
        engine::Log::clear();
        BaseXMLReader body;
        body.initXmlParse("xml/base/ShipBody.xml", true);
        // rows() makes the maps while the ids are still whole, so the index that follows has to
        // cut the id in the maps as well as in the flat values.
        if (mapsFirst) body.rows();
        body.initMapWithLevl("KindID", 4);
        // The attribute lookup comes before the map is asked for. In the pass without maps it
        // reads the flat value, and the next line reads the map's value.
        EXPECT_STREQ(body.FindAttribute(3, 17, "ID"), "17");
        EXPECT_EQ(body.FindPropertyMap(3, 17).at("ID"), "17");
        EXPECT_STREQ(body.FindAttributeBySecond(18, "Name"), "Hull 18");

        BaseXMLReader levels;
        levels.initXmlParse("xml/test/Levels.xml", true);
        if (mapsFirst) levels.rows();
        levels.initMapWithLevl("ID", 6);
        EXPECT_TRUE(engine::Log::contains("BaseXMLReader::initMapWithLevl() ID \"Child\" shorter than 6"));
        EXPECT_STREQ(levels.FindAttribute(4, 0, "ID"), "");
        EXPECT_EQ(levels.FindPropertyMap(4, 0).at("ID"), "");
        EXPECT_STREQ(levels.FindAttribute(4, 0, "V"), "e");
        // The line about the short id is a plain log line and not an assert, and none of the
        // lookups above missed.
        EXPECT_EQ(engine::Log::assertCount(), 0);
    }
}

TEST_F(XMLReaderTest, LevelIndexTakesOnlyTheFirstMatchingRow) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Levels.xml", false);
    // Indexes the children of the first row whose ID is 1 and leaves the later row with that ID
    // out. Child 2 therefore reads "b" here, where the full two-key index reads "c".
    r.initMapLevel("ID", 1, "Lv");
    r.initMapLevel("ID", 42, "Lv");  // no such row: nothing indexed
    EXPECT_EQ(r.GetAllFirstProperty().size(), 1u);
    EXPECT_EQ(r.FindPropertyMap(1)["Name"], "first");
    EXPECT_STREQ(r.FindAttribute(1, 2, "V"), "b");
    EXPECT_EQ(r.GetChildCount(1), 2);
    EXPECT_EQ(r.GetAllSecondProperty().size(), 1u);
}

TEST_F(XMLReaderTest, CompositeChildKeysCutEachHalfToSixteenBits) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Composite.xml", false);
    // The child key is A * 65536 + B, with each half first cut to 16 bits. A 2 and a 3 make
    // 131075, and 70000 is cut to 70000 - 65536 = 4464. A low half of -1 is added as a negative
    // number, so 65536 - 1 = 65535 is the key for 1 and -1. Callers have to build their keys by
    // the same sum.
    r.initMapLevel("ID", 5, "A", "B");
    // With an empty name for the high half, the child's position takes its place: key 0 is
    // position 0 together with a B of 0.
    r.initMapLevel("ID", 6, "", "B");
    EXPECT_STREQ(r.FindAttribute(5, 2 * 65536 + 3, "V"), "two-three");
    EXPECT_STREQ(r.FindAttribute(5, (70000 - 65536) * 65536 + 1, "V"), "cut to sixteen bits");
    EXPECT_STREQ(r.FindAttribute(5, 65536 - 1, "V"), "one-minus-one");
    EXPECT_STREQ(r.FindAttribute(6, 0, "V"), "by position");
}

TEST_F(XMLReaderTest, BrokenOrMissingFilesAreLoggedAndLeaveATableThatMisses) {
    {
        BaseXMLReader r;
        // The return value is true even though the file is missing, so it does not tell whether a
        // table was loaded. The failure shows in the log, and the reader stays usable with no
        // rows.
        EXPECT_TRUE(r.initXmlParse("xml/test/Missing.xml", false));
        r.initMap("ID");
        EXPECT_EQ(r.GetChildCount(), 0);
        EXPECT_TRUE(engine::Log::contains("LoadXml Failure xml/test/Missing.xml \n"));
        EXPECT_STREQ(r.FindAttribute(1, "ID"), "");
    }
    engine::Log::clear();
    BaseXMLReader r;
    EXPECT_TRUE(r.initXmlParse("xml/test/Broken.xml", false));
    r.initMap("ID");
    r.endXmlParse();
    EXPECT_TRUE(engine::Log::contains("LoadXml Failure xml/test/Broken.xml \n"));
    // Only an upper limit is checked, which leaves open how many rows are kept from before the
    // broken place.
    EXPECT_LE(r.GetChildCount(), 2);
}

// Rows in different attribute orders, with names only some rows have, a
// repeated first key and a name added by a caller afterwards.
TEST_F(XMLReaderTest, AttributeLookupsFollowEachRowsOwnAttributes) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Order.xml", false);
    r.initMapWithLevl("ID", "K");
    r.endXmlParse();
    // The lookups run while this table is being built, so the assert count after the loop covers
    // all of them. An attribute that is present but empty, such as A in row 3, is a hit and must
    // not be logged.
    struct {
        const char* got;
        const char* want;
    } hits[] = {
        {r.FindAttribute(2, "A"), "a2"},         {r.FindAttribute(2, "B"), "b2"},
        {r.FindAttribute(3, "C"), "c3"},         {r.FindAttribute(3, "A"), ""},
        {r.FindAttribute(1, "A"), "a1 later"},   {r.FindAttribute(1, "ID"), "1"},
        {r.FindAttribute(1, 4, "V"), "four"},    {r.FindAttribute(1, 5, "W"), "w5"},
        {r.FindAttribute(2, 4, "V"), "four again"}, {r.FindAttribute(3, 6, "W"), "w6"},
        {r.FindAttributeBySecond(4, "V"), "four"}, {r.FindAttributeBySecond(6, "K"), "6"},
        {r.FindFirstAttributeBySecond(6, "C"), "c3"},
    };
    for (const auto& h : hits) EXPECT_STREQ(h.got, h.want);
    EXPECT_EQ(engine::Log::assertCount(), 0);
    engine::Log::clear();

    // Names the row lacks, names no row has, and near names.
    const struct {
        const char* got;
        std::string line;
    } misses[] = {
        {r.FindAttribute(2, "C"), notFound(2, 0, "C")},      {r.FindAttribute(1, "B"), notFound(1, 0, "B")},
        {r.FindAttribute(3, "Z"), notFound(3, 0, "Z")},      {r.FindAttribute(3, "CC"), notFound(3, 0, "CC")},
        {r.FindAttribute(3, ""), notFound(3, 0, "")},        {r.FindAttribute(1, 4, "W"), notFound(1, 4, "W")},
        {r.FindAttribute(3, 6, "V"), notFound(3, 6, "V")},   {r.FindAttribute(9, "A"), notFound(9, 0, "A")},
        {r.FindAttributeBySecond(5, "A"), notFound(0, 5, "A")},
        {r.FindFirstAttributeBySecond(6, "A"), notFound(0, 6, "A")},  // there but empty
        // Second key 4 lies first under first key 1, the later row of that key, without B.
        {r.FindFirstAttributeBySecond(4, "B"), notFound(0, 4, "B")},
    };
    for (const auto& m : misses) {
        EXPECT_STREQ(m.got, "") << m.line;
        EXPECT_TRUE(engine::Log::has(m.line)) << m.line;
    }
    // A null name is accepted as a miss and logged with a blank key.
    EXPECT_STREQ(r.FindAttribute(1, nullptr), "");
    EXPECT_TRUE(engine::Log::has(notFound(1, 0, "")));

    // A caller that adds to a row it received finds what it added.
    engine::Log::clear();
    // The added name was not in the file, so it can be found only if the lookup reads the map and
    // not the values as they were parsed.
    r.FindPropertyMap(2)["New"] = "added";
    r.FindPropertyMap(1, 4)["New"] = "child";
    EXPECT_STREQ(r.FindAttribute(2, "New"), "added");
    EXPECT_STREQ(r.FindAttribute(1, 4, "New"), "child");
    EXPECT_STREQ(r.FindAttributeBySecond(4, "New"), "child");
    EXPECT_EQ(engine::Log::assertCount(), 0);
}

// Once a row's map is handed out it is what the lookups read: values changed
// or removed there are found changed or missing; texts found before stay.
TEST_F(XMLReaderTest, LookupsReadARowsMapOnceHandedOut) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Order.xml", false);
    r.initMapWithLevl("ID", "K");
    r.endXmlParse();
    // Both pointers are taken before any map of these rows is handed out. They must still read the
    // old text after the maps have been changed.
    const char* before = r.FindAttribute(2, "A");
    const char* childBefore = r.FindAttribute(1, 4, "V");
    PropertyMap& row = r.FindPropertyMap(2);
    EXPECT_EQ(row.at("A"), "a2");
    // A std::string keeps short texts inside itself. A long one moves to the heap, so a lookup
    // that had remembered the old address would be caught.
    row["A"] = "changed by a caller, long enough to leave the string's own buffer";
    row.erase("B");
    PropertyMap& child = r.FindPropertyMap(1, 4);
    child["V"] = "";
    // EXPECT_EQ compares the addresses here, so the lookup must return the map's own text and not
    // a copy of it.
    EXPECT_EQ(r.FindAttribute(2, "A"), row["A"].c_str());
    EXPECT_STREQ(before, "a2");
    EXPECT_STREQ(childBefore, "four");
    EXPECT_EQ(engine::Log::assertCount(), 0);
    EXPECT_STREQ(r.FindAttribute(2, "B"), "");
    EXPECT_TRUE(engine::Log::has(notFound(2, 0, "B")));
    EXPECT_STREQ(r.FindAttribute(1, 4, "V"), "");
    EXPECT_STREQ(r.FindAttributeBySecond(4, "V"), "");
    // One map per row, however it is reached.
    EXPECT_EQ(r.GetAllFirstProperty()[2], &row);
    EXPECT_EQ(r.GetAllSecondProperty()[1][4], &child);
    EXPECT_EQ(&r.FindPropertyMapBySecond(4), &child);
    EXPECT_EQ(r.findRow(2), &row);
}

// Every value the ordered indexes hold is what the lookups return, the very
// text, without a log line; in every fixture table and index kind.
TEST_F(XMLReaderTest, LookupsAgreeWithTheOrderedIndexes) {
    struct Table {
        const char* path;
        bool childNameAsId;
        // Builds the index of the kind this table is tested with. It is called between parsing and
        // endXmlParse(), the same order as in the other tests.
        std::function<void(BaseXMLReader&)> index;
    };
    const Table tables[] = {
        {"xml/base/Props.xml", false, [](BaseXMLReader& r) { r.initMapWithLevl("ID", "PropsId"); }},
        {"xml/base/ShipBody.xml", true, [](BaseXMLReader& r) { r.initMapWithLevl("KindID", 4); }},
        {"xml/base/Box.xml", false, [](BaseXMLReader& r) { r.initMapWithLevl("ID", ""); }},
        {"xml/base/Instance.xml", false, [](BaseXMLReader& r) { r.initMap("EctypeID"); }},
        {"xml/test/Keys.xml", false, [](BaseXMLReader& r) { r.initMap("Key"); }},
        {"xml/test/Order.xml", false, [](BaseXMLReader& r) { r.initMapWithLevl("ID", "K"); }},
        {"xml/test/Composite.xml", false,
         [](BaseXMLReader& r) {
             r.initMapLevel("ID", 5, "A", "B");
             r.initMapLevel("ID", 1, "");
         }},
        {"xml/base/Commander.xml", false, [](BaseXMLReader&) {}},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.path);
        // CommanderXMLReader sets up its index itself, so its entry in the table passes a function
        // that does nothing.
        std::unique_ptr<BaseXMLReader> r(std::strcmp(t.path, "xml/base/Commander.xml") == 0
                                             ? new CommanderXMLReader()
                                             : new BaseXMLReader());
        r->initXmlParse(t.path, t.childNameAsId);
        t.index(*r);
        r->endXmlParse();
        engine::Log::clear();
        size_t checked = 0;
        for (auto& row : r->GetAllFirstProperty()) {
            EXPECT_EQ(&r->FindPropertyMap(row.first), row.second);
            for (auto& kv : *row.second) {
                // The pointers are compared, so equal text at another address would fail. Asking
                // for the index has handed out the maps, and the lookups must now read from them.
                EXPECT_EQ(r->FindAttribute(row.first, kv.first.c_str()), kv.second.c_str()) << kv.first;
                ++checked;
            }
        }
        std::map<int, int> lowestFirst;  // second key -> the first key the scans find
        for (auto& first : r->GetAllSecondProperty()) {
            for (auto& child : first.second) {
                // emplace() keeps the entry that is already there. The first keys are visited in
                // rising order, so the entry that stays is the lowest first key holding this child
                // key.
                lowestFirst.emplace(child.first, first.first);
                EXPECT_EQ(&r->FindPropertyMap(first.first, child.first), child.second);
                for (auto& kv : *child.second) {
                    EXPECT_EQ(r->FindAttribute(first.first, child.first, kv.first.c_str()), kv.second.c_str());
                    ++checked;
                }
            }
        }
        for (const auto& [second, first] : lowestFirst) {
            PropertyMap* child = r->GetAllSecondProperty()[first][second];
            EXPECT_EQ(&r->FindPropertyMapBySecond(second), child);
            for (auto& kv : *child) EXPECT_EQ(r->FindAttributeBySecond(second, kv.first.c_str()), kv.second.c_str());
            PropertyMap* row = r->GetAllFirstProperty()[first];
            EXPECT_EQ(&r->FindFirstPropertyMapBySecond(second), row);
            for (auto& kv : *row) {
                // FindFirstAttributeBySecond() logs a present but empty value as a miss, and the
                // assert count below must stay 0.
                if (kv.second.empty()) continue;
                EXPECT_EQ(r->FindFirstAttributeBySecond(second, kv.first.c_str()), kv.second.c_str());
            }
        }
        // Keeps a table that loaded no rows from passing, as the loops above would then have
        // compared nothing.
        EXPECT_GT(checked, 0u);
        EXPECT_EQ(engine::Log::assertCount(), 0);
    }
}

TEST_F(XMLReaderTest, HasPropsAndGetProps) {
    PropertyMap m{{"a", "1"}, {"e", ""}};
    const char* fallback = "fb";
    EXPECT_TRUE(BaseXMLReader::HasProps(m, "a"));
    EXPECT_FALSE(BaseXMLReader::HasProps(m, "e"));
    EXPECT_FALSE(BaseXMLReader::HasProps(m, "z"));
    EXPECT_STREQ(BaseXMLReader::GetProps(m, "a", fallback), "1");
    // The very pointer passed in comes back. An empty value counts as missing here, unlike in
    // FindAttribute(), where it is a hit.
    EXPECT_EQ(BaseXMLReader::GetProps(m, "e", fallback), fallback);
    EXPECT_EQ(BaseXMLReader::GetProps(m, "z", fallback), fallback);
}

}  // namespace

namespace {

// Every row as "{name=value;...}" followed by its child rows in "[...]", one
// row a line, from the rows' maps.
std::string dumpRows(BaseXMLReader& r) {
    // The map is walked in name order, so the result does not depend on the order of the
    // attributes in the file.
    auto one = [](const PropertyMap& map) {
        std::string out;
        for (const auto& kv : map) out += kv.first + "=" + kv.second + ";";
        return out;
    };
    std::string out;
    for (const auto& row : r.rows()) {
        out += "{" + one(row->props) + "}";
        for (const PropertyMap& child : row->children) out += "[" + one(child) + "]";
        out += "\n";
    }
    return out;
}

// The same from the flat values by position (initMapWithLevl("", "")), for
// the names the cases use; a child row's empty value reads as missing.
std::string flatRows(BaseXMLReader& r) {
    // The order has to match that of the maps, capitals first, or the text would differ from
    // dumpRows(). A name outside this list is skipped without notice, so a new case that uses
    // another name must add it here.
    static const char* const kNames[] = {"ID", "a", "b", "c", "k", "n", "q", "x"};  // in map order
    std::string out;
    for (int i = 0; i < r.GetChildCount(); ++i) {
        out += "{";
        // findValue() gives null for a name the row lacks and an empty text for an empty value, so
        // a row can show "c=;". It takes one key only, which is why the child rows below go
        // through FindAttribute().
        for (const char* name : kNames)
            if (const char* v = r.findValue(i, name)) out += std::string(name) + "=" + v + ";";
        out += "}";
        for (int j = 0; j < r.GetChildCount(i); ++j) {
            out += "[";
            for (const char* name : kNames) {
                const std::string v = r.FindAttribute(i, j, name);
                if (!v.empty()) out += std::string(name) + "=" + v + ";";
            }
            out += "]";
        }
        out += "\n";
    }
    return out;
}

}  // namespace

// Texts of the plain form are read straight into the rows; anything else
// (a byte-order mark, other entities, a repeated attribute, text, other
// nodes, a comment TinyXML must read) through TinyXML, as before. Either way
// the rows are TinyXML's, and a text refused after some rows were read
// leaves none of them behind.
TEST_F(XMLReaderTest, PlainTextsAreReadInOnePassAndTheRestThroughTinyXmlToTheSameRows) {
    struct {
        const char* text;
        bool childNameAsId;
        // Whether the reader is expected to take the text in one pass, without TinyXML. The
        // expected rows are the same kind of text for both ways.
        bool onePass;
        const char* rows;
    } cases[] = {
        {"<T><R a=\"1\" b=\"x&amp;y&lt;&gt;&quot;&apos;\"/><R b='2' c=\"\"><C k=\"1\"/><C k=\"2\"><D z=\"9\"/></C></R></T>",
         false, true, "{a=1;b=x&y<>\"';}\n{b=2;c=;}[k=1;][k=2;]\n"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a table -->\r\n<T>\n\t<R a = '1' />\n<!-- in --></T  ><!-- after -->",
         false, true, "{a=1;}\n"},
        {"<T><R a=\"1\"/></T><U><R a=\"2\"><C/></R></U>", false, true, "{a=1;}\n"},
        {"<T v=\"1\"/>", false, true, ""},
        {"<T><R n=\"\xE4\xB8\xAD&amp;\xF0\x9F\x98\x80\"/></T>", false, true, "{n=\xE4\xB8\xAD&\xF0\x9F\x98\x80;}\n"},
        {"<T><R k=\"1\"><Body12 ID=\"x\" n=\"2\"/><Body13/></R></T>", true, true,
         "{k=1;}[ID=Body12;n=2;][ID=Body13;]\n"},
        {"<T><R k=\"1\"><Body12 ID=\"x\" n=\"2\"/></R></T>", false, true, "{k=1;}[ID=x;n=2;]\n"},
        // Through TinyXML.
        {"\xEF\xBB\xBF<T><R a=\"1\"/></T>", false, false, "{a=1;}\n"},
        {"<T><R a=\"&#65;\"/></T>", false, false, "{a=A;}\n"},
        {"<T><R a=\"1\" a=\"2\" b=\"3\"/></T>", false, false, "{a=1;b=3;}\n"},
        {"<T><R><C a=\"1\" b=\"2\" a=\"3\"/></R></T>", false, false, "{}[a=1;b=2;]\n"},
        {"<T a=\"1\" a=\"2\"><R b=\"1\"/></T>", false, false, "{b=1;}\n"},
        {"<T><R a=\"1\">text</R></T>", false, false, "{a=1;}\n"},
        {"<T><R a=\"1\"><![CDATA[x]]></R></T>", false, false, "{a=1;}\n"},
        {"<!DOCTYPE T><T><R a=\"1\"/></T>", false, false, "{a=1;}\n"},
        {"<T><!-- a &amp; b --><R a=\"1\"/></T>", false, false, "{a=1;}\n"},
        {"<?xml version=\"1.0\" other=\"x\"?><T><R a=\"1\"/></T>", false, false, "{a=1;}\n"},
        // Refused at the second row: the first is read again by TinyXML only.
        {"<T><R a=\"1\" q=\"2\"/><R b=\"&#66;\"><C k=\"1\"/></R></T>", false, false, "{a=1;q=2;}\n{b=B;}[k=1;]\n"},
        {"<T><R><Kind12 x=\"1\"/><Kind13 x=\"&#67;\"/></R></T>", true, false, "{}[ID=Kind12;x=1;][ID=Kind13;x=C;]\n"},
    };
    std::vector<std::string> entries;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        entries.push_back(entry("xml/test/case" + std::to_string(i) + ".xml", cases[i].text));
    installPack("Cases.pak", pack(static_cast<int32_t>(entries.size()), entries));
    // Adds the files of the new pack to the cache of the controller that SetUp() created, where
    // the readers look for their paths.
    SourceCtrl::shareSourceCtrl()->CachePackFile("Cases.pak");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.text);
        engine::Log::clear();
        BaseXMLReader r;
        const std::string path = "xml/test/case" + std::to_string(i) + ".xml";
        ASSERT_TRUE(r.initXmlParse(path.c_str(), c.childNameAsId));
        EXPECT_EQ(r.readInOnePass(), c.onePass);
        EXPECT_FALSE(engine::Log::contains("LoadXml Failure"));
        // The flat values by position before any map is made, then the maps.
        r.initMapWithLevl("", "");
        r.endXmlParse();
        // The flat values have to be read first. dumpRows() makes the maps, and the lookups would
        // then answer from those, leaving the flat values unchecked.
        EXPECT_EQ(flatRows(r), c.rows);
        EXPECT_EQ(dumpRows(r), c.rows);
    }
}

// The first keys and the values by them as the ordered index and its rows'
// maps give them, without making the maps; a caller's write into a map once
// made is what they read.
TEST_F(XMLReaderTest, FirstKeysAndValuesAgreeWithTheOrderedIndexWithoutMakingMaps) {
    BaseXMLReader r;
    r.initXmlParse("xml/test/Order.xml", false);
    r.initMapWithLevl("ID", "K");
    r.endXmlParse();
    // Keys and values are collected before GetAllFirstProperty() is called below, as that call
    // makes the maps and the later lookups would read them.
    const std::vector<int> keys = r.firstKeys();
    EXPECT_EQ(r.findValue(keys.front(), "no such name"), nullptr);
    EXPECT_EQ(r.findValue(-12345, "ID"), nullptr);
    // Both a name no row has and a key no row has give null from findValue() without a log line.
    EXPECT_EQ(engine::Log::count("Not Found"), 0u);
    std::map<int, std::map<std::string, std::string>> flat;
    for (int key : keys) {
        for (const char* name : {"ID", "A", "B", "C", "Name"})
            if (const char* v = r.findValue(key, name)) flat[key][name] = v;
    }
    std::vector<int> ordered;
    for (const auto& row : r.GetAllFirstProperty()) {
        ordered.push_back(row.first);
        std::map<std::string, std::string> known;
        for (const char* name : {"ID", "A", "B", "C", "Name"}) {
            auto it = row.second->find(name);
            if (it != row.second->end()) known[name] = it->second;
        }
        EXPECT_EQ(flat[row.first], known) << row.first;
    }
    // The keys must come in the rising order of the index, with a repeated first key listed once.
    EXPECT_EQ(keys, ordered);
    ASSERT_FALSE(keys.empty());
    (*r.GetAllFirstProperty()[keys.front()])["A"] = "written";
    EXPECT_STREQ(r.findValue(keys.front(), "A"), "written");
}

// Tables pieced together at random: whenever TinyXML parses one (without
// its repeated attributes), the reader's rows are TinyXML's, whichever way
// the reader read it.
TEST_F(XMLReaderTest, PiecedTablesGiveTinyXmlsRowsEitherWay) {
    // Elements of rows, child rows and deeper ones with attributes drawn
    // from a few (so some repeat), and now and then what only TinyXML reads.
    const char* const attributes[] = {" a=\"1\"", " b='x&amp;y'", " a=\"2\"", " d=\"\xE4\xB8\xAD\"",
                                      " e=\"&lt;&quot;\"", " ID=\"7\"", " f=''", " g = \"3\"", " c=\"&#65;\""};
    const char* const between[] = {"", " ", "\n\t", "<!-- c -->", "", "\n", "text", "<!-- & -->", "<![CDATA[x]]>"};
    // With a fixed seed the same build pieces the same texts on each run, so a failing text can be
    // met again.
    uint32_t seed = 2026;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after a few steps, so eight of them are
        // dropped before the remainder is taken.
        return (seed >> 8) % n;
    };
    // In 37 of 40 draws the piece is one of the first six, blanks, nothing or a plain comment. In
    // the other 3 it is one of the last three, which only TinyXML reads.
    auto gap = [&]() { return std::string(between[next(40) < 37 ? next(6) : 6 + next(3)]); };
    // The lambda calls itself, so it needs a declared type that it can capture by reference. Rows
    // are depth 1, their children 2 and deeper elements 3, where it stops.
    std::function<std::string(const char*, int)> element = [&](const char* name, int depth) {
        std::string out = std::string("<") + name;
        const uint32_t count = next(4);
        // The last attribute, with the numeric entity, comes up in 2 of 40 draws. The name a
        // stands in the list twice with different values, so tags with repeated attributes arise
        // by chance.
        for (uint32_t i = 0; i < count; ++i) out += attributes[next(40) < 38 ? next(8) : 8];
        const uint32_t children = depth < 3 ? next(3) : 0;
        if (children == 0) return out + (next(2) ? "/>" : "></" + std::string(name) + ">");
        out += ">";
        for (uint32_t i = 0; i < children; ++i) out += gap() + element(depth == 1 ? "C" : "D", depth + 1);
        return out + gap() + "</" + name + ">";
    };
    std::vector<std::string> texts;
    for (int round = 0; round < 1500; ++round) {
        std::string text = round % 3 == 0 ? "<?xml version=\"1.0\"?>\n<T>" : "<T>";
        const uint32_t rows = 1 + next(4);
        for (uint32_t i = 0; i < rows; ++i) text += gap() + element("R", 1);
        text += gap() + "</T>";
        // 30 of the 1500 texts get a byte-order mark, which sends them through TinyXML whatever
        // else they hold.
        if (round % 50 == 0) text = "\xEF\xBB\xBF" + text;
        texts.push_back(text);
    }
    std::vector<std::string> entries;
    for (size_t i = 0; i < texts.size(); ++i) entries.push_back(entry("xml/pieced/" + std::to_string(i) + ".xml", texts[i]));
    installPack("Pieced.pak", pack(static_cast<int32_t>(entries.size()), entries));
    SourceCtrl::shareSourceCtrl()->CachePackFile("Pieced.pak");
    int compared = 0, onePass = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string text = texts[i];
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        std::string cleaned;
        // A repeated attribute makes TinyXML refuse the text, so it gets a second try on the
        // cleaned text to obtain the reference rows.
        if (doc.Error() && BaseXMLReader::dropRepeatedAttributes(texts[i].c_str(), cleaned)) {
            doc = TiXmlDocument();
            doc.Parse(cleaned.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        }
        // A text that TinyXML cannot read even then offers no rows to compare with and is passed
        // over.
        if (doc.Error() || !doc.RootElement()) continue;
        SCOPED_TRACE(texts[i]);
        const bool childNameAsId = i % 2 == 1;
        std::string expected;
        for (const TiXmlElement* r = doc.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement()) {
            // The same map type as the reader's sorts the names alike, so the expected text can be
            // compared directly with that of dumpRows().
            PropertyMap props;
            for (const TiXmlAttribute* a = r->FirstAttribute(); a; a = a->Next()) props.emplace(a->Name(), a->Value());
            expected += "{";
            for (const auto& kv : props) expected += kv.first + "=" + kv.second + ";";
            expected += "}";
            for (const TiXmlElement* c = r->FirstChildElement(); c; c = c->NextSiblingElement()) {
                PropertyMap child;
                // The element name goes in first. emplace() does not replace an entry, so an "ID"
                // attribute drawn for this child is ignored, as the reader must do too.
                if (childNameAsId) child.emplace("ID", c->Value());
                for (const TiXmlAttribute* a = c->FirstAttribute(); a; a = a->Next()) child.emplace(a->Name(), a->Value());
                expected += "[";
                for (const auto& kv : child) expected += kv.first + "=" + kv.second + ";";
                expected += "]";
            }
            expected += "\n";
        }
        BaseXMLReader reader;
        reader.initXmlParse(("xml/pieced/" + std::to_string(i) + ".xml").c_str(), childNameAsId);
        // No index is made, since dumpRows() goes through the rows in file order and uses no keys.
        reader.endXmlParse();
        ++compared;
        onePass += reader.readInOnePass() ? 1 : 0;
        ASSERT_EQ(dumpRows(reader), expected);
    }
    // The comparison proves something about both ways only if each was taken often enough. A
    // change that sent nearly all texts through one of them would fail here.
    EXPECT_GT(onePass, 100);
    EXPECT_GT(compared - onePass, 100);
}
