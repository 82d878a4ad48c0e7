/*
 * Checks the preference store by writing values, flushing them to its file and reopening it, which
 * stands for a second run of the program. Only what was flushed may come back after a reopen. The
 * store is one shared object, so the fixture resets it before and after each test. Other tests
 * cover how stored text converts to numbers and booleans, a damaged file, and writes from two
 * threads.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

using engine::Prefs;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // The file lies under the writable path that Files gives, so Files is reset before Prefs. The
    // log is cleared last, leaving only messages of the test itself.
    void SetUp() override {
        engine::Files::get().resetForTest();
        Prefs::get().resetForTest();
        engine::Log::clear();
    }
    void TearDown() override { Prefs::get().resetForTest(); }
};

TEST_F(PrefsTest, FlushAndReopenKeepsValuesUnflushedOnesAreLost) {
    Prefs& p = Prefs::get();
    p.setInt("defaultlanguage", 3);
    p.setString("BuildSave42", "1,2,3");
    ASSERT_TRUE(p.flush());
    p.setInt("defaultlanguage", 7);         // not flushed
    p.setString("WaitToAppraised_9", "x");  // not flushed
    p.reopen();                             // a second run
    EXPECT_EQ(p.getInt("defaultlanguage"), 3);
    EXPECT_EQ(p.getString("BuildSave42"), "1,2,3");
    EXPECT_FALSE(p.has("WaitToAppraised_9"));
    EXPECT_EQ(p.filePath(), engine::Files::get().writablePath() + "UserDefault.xml");
}

TEST_F(PrefsTest, MissingKeysGiveTheDefaultAndTypesReadByTheLeadingNumberRule) {
    Prefs& p = Prefs::get();
    EXPECT_EQ(p.getInt("nope", 5), 5);
    EXPECT_EQ(p.getString("nope", "d"), "d");
    EXPECT_TRUE(p.getBool("nope", true));
    EXPECT_FLOAT_EQ(p.getFloat("nope", 1.5f), 1.5f);

    struct Case {
        const char* text;
        int asInt;
        bool asBool;
        double asDouble;
    };
    // The number at the start counts and the rest is ignored: " -2.5e1x" skips the space, reads
    // -25 and stops at x. Only lower-case "true" is a true word; otherwise a nonzero number is
    // true, so "0.25" is true although its integer is 0.
    const Case cases[] = {
        {"12ab", 12, true, 12.0}, {"true", 0, true, 0.0},  {"TRUE", 0, false, 0.0},
        {"false", 0, false, 0.0}, {"0", 0, false, 0.0},    {" -2.5e1x", -25, true, -25.0},
        {"", 0, false, 0.0},      {"0.25", 0, true, 0.25},
    };
    for (const Case& c : cases) {
        p.setString("k", c.text);
        // A key that exists but holds no number gives 0, not the default, so 99 must not show up
        // here.
        EXPECT_EQ(p.getInt("k", 99), c.asInt) << c.text;
        // The default is the opposite of the expected result, so returning it by mistake fails the
        // check.
        EXPECT_EQ(p.getBool("k", !c.asBool), c.asBool) << c.text;
        EXPECT_DOUBLE_EQ(p.getDouble("k", 99), c.asDouble) << c.text;
    }
    // This is 2^53 + 1, which a double cannot hold; a detour through double would return ...992.
    p.setInt64("TechSave9007199254740993", 9007199254740993LL);
    EXPECT_EQ(p.getInt64("TechSave9007199254740993"), 9007199254740993LL);
    p.setBool("flag", true);
    EXPECT_EQ(p.getString("flag"), "true");
    // Numbers are stored as their shortest exact text.
    p.setDouble("d", 0.1);
    EXPECT_EQ(p.getString("d"), "0.1");
    EXPECT_EQ(p.getDouble("d"), 0.1);
    p.setFloat("f", 0.1f);
    EXPECT_EQ(p.getString("f"), "0.1");
    EXPECT_EQ(p.getFloat("f"), 0.1f);
    // The nearest float is 16777216, and six digits would store 16777200, a different float.
    p.setFloat("g", 16777217.f);  // needs more than six digits
    EXPECT_EQ(p.getFloat("g"), 16777217.f);
}

TEST_F(PrefsTest, KeysAndValuesWithAnyCharactersSurviveTheFile) {
    Prefs& p = Prefs::get();
    // XML readers turn a raw tab or newline inside an attribute into a space, so such characters
    // survive only if written as character references.
    const std::string key = "a\"b<c>&d'e\n\tf g\xE4\xB8\xAD";
    // The text already contains "&amp;", which must come back as those five characters and not as
    // a single ampersand.
    const std::string value = "</entry>&amp;\r\n\"quoted\"";
    p.setString(key, value);
    p.setString("plain", "v");
    ASSERT_TRUE(p.flush());
    p.reopen();
    EXPECT_EQ(p.getString(key), value);
    EXPECT_EQ(p.getString("plain"), "v");
}

TEST_F(PrefsTest, FlushReplacesTheFileAtomicallyAndRemoveDropsAKey) {
    Prefs& p = Prefs::get();
    p.setString("a", "1");
    p.setString("b", "2");
    ASSERT_TRUE(p.flush());
    p.remove("a");
    ASSERT_TRUE(p.flush());
    // No temporary file is left behind.
    EXPECT_FALSE(engine::Files::get().exists(p.filePath() + ".tmp"));
    p.reopen();
    EXPECT_FALSE(p.has("a"));
    EXPECT_EQ(p.getString("b"), "2");
}

TEST_F(PrefsTest, AMalformedFileIsLoggedAndReadAsEmpty) {
    std::string path = engine::Files::get().writablePath() + "UserDefault.xml";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The entry itself is complete, but the root is never closed; the whole file is then dropped,
    // so "a" gives the default.
    std::fputs("<userDefaultRoot><entry key=\"a\" value=\"1\"/>", f);  // truncated
    std::fclose(f);
    EXPECT_EQ(Prefs::get().getString("a", "none"), "none");
    EXPECT_TRUE(engine::Log::contains("Prefs::load() malformed"));
}

TEST_F(PrefsTest, ConcurrentSetsFromTwoThreadsLoseNothing) {
    Prefs& p = Prefs::get();
    // The prefixes keep the two key sets apart, so all 1000 entries must exist at the end.
    auto writer = [&p](const char* prefix) {
        for (int i = 0; i < 500; ++i) p.setInt(std::string(prefix) + std::to_string(i), i);
    };
    std::thread t1(writer, "x");
    std::thread t2(writer, "y");
    t1.join();
    t2.join();
    ASSERT_TRUE(p.flush());
    p.reopen();
    for (int i = 0; i < 500; ++i) {
        // -1 is never written, so it marks a lost entry.
        ASSERT_EQ(p.getInt("x" + std::to_string(i), -1), i);
        ASSERT_EQ(p.getInt("y" + std::to_string(i), -1), i);
    }
}

}  // namespace
