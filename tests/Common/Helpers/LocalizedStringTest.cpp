/*
 * Checks how string files are parsed into a table and how CCLocalizedString looks texts up, loads
 * them on demand and reloads them after a language change. The table, the language and the host's
 * answer are state shared by the whole process, so the fixture resets them around each test.
 * Parser tests fill a table of their own and leave the shared one alone. Lookup tests steer
 * loading through the resource root, the search paths and the reload flag, and see its effect in
 * returned pointers, table size and log counts. The thread tests check that only the main thread
 * loads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace {

const std::string kStrings = std::string(VOSTREL_FIXTURES) + "/strings";

// Resets on both sides of a test: SetUp guards against state left by other tests in the same
// process, TearDown keeps a loaded table or a changed language from reaching them.
class LocalizedStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HostDouble::get().resetForTest();
        LocalizedStrings::resetForTest();
        engine::Files::get().setResourceRoot(kStrings);
    }
    void TearDown() override {
        LocalizedStrings::resetForTest();
        engine::HostDouble::get().resetForTest();
    }
    engine::testing::EngineGuard m_guard;
};

// Uses EXPECT because a fatal ASSERT can only stand in a function returning void. If the read
// fails, the test goes on with whatever is in bytes and is already marked as failed.
std::string readFixture(const char* name) {
    std::string bytes;
    EXPECT_TRUE(engine::Files::get().read(kStrings + "/" + name, bytes));
    return bytes;
}

TEST_F(LocalizedStringTest, FileRulesGiveExactlyThisTable) {
    LocalizedStrings::Table table;
    LocalizedStrings::parse(readFixture("Localized_en"), table);
    const LocalizedStrings::Table expected = {
        {"InsideBlock", "read as an ordinary line"},  // lines between "/*" and "*/" lines are read
        {"Hello", "Hello world"},
        {"Dup", "first"},      // the first value of a key stays
        {"NoBlank", "tight"},  // the dropped character is the closing quote
        {"Unquoted", "plain key"},
        {"UnquotedTigh", "lost its last character"},  // no blank before "=": a key character is lost
        {"Multi", "line one\nline two"},
        {"Key\\nEsc", "key keeps backslash n"},  // keys are not unescaped
        {"Other\\t", "a\\tb\\\\x"},              // only \n is an escape
        {"InnerSemi", "a;b;"},
        {"BlankBeforeSemi", "v\" "},
        {"Url", "see http://host//path"},  // "//" after the start is no comment
        {"Inner", "say \"hi\" now"},
        {"Tabbed", "tabs around"},
        {"Empty", ""},
        {"Percent", "%d of %s"},
        {"ZurEvadi_0", "%dd"},
        {"ZurEvadi_1", "%dh"},
        {"ZurEvadi_2", "%dm"},
        {"ZurEvadi_3", "%ds"},
        {"TimeText1", "%02d/%02d %02d:%02d"},
        {"BadTime", "%s o'clock"},
        {"Crlf", "windows\";\r"},  // CR is kept: quote, semicolon and CR stay
        {"AfterCrlf", "still read\";\r"},
    };
    // Compares whole tables, so a line that wrongly yields an extra key fails here just as a wrong
    // or absent value does.
    EXPECT_EQ(expected, table);
}

TEST_F(LocalizedStringTest, LineEdgeCases) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    // Each line is parsed into a fresh table and must yield exactly one entry. Runs of quotes
    // around a key or value and runs of semicolons at the end are dropped whole, as the last two
    // cases show.
    const Case cases[] = {
        {"=\"eqfirst\";", "=\"eqfirst\";", "eqfirst"},  // "=" first: the whole line is the raw key
        {"\"a\" = \"x\\n\";", "a", "x\n"},
        {"\"a\" = \"\\\";", "a", "\\"},  // a lone backslash at the end stays
        {"\"a\" = \"v\";;;", "a", "v"},
        {"\"\"\"a\"\" = \"\"v\"\";", "a", "v"},
    };
    for (const Case& c : cases) {
        LocalizedStrings::Table table;
        LocalizedStrings::parse(c.line, table);
        ASSERT_EQ(1u, table.size()) << c.line;
        EXPECT_EQ(c.key, table.begin()->first) << c.line;
        EXPECT_EQ(c.value, table.begin()->second) << c.line;
    }
    // These yield no entry: a line starting with "//", a line holding a block comment mark even
    // inside its quoted value, a line without "=", and an empty one.
    const char* skipped[] = {"// \"a\" = \"b\";", "\"a\" = \"/* b\";", "\"a\" = \"b */\";", "no equals", ""};
    for (const char* line : skipped) {
        LocalizedStrings::Table table;
        LocalizedStrings::parse(line, table);
        EXPECT_TRUE(table.empty()) << line;
    }
}

