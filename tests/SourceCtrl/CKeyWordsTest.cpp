/*
 * Pins down which texts the key word filter refuses, for each mode, against the list read from
 * xml/base/Filter.xml in the language pack. The list belongs to the CKeyWords singleton, so a pack
 * has to be on disk before the first Instance() call of a test. The fixture prepares that state
 * and drops the singletons afterwards; tests that need another list reset the engine and install a
 * pack of their own first. The last two tests use a locally constructed filter and the static text
 * helpers, which take nothing from a pack.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Helpers/CKeyWords.h"
#include "PackFixture.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Log.h"

using namespace packfixture;

namespace {

class CKeyWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because it moves the engine to a fresh writable folder, the one the packs
        // are then written into.
        resetEngine(0);
        installFixturePacks();
    }
    void TearDown() override { releaseSingletons(); }
};

TEST_F(CKeyWordsTest, LoadsTheWordsInIdOrderWithTheLaterEqualIdWinning) {
    const std::vector<std::string>& words = CKeyWords::Instance()->words();
    ASSERT_EQ(words.size(), 16u);
    EXPECT_EQ(words[0], "#");
    EXPECT_EQ(words[12], "abc");
    EXPECT_EQ(words[15], "Later");
    EXPECT_EQ(CKeyWords::Instance(), CKeyWords::Instance());
    // words() is addressed by position and FindPropertyMap by id, so the two numbers need not
    // agree.
    EXPECT_EQ(CKeyWords::Instance()->FindPropertyMap(14).at("word"), "bad word");
    EXPECT_EQ(CKeyWords::Instance()->GetAllFirstProperty().size(), 16u);
}

TEST_F(CKeyWordsTest, Cases) {
    // The listed word starts at offset 513, after 512 x's and a blank, beyond what the word step
    // reads; mode 600 therefore passes the text while mode 0 still refuses it.
    const std::string longText = std::string(512, 'x') + " abc";
    struct {
        std::string text;
        int mode;
        bool refused;
    } cases[] = {
        // empty input
        {"", 0, true},
        // single characters anywhere, either case; longer words among the first twelve never match
        {"hello", 0, false},
        {"he#llo", 0, true},
        {"q", 0, true},
        {"Quiet", 0, true},
        {"100$", 0, true},
        {"x", 0, false},
        {"xy", 0, false},
        {"\xE4\xB8\xAD\xE6\x96\x87", 0, false},  // an ideograph listed in the first twelve never matches
        // whole blank-separated words from the thirteenth on
        {"ABC", 0, true},
        {"x abc", 0, true},
        {"abc y", 0, true},
        {" abc", 0, true},
        {"abcd", 0, false},
        {"xabc", 0, false},
        {"abc.", 0, false},
        {"bad word", 0, false},  // a listed word with a blank can never match
        {"\xE5\x9D\x8F\xE8\x9B\x8B", 0, true},
        {"ok \xE5\x9D\x8F\xE8\x9B\x8B", 0, true},
        {"\xE5\x9D\x8F\xE8\x9B\x8B!", 0, false},
        {"dup", 0, false},
        {"later", 0, true},
        {"a  b", 0, false},  // the empty piece between the blanks matches no word
        {"   ", 0, false},
        // modes
        {"a b", 32, true},
        {"ab", 32, true},  // the word step sees an empty text
        {"hello", -1, true},
        {"hello", 5, true},
        {"hello", 600, false},
        {"abc", 600, true},
        {longText, 600, false},  // the word step reads at most 512 bytes
        {longText, 0, true},
        {"#", 600, true},
    };
    CKeyWords* words = CKeyWords::Instance();
    for (const auto& c : cases) {
        EXPECT_EQ(words->FindKeyWord(c.text, c.mode), c.refused) << '"' << c.text << "\" mode " << c.mode;
    }
}

TEST_F(CKeyWordsTest, AnEmptyWordFromTheThirteenthOnMatchesTheEmptyPiece) {
    std::string filter = "<Filter>";
    // Twelve "#" rows use up the single-character positions, so row 13, which has no word
    // attribute, becomes the first whole-word entry and is empty. "a  b" splits into "a", "" and
    // "b", and the middle piece matches it; "a b" has no empty piece.
    for (int id = 1; id <= 12; ++id) filter += "<Row id=\"" + std::to_string(id) + "\" word=\"#\"/>";
    filter += "<Row id=\"13\"/></Filter>";
    resetEngine(0);
    installPack("PackFile_en.pak", pack(1, {entry("xml/base/Filter.xml", filter)}));
    EXPECT_TRUE(CKeyWords::Instance()->FindKeyWord("a  b", 0));
    EXPECT_FALSE(CKeyWords::Instance()->FindKeyWord("a b", 0));
}

TEST_F(CKeyWordsTest, WithoutAListEveryTextIsRefused) {
    resetEngine(0);
    // A readable pack with no entries, so the load fails on the missing table and not on the pack.
    installPack("PackFile_en.pak", pack(0, {}));
    EXPECT_TRUE(CKeyWords::Instance()->words().empty());
    EXPECT_TRUE(CKeyWords::Instance()->FindKeyWord("hello", 0));
    EXPECT_TRUE(engine::Log::contains("LoadXml Failure xml/base/Filter.xml"));
}

TEST_F(CKeyWordsTest, AFilterThatIsNotReadyPassesEverythingButBlanksInMode32) {
    // Built directly instead of through Instance(), so no load has run. It passes "abc", whereas
    // the singleton whose load failed refuses every text tried on it.
    CKeyWords notLoaded;
    EXPECT_FALSE(notLoaded.FindKeyWord("abc", 0));
    EXPECT_FALSE(notLoaded.FindKeyWord("", 0));
    EXPECT_TRUE(notLoaded.FindKeyWord("a b", 32));
    EXPECT_TRUE(notLoaded.FindPropertyMap(1).empty());
    EXPECT_TRUE(notLoaded.GetAllFirstProperty().empty());
    EXPECT_FALSE(notLoaded.FindKeyWordChat("abc", 0));
}

TEST(CKeyWordsText, LowerCaseIsAsciiOnly) {
    // '@' and '[' are the ASCII neighbours of 'A' and 'Z' and would show a range that is one too
    // wide; the other bytes are UTF-8 and must stay as they are.
    std::string text = "AbZ\xC3\x89\xE4\xB8\xAD@[";
    CKeyWords::makeLower(text);
    EXPECT_EQ(text, "abz\xC3\x89\xE4\xB8\xAD@[");
    EXPECT_TRUE(CKeyWords::stringCompareIgnoreCase("HeLLo", "hello"));
    EXPECT_FALSE(CKeyWords::stringCompareIgnoreCase("\xC3\x89", "\xC3\xA9"));
    EXPECT_TRUE(CKeyWords::FindBlank("a b"));
    EXPECT_FALSE(CKeyWords::FindBlank("a\tb"));
}

}  // namespace
