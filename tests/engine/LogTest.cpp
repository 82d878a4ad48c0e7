#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

using engine::Log;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::clear(); }
    void TearDown() override { Log::clear(); }
};

int g_assertLine = 0;

void findAttributeMiss(int id1, int id2, const char* key, bool* continued) {
    char buf[128];
    std::snprintf(buf, sizeof buf, ":id1(%d), id2(%d), key(%s) Not Found", id1, id2, key);
    g_assertLine = __LINE__ + 1;
    ENGINE_ASSERT(false, buf);
    *continued = true;
}

TEST_F(LogTest, MessageAssertionLogsTheExactTextThenTheLocationAndContinues) {
    bool continued = false;
    findAttributeMiss(5, 0, "Cost", &continued);
    const int line = g_assertLine;
    EXPECT_TRUE(continued);
    std::string where = "LogTest.cpp function:findAttributeMiss line:" + std::to_string(line);
    EXPECT_EQ(Log::texts(),
              (std::vector<std::string>{"Assert failed: :id1(5), id2(0), key(Cost) Not Found", where}));
    EXPECT_EQ(Log::assertCount(), 1);
    EXPECT_EQ(Log::lastAssert(), where);

    ENGINE_REPORT();
    EXPECT_EQ(Log::assertCount(), 2);
    EXPECT_EQ(Log::texts().size(), 3u);  // the report is the location line alone
    EXPECT_EQ(Log::lastAssert().rfind("LogTest.cpp function:", 0), 0u);

    ENGINE_ASSERT(true, "never");
    EXPECT_EQ(Log::assertCount(), 2);
    ENGINE_ASSERT(false, std::string("100%s %d"));  // a message is not a format
    EXPECT_TRUE(Log::has("Assert failed: 100%s %d"));
}

TEST_F(LogTest, LinesAreExactUncappedAndSystemLinesKeepPriorityAndTag) {
    std::string big(100000, 'x');
    Log::print("%s", big.c_str());
    Log::print("NetCtrl::excuteRec() nRet==%d\n", 0);
    Log::printSystem(6, "vostrel", "sys %s", "line");
    auto lines = Log::lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, big);
    EXPECT_EQ(lines[1].text, "NetCtrl::excuteRec() nRet==0");
    EXPECT_EQ(lines[1].priority, -1);
    EXPECT_EQ(lines[2].text, "sys line");
    EXPECT_EQ(lines[2].priority, 6);
    EXPECT_EQ(lines[2].tag, "vostrel");
    EXPECT_EQ(Log::count("excuteRec"), 1u);
    EXPECT_FALSE(Log::contains("heartbeat"));  // a "never logged" check
}

TEST_F(LogTest, LinesFromTwoThreadsStayWholeAndAssertionPairsAdjacent) {
    const int n = 2000;
    auto worker = [n](char c) {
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
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i];
        if (t.rfind("Assert failed: ", 0) == 0) {
            std::string body = t.substr(15);
            ASSERT_EQ(body.find_first_not_of(body[0]), std::string::npos);
            ASSERT_LT(i + 1, texts.size());
            ASSERT_EQ(texts[i + 1].rfind("W.cpp function:work line:", 0), 0u) << i;
        } else if (t.rfind("W.cpp", 0) != 0) {
            ASSERT_EQ(t.size(), 200u);
            ASSERT_EQ(t.find_first_not_of(t[0]), std::string::npos);
        }
    }
    EXPECT_EQ(Log::assertCount(), 2 * n / 10);
}

}  // namespace