TEST_F(LocalizedStringTest, LookupLoadsOnceAndFallsBackToTheDefaultPointer) {
    const char* def = "fallback";
    // EXPECT_EQ on two char pointers compares addresses, so this asks for the caller's own pointer
    // back, not for an equal text. EXPECT_STREQ compares the characters.
    EXPECT_EQ(def, CCLocalizedString("", def));
    EXPECT_EQ(0u, LocalizedStrings::size());  // an empty key loads nothing

    EXPECT_STREQ("Hello world", CCLocalizedString("Hello", "Hello"));
    EXPECT_GT(LocalizedStrings::size(), 0u);
    EXPECT_EQ(def, CCLocalizedString("NotThere", def));
    // Without a default argument the key's own text comes back.
    EXPECT_STREQ("NotThere", CCLocalizedString("NotThere"));
    EXPECT_STREQ("first", CCLocalizedString("Dup", "Dup"));
}

TEST_F(LocalizedStringTest, MissingFileKeepsTryingUntilItAppears) {
    engine::Files::get().setResourceRoot(kStrings + "/missing");
    EXPECT_STREQ("Hello", CCLocalizedString("Hello", "Hello"));
    EXPECT_EQ(0u, LocalizedStrings::size());
    engine::Files::get().setResourceRoot(kStrings);
    EXPECT_STREQ("Hello world", CCLocalizedString("Hello", "Hello"));
}

