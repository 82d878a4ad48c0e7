/*
 * Checks the static log: the exact text of its lines, the pair of lines an assertion writes, the
 * bounded ring that holds them, and the debug switch. Each test writes through Log or the
 * assertion macros and reads the stored lines back as a copy. Lines, capacity, assertion count and
 * debug flag are shared by the whole process, so the fixture empties the log before each test and
 * restores the settings after it. The threaded tests join their writers before they read, which
 * makes the expected totals exact.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

using engine::Log;

namespace {

// The exact line and assertion counts below depend on the clear in SetUp. TearDown also puts back
// the capacity and the debug flag, which clear alone can't be relied on to do.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::clear(); }
    void TearDown() override {
        Log::setCapacity(Log::kDefaultCapacity);
        Log::setDebugEnabled(true);
        Log::clear();
    }
};

// Source line of the assertion in findAttributeMiss, taken at run time so that edits higher up
// don't break the expected location.
int g_assertLine = 0;

// The function's name is part of the expected location line, so renaming it means changing the
// test. The flag is set only if the failed assertion returns.
void findAttributeMiss(int id1, int id2, const char* key, bool* continued) {
    char buf[128];
    std::snprintf(buf, sizeof buf, ":id1(%d), id2(%d), key(%s) Not Found", id1, id2, key);
    // Must stay directly above the assertion, or the + 1 points at the wrong line.
    g_assertLine = __LINE__ + 1;
    ENGINE_ASSERT(false, buf);
    *continued = true;
}

TEST_F(LogTest, MessageAssertionLogsTheExactTextThenTheLocationAndContinues) {
    bool continued = false;
    findAttributeMiss(5, 0, "Cost", &continued);
    const int line = g_assertLine;
    EXPECT_TRUE(continued);
    // The location carries the file's base name without its directories.
    std::string where = "LogTest.cpp function:findAttributeMiss line:" + std::to_string(line);
    EXPECT_EQ(Log::texts(),
              (std::vector<std::string>{"Assert failed: :id1(5), id2(0), key(Cost) Not Found", where}));
    // One assertion counts once although it writes two lines, and lastAssert keeps the location,
    // not the message.
    EXPECT_EQ(Log::assertCount(), 1);
    EXPECT_EQ(Log::lastAssert(), where);

    ENGINE_REPORT();
    EXPECT_EQ(Log::assertCount(), 2);
    EXPECT_EQ(Log::texts().size(), 3u);  // the report is the location line alone
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(Log::lastAssert().rfind("LogTest.cpp function:", 0), 0u);

    ENGINE_ASSERT(true, "never");
    EXPECT_EQ(Log::assertCount(), 2);
    ENGINE_ASSERT(false, std::string("100%s %d"));  // a message is not a format
    EXPECT_TRUE(Log::has("Assert failed: 100%s %d"));
}

TEST_F(LogTest, LinesAreExactUncappedAndSystemLinesKeepPriorityAndTag) {
    // Long enough to show that no fixed-size buffer cuts the text.
    std::string big(100000, 'x');
    Log::print("%s", big.c_str());
    Log::print("NetCtrl::excuteRec() nRet==%d\n", 0);
    Log::printSystem(6, "vostrel", "sys %s", "line");
    auto lines = Log::lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, big);
    // The newline at the end of the message is not stored.
    EXPECT_EQ(lines[1].text, "NetCtrl::excuteRec() nRet==0");
    // Lines from print carry -1, as they have no system priority.
    EXPECT_EQ(lines[1].priority, -1);
    EXPECT_EQ(lines[2].text, "sys line");
    EXPECT_EQ(lines[2].priority, 6);
    EXPECT_EQ(lines[2].tag, "vostrel");
    EXPECT_EQ(Log::count("excuteRec"), 1u);
    EXPECT_FALSE(Log::contains("heartbeat"));  // a "never logged" check
}

TEST_F(LogTest, LinesFromTwoThreadsStayWholeAndAssertionPairsAdjacent) {
    // Each thread writes 1800 plain lines and 200 assertions of two lines, 2200 = n + n / 10 in
    // all. The default capacity has to hold both threads' 4400 lines for the count below to match.
    constexpr int n = 2000;
    auto worker = [](char c) {
        std::string text(200, c);
        for (int i = 0; i < n; ++i) {
            if (i % 10 == 0)
                Log::assertFailed(text.c_str(), "dir/W.cpp", "work", i);
            else
                Log::print("%s", text.c_str());
        }
    };
    std::thread a(worker, 'a');
    std::thread b(worker, 'b');
    a.join();
    b.join();
    std::vector<std::string> texts = Log::texts();
    ASSERT_EQ(texts.size(), 2u * (n + n / 10));
    // Each line must be an assertion message, its location or a plain text of 200 equal letters. A
    // second letter in a line would mean that two threads' writes were mixed.
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i];
        if (t.rfind("Assert failed: ", 0) == 0) {
            // 15 is the length of "Assert failed: ".
            std::string body = t.substr(15);
            ASSERT_EQ(body.find_first_not_of(body[0]), std::string::npos);
            // Guards the read of the following line.
            ASSERT_LT(i + 1, texts.size());
            ASSERT_EQ(texts[i + 1].rfind("W.cpp function:work line:", 0), 0u) << i;
        } else if (t.rfind("W.cpp", 0) != 0) {
            ASSERT_EQ(t.size(), 200u);
            ASSERT_EQ(t.find_first_not_of(t[0]), std::string::npos);
        }
    }
    EXPECT_EQ(Log::assertCount(), 2 * n / 10);
}

TEST_F(LogTest, RingKeepsTheNewestLinesInOrder) {
    EXPECT_EQ(Log::capacity(), Log::kDefaultCapacity);
    Log::setCapacity(5);
    for (int i = 0; i < 12; ++i) Log::print("line %d", i);
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"line 7", "line 8", "line 9", "line 10", "line 11"}));
    EXPECT_FALSE(Log::contains("line 6"));
    EXPECT_EQ(Log::count("line 1"), 2u);  // "line 10", "line 11"
    // An assertion's two lines stay together at the end of a full ring.
    Log::assertFailed("boom", "a/B.cpp", "f", 3);
    EXPECT_EQ(Log::texts(),
              (std::vector<std::string>{"line 9", "line 10", "line 11", "Assert failed: boom", "B.cpp function:f line:3"}));

    // Shrinking drops the oldest at once; growing keeps what is there.
    Log::setCapacity(2);
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"Assert failed: boom", "B.cpp function:f line:3"}));
    Log::setCapacity(4);
    Log::print("a");
    Log::print("b");
    Log::print("c");
    // The two kept lines, a and b fill the four places, and c pushes out the oldest. That is the
    // assertion's message, so its location stays behind alone: a pair is written together but can
    // be split when lines are dropped.
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"B.cpp function:f line:3", "a", "b", "c"}));
    Log::setCapacity(0);  // counts as 1
    EXPECT_EQ(Log::capacity(), 1u);
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"c"}));

    // A cleared ring starts over, its slots reused.
    Log::setCapacity(3);
    // Fills all three slots with texts of 300 to 302 characters, so leftovers would show in the
    // short line that follows.
    for (int i = 0; i < 3; ++i) Log::print("%s", std::string(300 + i, 'a' + i).c_str());
    Log::clear();
    Log::printSystem(4, "t", "x%d", 1);
    auto lines = Log::lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "x1");
    EXPECT_EQ(lines[0].priority, 4);
    EXPECT_EQ(lines[0].tag, "t");
    Log::print("y");
    lines = Log::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].priority, -1);  // a reused slot takes the new line's priority and tag
    EXPECT_EQ(lines[1].tag, "");
}

TEST_F(LogTest, ManyLinesFromManyThreadsStayWithinTheRing) {
    Log::setCapacity(1000);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50000; ++i) Log::print("t%d %d", t, i);
        });
    for (auto& th : threads) th.join();
    const auto texts = Log::texts();
    ASSERT_EQ(texts.size(), 1000u);
    // Each thread's lines keep their order.
    int last[4] = {-1, -1, -1, -1};
    // Lines of different threads may interleave and the ring keeps only the last 1000 of 200000,
    // so gaps are fine, but each thread's numbers must rise. Starting from -1 lets 0 pass.
    for (const std::string& t : texts) {
        int who = -1, n = -1;
        // Both fields must be read before who is used as an index.
        ASSERT_EQ(std::sscanf(t.c_str(), "t%d %d", &who, &n), 2) << t;
        ASSERT_GT(n, last[who]);
        last[who] = n;
    }
}

TEST_F(LogTest, DebugLinesAreDroppedWhenSwitchedOff) {
    ASSERT_TRUE(Log::debugEnabled());
    Log::debug("Rec: %d length %d", 1206, 8);
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"Rec: 1206 length 8"}));
    // Switching off affects later debug lines only; the one already stored stays.
    Log::setDebugEnabled(false);
    EXPECT_FALSE(Log::debugEnabled());
    Log::debug("Rec: %d length %d", 1207, 8);
    // The argument is never read: with the lines off nothing is formatted
    // (formatting this text would read past its end).
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    Log::debug("%s", unterminated);
    Log::print("kept %d", 1);  // ordinary lines stay
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"Rec: 1206 length 8", "kept 1"}));
    Log::setDebugEnabled(true);
    Log::debug("back %d", 2);
    EXPECT_TRUE(Log::has("back 2"));
}

}  // namespace
