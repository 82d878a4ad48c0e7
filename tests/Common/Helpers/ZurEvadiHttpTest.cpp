/*
 * Runs ZurEvadi's HTTP fetches against a test server and checks its file helpers. A fetch takes a
 * file name from the URL, refuses an unusable one, and otherwise writes the body under that name
 * in the writable folder. Faults set per path make the server slow, failing or cut short.
 * GetHttpFile() and GetHttpFileGet() report success themselves, while GetHttpFileAsynchronous()
 * leaves the fetch running, so a test must wait for httpFetchesRunning() to reach 0 before it
 * relies on the finished file.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Common/Helpers/ZurEvadi.h"
#include "UpdateVersion/HttpTestSupport.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

using updtest::ServedFolder;

namespace {

class ZurEvadiHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp() makes gtest skip the test body, so no fetch is tried against
        // a server that did not start.
        ASSERT_TRUE(served.started());
        dir = engine::Files::get().writablePath();
    }
    // This runs before the members are destroyed, so the server still exists while running fetches
    // come to an end.
    void TearDown() override {
        // Detached fetches end before the next test's folders change.
        EXPECT_TRUE(updtest::waitUntil([] { return ZurEvadi::httpFetchesRunning() == 0; }));
    }
    // Members are destroyed in reverse order, so the guard, declared first, outlives the server.
    engine::testing::EngineGuard guard;
    ServedFolder served;
    std::string dir;
};

TEST_F(ZurEvadiHttpTest, TargetIsNamedAfterTheUrl) {
    served.put("replays/123.gz", "replay");
    served.put("get", "by query");
    served.put("pics/async.png", "picture");
    // The name is what follows the last slash, so the folder part replays does not appear in the
    // target.
    EXPECT_TRUE(ZurEvadi::GetHttpFile(served.url("replays/123.gz").c_str(), 1000));
    EXPECT_EQ("replay", updtest::readFile(dir + "123.gz"));
    // Here the name comes from the query: abc.gz, the text after the last equals sign.
    EXPECT_TRUE(ZurEvadi::GetHttpFileGet(served.url("get?id=5&file=abc.gz").c_str(), 1000));
    EXPECT_EQ("by query", updtest::readFile(dir + "abc.gz"));
    ZurEvadi::GetHttpFileAsynchronous(served.url("pics/async.png").c_str(), 20000);
    // The wait relies on the fetch being counted before the call that starts it returns; otherwise
    // a 0 could be seen too early.
    ASSERT_TRUE(updtest::waitUntil([] { return ZurEvadi::httpFetchesRunning() == 0; }));
    EXPECT_EQ("picture", updtest::readFile(dir + "async.png"));
}

// A name from a URL never leaves the writable folder.
TEST_F(ZurEvadiHttpTest, UnusableNamesAreRefusedBeforeAnyRequest) {
    const std::string base = served.url("");
    const struct {
        const char* what;
        std::string url;
        // Selects GetHttpFileGet(), which names the target from the query, instead of
        // GetHttpFile(), which uses the end of the URL.
        bool byQuery;
    } cases[] = {
        {"empty", base + "dir/", false},
        {"dot", base + ".", false},
        {"dot dot", base + "..", false},
        {"backslash", base + "a\\b.gz", false},
        {"query with folders", base + "get?file=../../etc/x", true},
        {"query dot dot", base + "get?file=..", true},
        {"query empty", base + "get?file=", true},
        {"no equals sign", base + "get", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so that the refusal found below belongs to this URL.
        engine::Log::clear();
        bool ok = c.byQuery ? ZurEvadi::GetHttpFileGet(c.url.c_str(), 1000)
                            : ZurEvadi::GetHttpFile(c.url.c_str(), 1000);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(engine::Log::contains("ZurEvadi::makeHttpFetchJob() no usable file name"));
    }
    ZurEvadi::GetHttpFileAsynchronous((base + "dir/").c_str(), 1000);
    // A refused name starts no fetch, so the count can be checked at once without waiting.
    EXPECT_EQ(0, ZurEvadi::httpFetchesRunning());
    // This covers all the calls above: the name has to be judged before the server is contacted.
    EXPECT_TRUE(served.server().requests().empty());
}

TEST_F(ZurEvadiHttpTest, BodyInBlocksReplacesAnOlderFileExactly) {
    std::string body = updtest::patternBody(3000);
    served.put("b.bin", body);
    vtest::HttpServer::Fault f;
    f.blocks = 3;
    f.blockDelayMs = 20;
    f.noLength = true;
    served.server().setFault("/b.bin", f);
    // The older file is three times as long as the new body, so writing over it without emptying
    // it first would leave 6000 old bytes at the end.
    updtest::writeFile(dir + "b.bin", updtest::patternBody(9000));
    EXPECT_TRUE(ZurEvadi::GetHttpFile(served.url("b.bin").c_str(), 5000));
    EXPECT_EQ(body, updtest::readFile(dir + "b.bin"));
}

// Error pages and cut bodies are not the file; the log holds no query.
TEST_F(ZurEvadiHttpTest, FailedFetchLeavesNoFileAndLogsNoQuery) {
    served.put("cut.bin", updtest::patternBody(5000));
    vtest::HttpServer::Fault cut;
    cut.truncateAt = 2000;
    served.server().setFault("/cut.bin", cut);
    vtest::HttpServer::Fault err;
    err.status = 500;
    served.server().setFault("/err.bin", err);
    const struct {
        const char* name;
        // True where the server answers with an error status: the target must then stay untouched.
        // The cut body starts without an older file, and the check is that no partial file
        // remains.
        bool keepsOld;
    } cases[] = {{"missing.bin", true}, {"err.bin", true}, {"cut.bin", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        // The target name is taken after the last "/": it holds the query.
        std::string target = dir + c.name + "?token=secret";
        // Written before the fetch, so that a target opened or emptied too early would show.
        if (c.keepsOld) updtest::writeFile(target, "older copy");
        std::string url = served.url(std::string(c.name) + "?token=secret");
        EXPECT_FALSE(ZurEvadi::GetHttpFile(url.c_str(), 5000));
        if (c.keepsOld)
            EXPECT_EQ("older copy", updtest::readFile(target)) << "an error page never replaces the file";
        else
            EXPECT_FALSE(updtest::exists(target)) << "a cut body is not left behind";
        // The logged URL ends before the query, because a query can carry a token. The loop below
        // then searches all logged lines, not just this one.
        EXPECT_TRUE(engine::Log::has("Get Http File Error : " + served.url(c.name)));
        for (const std::string& line : engine::Log::texts())
            EXPECT_EQ(std::string::npos, line.find("secret"));
    }
}

TEST_F(ZurEvadiHttpTest, TimeoutIsWholeSecondsAndBelowOneSecondNone) {
    served.put("late.bin", "late");
    vtest::HttpServer::Fault f;
    // The answer starts after 1600 ms. A timeout of 1000 becomes 1 s and the fetch fails; 999 is
    // cut to 0 s, which means no limit, and the fetch succeeds.
    f.headDelayMs = 1600;
    served.server().setFault("/late.bin", f);
    // The failing fetch goes first, since the later success creates the very file whose absence is
    // checked here.
    EXPECT_FALSE(ZurEvadi::GetHttpFile(served.url("late.bin").c_str(), 1000));
    EXPECT_FALSE(updtest::exists(dir + "late.bin"));
    EXPECT_TRUE(ZurEvadi::GetHttpFile(served.url("late.bin").c_str(), 999));
    EXPECT_EQ("late", updtest::readFile(dir + "late.bin"));
}

TEST_F(ZurEvadiHttpTest, TwoAsynchronousFetchesEachWriteTheirFile) {
    std::string one = updtest::patternBody(20000);
    // Dropping the first 7 bytes shifts this body against the other, so mixed-up contents are
    // easier to notice than with two equal beginnings.
    std::string two = updtest::patternBody(30000).substr(7);
    served.put("one.bin", one);
    served.put("two.bin", two);
    vtest::HttpServer::Fault f;
    // The delayed blocks keep both fetches open side by side, so a handle or buffer shared between
    // them would spoil the files.
    f.blocks = 4;
    f.blockDelayMs = 10;
    served.server().setFault("/one.bin", f);
    served.server().setFault("/two.bin", f);
    ZurEvadi::GetHttpFileAsynchronous(served.url("one.bin").c_str(), 20000);
    ZurEvadi::GetHttpFileAsynchronous(served.url("two.bin").c_str(), 20000);
    ASSERT_TRUE(updtest::waitUntil([] { return ZurEvadi::httpFetchesRunning() == 0; }));
    EXPECT_EQ(one, updtest::readFile(dir + "one.bin"));
    EXPECT_EQ(two, updtest::readFile(dir + "two.bin"));
}

TEST_F(ZurEvadiHttpTest, FileSizeGrowsBlockByBlockDuringAFetch) {
    std::string body = updtest::patternBody(50000);
    served.put("grow.bin", body);
    vtest::HttpServer::Fault f;
    f.blocks = 5;
    f.blockDelayMs = 60;
    served.server().setFault("/grow.bin", f);
    std::string target = dir + "grow.bin";
    ZurEvadi::GetHttpFileAsynchronous(served.url("grow.bin").c_str(), 20000);
    std::vector<int> sizes;
    ASSERT_TRUE(updtest::waitUntil([&] {
        int s = ZurEvadi::getFileSize(target.c_str());
        // A size of 0 can mean that the file is not there yet, and a repeated size is a poll
        // between two blocks; neither is recorded.
        if (s > 0 && (sizes.empty() || sizes.back() != s)) sizes.push_back(s);
        return ZurEvadi::httpFetchesRunning() == 0;
    }));
    // Five blocks are sent, but a poll can miss a step, so three sizes are enough. A body written
    // in one go at the end would give fewer.
    EXPECT_GE(sizes.size(), 3u);
    for (size_t i = 1; i < sizes.size(); ++i) EXPECT_GT(sizes[i], sizes[i - 1]);
    // The poll reads the size before it checks the counter, so it can miss the last growth; the
    // final size is read again here.
    EXPECT_EQ(static_cast<int>(body.size()), ZurEvadi::getFileSize(target.c_str()));
}

TEST_F(ZurEvadiHttpTest, FileHelpers) {
    // Absolute means a drive letter with a colon here, and a leading slash does not count. The
    // empty and one-letter paths are too short to hold a colon.
    EXPECT_TRUE(ZurEvadi::isAbsPath("D:/data"));
    EXPECT_FALSE(ZurEvadi::isAbsPath("/sdcard/x"));
    EXPECT_FALSE(ZurEvadi::isAbsPath(""));
    EXPECT_FALSE(ZurEvadi::isAbsPath("D"));
    EXPECT_TRUE(ZurEvadi::isFileExist("/no/such/file"));
    // A missing file gives 0, the same as an empty one, so the size alone cannot tell them apart.
    EXPECT_EQ(0, ZurEvadi::getFileSize((dir + "absent").c_str()));

    std::string body = updtest::patternBody(2500);  // more than two copy blocks
    updtest::writeFile(dir + "src.bin", body);
    ZurEvadi::CopyFile((dir + "src.bin").c_str(), (dir + "dst.bin").c_str());
    EXPECT_EQ(body, updtest::readFile(dir + "dst.bin"));
    EXPECT_EQ(2500, ZurEvadi::getFileSize((dir + "dst.bin").c_str()));
    EXPECT_TRUE(engine::Log::has("Open File " + dir + "src.bin"));

    // A missing source must not leave an empty target behind. The log texts tell the two failures
    // apart: Error! for the source, Error1! for the target.
    ZurEvadi::CopyFile((dir + "absent").c_str(), (dir + "never.bin").c_str());
    EXPECT_TRUE(engine::Log::has("ZurEvadi::CopyFile() fopen " + dir + "absent Error!"));
    EXPECT_FALSE(updtest::exists(dir + "never.bin"));
    ZurEvadi::CopyFile((dir + "src.bin").c_str(), (dir + "no/dir/x").c_str());
    EXPECT_TRUE(engine::Log::has("ZurEvadi::CopyFile() fopen " + dir + "no/dir/x Error1!"));

    const char* drive = "C:/x.png";
    EXPECT_EQ(drive, ZurEvadi::getFullPath(drive));
    // The folder has to be on the search path first; the bare name src.bin is then resolved to its
    // full path by both helpers.
    engine::Files::get().addSearchPath(dir);
    EXPECT_EQ(dir + "src.bin", std::string(ZurEvadi::getFullPath("src.bin")));
    EXPECT_EQ(dir + "src.bin", std::string(ZurEvadi::getValidTexturePath("src.bin")));
}

}  // namespace