TEST_F(LocalizedStringTest, MissingFileIsSearchedOnceUntilThePathsOrTheLanguageChange) {
    engine::Files& files = engine::Files::get();
    const std::string dir = files.writablePath() + "strings/";
    ASSERT_EQ(0, std::system(("mkdir -p '" + dir + "'").c_str()));
    files.setResourceRoot(dir);
    // Cleared here so that the count below covers these 50 lookups alone.
    engine::Log::clear();
    for (int i = 0; i < 50; ++i) EXPECT_STREQ("Hello", CCLocalizedString("Hello", "Hello"));
    EXPECT_EQ(1u, engine::Log::count("missing string file Localized_en"));

    // The file appearing under the same paths is not looked for again ...
    const std::string text = readFixture("Localized_en");
    // Written in binary mode so that the copy has the fixture's exact bytes, carriage returns
    // included.
    std::FILE* f = std::fopen((dir + "Localized_en").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    EXPECT_STREQ("Hello", CCLocalizedString("Hello", "Hello"));
    // ... until the search paths change.
    files.setSearchPaths({"", "xml_en"});
    EXPECT_STREQ("Hello world", CCLocalizedString("Hello", "Hello"));

    // Another language names another file: searched once, then cached again.
    engine::Log::clear();
    CCSetCurrentLanguage(1);
    // Only the first pass asks for a reload. It searches for the new language's file and logs
    // once; the two plain lookups after it add no second message.
    for (int i = 0; i < 3; ++i) CCLocalizedString("Hello", "Hello", i == 0);
    EXPECT_EQ(1u, engine::Log::count("missing string file Localized_zh"));
    // A reload asks again.
    CCLocalizedString("Hello", "Hello", true);
    EXPECT_EQ(2u, engine::Log::count("missing string file Localized_zh"));
}

TEST_F(LocalizedStringTest, LanguageIsAskedOnceAndSetDoesNotMarkItFetched) {
    engine::HostDouble::get().setLanguage(1);
    // A value set before the first get is lost, because that get still asks the host and takes its
    // 1. Once fetched, the value stays whatever the host says later, and a set then takes effect.
    CCSetCurrentLanguage(0);  // before the first get: the platform still answers
    EXPECT_EQ(1, CCGetCurrentLanguage());
    engine::HostDouble::get().setLanguage(0);
    EXPECT_EQ(1, CCGetCurrentLanguage());  // not asked again
    CCSetCurrentLanguage(0);
    EXPECT_EQ(0, CCGetCurrentLanguage());
}

TEST_F(LocalizedStringTest, SwitchingLanguageNeedsOneReload) {
    EXPECT_STREQ("Hello world", CCLocalizedString("Hello", "Hello"));
    CCSetCurrentLanguage(1);
    EXPECT_STREQ("Hello world", CCLocalizedString("Hello", "Hello"));  // no reload yet
    // Made for its reload flag alone, so the result is ignored. CCSetCurrentLanguage by itself
    // leaves the loaded table in place.
    CCLocalizedString("##########", "##########", true);
    EXPECT_STREQ("你好世界", CCLocalizedString("Hello", "Hello"));
    EXPECT_STREQ("Multi", CCLocalizedString("Multi", "Multi"));  // English-only key gone
}

TEST_F(LocalizedStringTest, FileChoiceByCode) {
    EXPECT_STREQ("Localized_en", LocalizedStrings::fileNameFor(0));
    EXPECT_STREQ("Localized_zh", LocalizedStrings::fileNameFor(1));
    EXPECT_STREQ("Localized_en", LocalizedStrings::fileNameFor(2));
    EXPECT_STREQ("Localized_en", LocalizedStrings::fileNameFor(-1));
    engine::HostDouble::get().setLanguage(2);
    EXPECT_STREQ("Hello world", CCLocalizedString("Hello", "Hello"));
}

TEST_F(LocalizedStringTest, TextHandedOutSurvivesAReload) {
    const char* hello = CCLocalizedString("Hello", "Hello");
    CCSetCurrentLanguage(1);
    CCLocalizedString("##########", "##########", true);
    EXPECT_STREQ("Hello world", hello);  // the old table is retired, not freed
}

TEST_F(LocalizedStringTest, OtherThreadsNeverLoadOrReload) {
    const char* seen = nullptr;
    // join() returns only after the thread has ended, so seen can be read here without a lock.
    std::thread([&] { seen = CCLocalizedString("Hello", "Hello"); }).join();
    EXPECT_STREQ("Hello", seen);  // empty table: the default, nothing loaded
    EXPECT_EQ(0u, LocalizedStrings::size());

    CCLocalizedString("Hello", "Hello");
    size_t loaded = LocalizedStrings::size();
    CCSetCurrentLanguage(1);
    // The language is already 1, so a reload carried out on this thread would change the text or
    // the table size. Both stay as they were and the log records the refused request.
    std::thread([&] { seen = CCLocalizedString("Hello", "Hello", true); }).join();
    EXPECT_STREQ("Hello world", seen);
    EXPECT_EQ(loaded, LocalizedStrings::size());
    EXPECT_TRUE(engine::Log::contains("CCLocalizedString() reload asked off the main thread"));
}

TEST_F(LocalizedStringTest, LookupsOnAnotherThreadDuringReloads) {
    CCLocalizedString("Hello", "Hello");
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const char* t = CCLocalizedString("Hello", "Hello");
            std::string copy(t);
            // The text is copied at once and must be a full value of either language or the
            // default. Anything else would mean a lookup saw a half-built table or released text.
            // Bad results are only counted here and are asserted after the join.
            if (copy != "Hello world" && copy != "你好世界" && copy != "Hello") ++bad;
        }
    });
    for (int i = 0; i < 200; ++i) {
        CCSetCurrentLanguage(i % 2);
        CCLocalizedString("##########", "##########", true);
    }
    stop = true;
    reader.join();
    EXPECT_EQ(0, bad.load());
}

TEST_F(LocalizedStringTest, LocalisedFormatsAreCheckedBeforeUse) {
    // "BadTime" wants a text where an integer is given.
    EXPECT_EQ("%s o'clock", ZurEvadi::stringWithFormat(CCLocalizedString("BadTime", "BadTime"), 5));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::stringWithFormat()"));
    EXPECT_EQ("3 of ships", ZurEvadi::stringWithFormat(CCLocalizedString("Percent", "Percent"), 3, "ships"));
}

}  // namespace
