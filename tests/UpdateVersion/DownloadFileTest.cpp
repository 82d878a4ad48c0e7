/*
 * Exercises a background downloader against a local HTTP server: a HEAD asks for the size, a GET
 * writes the body, and reports reach the target on the main thread. A test puts a body or a fault
 * on the server, queues a job, then either runs frames until a report arrives or waits without
 * frames so that reports pile up. While data flows a report holds bytes so far and total bytes; 1
 * of 1 means done, and an equal negative pair means failure. The downloader is one shared
 * instance, released after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HttpTestSupport.h"
#include "NetCenter/UpdateVersion/DownloadFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

using updtest::ServedFolder;

namespace {

struct Report {
    double progress;
    double total;
    void* userData;
    uint64_t frame;
};

class Recorder : public engine::Object {
public:
    // Copies the values out of the task, so later checks do not depend on how long the task lives.
    void onReport(DownloadTask* task) {
        reports.push_back({task->progress, task->total, task->userData, engine::Stage::get().frameCount()});
    }
    // True for an end of either kind: 1 of 1, -1 of -1 and -2 of -2 all have progress equal to
    // total. A test that waits on it must still check the values to tell success from failure.
    bool hasFinal() const {
        for (const Report& r : reports)
            if (r.progress == r.total) return true;
        return false;
    }
    // True for success alone; a failure of -2 of -2 passes hasFinal() but not this.
    bool hasDone() const {
        for (const Report& r : reports)
            if (r.progress == 1.0 && r.total == 1.0) return true;
        return false;
    }
    std::vector<Report> reports;
};

class DownloadFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(served.started());
        dir = engine::Files::get().writablePath();
        recorder = new Recorder();
    }
    void TearDown() override {
        // The downloader goes first, because its queued jobs and reports may still name the
        // recorder as their target.
        DownloadFile::releaseInstance();
        recorder->release();
    }
    // The callback is a member of Recorder, so the target must be a Recorder or null.
    int fetch(const std::string& rel, const std::string& out, engine::Object* target, void* data = nullptr) {
        return DownloadFile::shareDownloadFile()->downloadFileAsync(
            served.url(rel), dir + out, target, DOWNLOAD_CALLBACK(Recorder::onReport), data);
    }

    // Declared first and so destroyed last, after the server and the other members.
    engine::testing::EngineGuard guard;
    ServedFolder served;
    std::string dir;
    Recorder* recorder = nullptr;
};

TEST_F(DownloadFileTest, FetchesTheFileAndReportsOnceDone) {
    std::string body = updtest::patternBody(5000);
    served.put("pack/a.png", body);
    int tag = 7;
    EXPECT_EQ(0, fetch("pack/a.png", "a.png", recorder, &tag));
    ASSERT_TRUE(updtest::stepUntil([&] { return recorder->hasFinal(); }));
    const Report& last = recorder->reports.back();
    EXPECT_EQ(1.0, last.progress);
    EXPECT_EQ(1.0, last.total);
    EXPECT_EQ(&tag, last.userData);
    EXPECT_EQ(body, updtest::readFile(dir + "a.png"));
    EXPECT_EQ(1, served.server().count("HEAD", "/pack/a.png"));
    EXPECT_EQ(1, served.server().count("GET", "/pack/a.png"));
    // Writing i + 1 < size keeps the unsigned arithmetic from wrapping, which size - 1 would do on
    // an empty list.
    for (size_t i = 0; i + 1 < recorder->reports.size(); ++i)
        EXPECT_NE(recorder->reports[i].progress, recorder->reports[i].total)
            << "only the last report is final";
}

// No size from the HEAD: one -1 report and no GET, whatever the reason.
TEST_F(DownloadFileTest, NoSizeGivesOneMissingReportAndNoGet) {
    struct Case {
        const char* name;
        vtest::HttpServer::Fault fault;
        bool putFile;
    };
    vtest::HttpServer::Fault notFound;  // the server has no such file
    vtest::HttpServer::Fault error500;
    // The error page has a length of its own, which must not be taken for the size of the file.
    error500.status = 500;
    error500.body = "<html>internal error page with a length</html>";
    vtest::HttpServer::Fault noLength;
    noLength.headNoLength = true;
    vtest::HttpServer::Fault dropped;
    dropped.drop = true;
    const Case cases[] = {
        {"missing", notFound, false},
        {"status 500", error500, true},
        {"no length", noLength, true},
        {"dropped", dropped, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer difference is the index of the case, giving f_0.bin to f_3.bin. A name of
        // its own keeps each case's fault and request counts apart from the others.
        std::string rel = std::string("f_") + std::to_string(&c - cases) + ".bin";
        if (c.putFile) served.put(rel, "content");
        served.server().setFault("/" + rel, c.fault);
        recorder->reports.clear();
        // Cleared for each case, or the message of an earlier one would satisfy the log check
        // below.
        engine::Log::clear();
        fetch(rel, rel, recorder);
        ASSERT_TRUE(updtest::stepUntil([&] { return !recorder->reports.empty(); }));
        // The condition is never true, so this runs frames for the whole 0.05 s and its result is
        // of no interest.
        updtest::stepUntil([] { return false; }, 0.05);  // nothing more follows
        ASSERT_EQ(1u, recorder->reports.size());
        EXPECT_EQ(-1.0, recorder->reports[0].progress);
        EXPECT_EQ(-1.0, recorder->reports[0].total);
        EXPECT_EQ(0, served.server().count("GET", "/" + rel));
        EXPECT_FALSE(updtest::exists(dir + rel));
        EXPECT_TRUE(engine::Log::contains("download file fail:meibe no this file in servicer ==== "));
    }
}

// The GET goes wrong after a good HEAD: -2, and nothing is left of the body.
TEST_F(DownloadFileTest, FailedGetIsNeverReportedAsDone) {
    struct Case {
        const char* name;
        vtest::HttpServer::Fault fault;
    };
    vtest::HttpServer::Fault truncated;
    // Limiting the fault to GET lets the HEAD succeed and announce the full 4000 bytes, so the
    // failure falls in the transfer itself.
    truncated.method = "GET";
    truncated.truncateAt = 1000;
    vtest::HttpServer::Fault notFound;
    notFound.method = "GET";
    notFound.status = 404;
    vtest::HttpServer::Fault shortUnannounced;  // no length on the GET, fewer bytes than the HEAD said
    shortUnannounced.method = "GET";
    // With no length on the reply, its end looks like a normal one. Only comparing the 1000 bytes
    // received with the 4000 from the HEAD shows that the body is short.
    shortUnannounced.noLength = true;
    shortUnannounced.truncateAt = 1000;
    const Case cases[] = {{"truncated", truncated}, {"404 page", notFound}, {"short", shortUnannounced}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string rel = std::string("g_") + std::to_string(&c - cases) + ".bin";
        served.put(rel, updtest::patternBody(4000));
        served.server().setFault("/" + rel, c.fault);
        // A file already stands at the target path, so its absence at the end shows that a failed
        // download leaves neither the new bytes nor the older content there.
        updtest::writeFile(dir + rel, "older");
        recorder->reports.clear();
        fetch(rel, rel, recorder);
        // Progress reports may come before the failure, so the wait is for a negative one and not
        // just for the first.
        ASSERT_TRUE(updtest::stepUntil(
            [&] { return !recorder->reports.empty() && recorder->reports.back().progress < 0; }));
        EXPECT_EQ(-2.0, recorder->reports.back().progress);
        EXPECT_EQ(-2.0, recorder->reports.back().total);
        EXPECT_FALSE(recorder->hasDone());
        EXPECT_FALSE(updtest::exists(dir + rel)) << "a partial or error body must not stay";
    }
}

// The counterpart of the short body above: the GET again gives no length, but the 3000 bytes
// received equal the size from the HEAD, so the job ends as done.
TEST_F(DownloadFileTest, BodyWithoutLengthIsCompleteWhenItMatchesTheHeadSize) {
    std::string body = updtest::patternBody(3000);
    served.put("n.bin", body);
    vtest::HttpServer::Fault f;
    f.method = "GET";
    f.noLength = true;
    f.blocks = 3;
    f.blockDelayMs = 10;
    served.server().setFault("/n.bin", f);
    fetch("n.bin", "n.bin", recorder);
    ASSERT_TRUE(updtest::stepUntil([&] { return recorder->hasFinal(); }));
    EXPECT_EQ(1.0, recorder->reports.back().progress);
    EXPECT_EQ(body, updtest::readFile(dir + "n.bin"));
}

// The HEAD succeeds, but the folder of the output path does not exist. The first report is already
// -2 and the server sees no GET, so the output has to be found unusable before the body is asked
// for.
TEST_F(DownloadFileTest, UnwritablePathReportsFailureWithoutGet) {
    served.put("u.bin", "data");
    DownloadFile::shareDownloadFile()->downloadFileAsync(served.url("u.bin"), dir + "no/such/dir/u.bin",
                                                         recorder, DOWNLOAD_CALLBACK(Recorder::onReport),
                                                         nullptr);
    ASSERT_TRUE(updtest::stepUntil([&] { return !recorder->reports.empty(); }));
    EXPECT_EQ(-2.0, recorder->reports[0].progress);
    EXPECT_EQ(0, served.server().count("GET", "/u.bin"));
}

// The size of one reply never carries over to the next HEAD.
TEST_F(DownloadFileTest, HeadWithoutLengthAfterOneWithLengthHasNoSize) {
    served.put("with.bin", "12345");
    served.put("without.bin", "123");
    vtest::HttpServer::Fault f;
    f.headNoLength = true;
    served.server().setFault("/without.bin", f);
    DownloadFile* d = DownloadFile::shareDownloadFile();
    // The order matters: the call with a length comes first on the same instance, so a leftover 5
    // would show in the next two calls, which must give -1.
    EXPECT_EQ(5, d->getRemoteFilesize(served.url("with.bin")));
    EXPECT_EQ(-1, d->getRemoteFilesize(served.url("without.bin")));
    EXPECT_EQ(-1, d->getRemoteFilesize(served.url("absent.bin")));
}

TEST_F(DownloadFileTest, JobWithoutTargetDownloadsAndDeliversNothing) {
    std::string body = updtest::patternBody(2048);
    served.put("t.bin", body);
    DownloadFile* d = DownloadFile::shareDownloadFile();
    d->downloadFileAsync(served.url("t.bin"), dir + "t.bin", nullptr, nullptr, nullptr);
    // No frame runs in this wait, so an empty response queue means that nothing was queued for a
    // missing target, not that something was already delivered. The count of requests may reach 0
    // only once the file is complete, as it is read right after.
    ASSERT_TRUE(updtest::waitUntil([&] { return d->pendingRequests() == 0; }));
    EXPECT_EQ(0u, d->pendingResponses());
    EXPECT_EQ(body, updtest::readFile(dir + "t.bin"));
}

// Reports queued while the main thread stood still come one per frame, in
// order, the final one last.
TEST_F(DownloadFileTest, ReportsArriveOnePerFrameInOrder) {
    std::string body = updtest::patternBody(40000);
    served.put("slow.bin", body);
    vtest::HttpServer::Fault f;
    f.method = "GET";
    f.blocks = 8;
    f.blockDelayMs = 15;
    served.server().setFault("/slow.bin", f);
    DownloadFile* d = DownloadFile::shareDownloadFile();
    fetch("slow.bin", "slow.bin", recorder);
    // Waiting without running frames lets the worker finish while its reports stay queued, so the
    // number taken next is final and each step below can be matched to one report.
    ASSERT_TRUE(updtest::waitUntil([&] { return d->pendingRequests() == 0; }));
    size_t queued = d->pendingResponses();
    ASSERT_GE(queued, 2u) << "progress reports and the final one";
    for (size_t i = 0; i < queued; ++i) {
        engine::Stage::get().step(1.0 / 60.0);
        ASSERT_EQ(i + 1, recorder->reports.size());
    }
    // Starts below any byte count, so the first report passes the comparison and later ones may
    // stay level or grow, but not fall.
    double last = -1;
    for (size_t i = 0; i + 1 < queued; ++i) {
        const Report& r = recorder->reports[i];
        EXPECT_NE(r.progress, r.total);
        // Progress is counted in bytes of 40000 until the last report, which switches to 1 of 1.
        EXPECT_EQ(40000.0, r.total);
        EXPECT_GE(r.progress, last);
        last = r.progress;
    }
    EXPECT_EQ(1.0, recorder->reports.back().progress);
    EXPECT_EQ(1.0, recorder->reports.back().total);
    EXPECT_EQ(body, updtest::readFile(dir + "slow.bin"));
}

// Releasing mid-transfer aborts it, joins the worker and frees every job.
TEST_F(DownloadFileTest, ReleaseDuringTransferIsSafe) {
    served.put("big.bin", updtest::patternBody(100000));
    served.put("next.bin", "next");
    vtest::HttpServer::Fault f;
    f.method = "GET";
    // 100 blocks 100 ms apart take about 10 s, so the release comes well inside the transfer. Two
    // more jobs wait behind it, one with a target and one without, to cover both kinds in the
    // queue.
    f.blocks = 100;
    f.blockDelayMs = 100;
    served.server().setFault("/big.bin", f);
    fetch("big.bin", "big.bin", recorder);
    fetch("next.bin", "next.bin", recorder);
    fetch("next.bin", "next2.bin", nullptr);
    ASSERT_TRUE(updtest::stepUntil([&] { return !recorder->reports.empty(); }));
    // TearDown releases once more, so a release with no instance left must do nothing.
    DownloadFile::releaseInstance();
    size_t seen = recorder->reports.size();
    engine::Stage::get().stepFrames(5);
    EXPECT_EQ(seen, recorder->reports.size()) << "nothing is delivered after the release";
    EXPECT_FALSE(recorder->hasFinal());
    EXPECT_FALSE(updtest::exists(dir + "big.bin"));
    EXPECT_EQ(0, served.server().count("GET", "/next.bin"));
}

TEST_F(DownloadFileTest, ReportForADestroyedTargetIsSkipped) {
    served.put("d.bin", "abc");
    auto* doomed = new Recorder();
    fetch("d.bin", "d.bin", doomed);
    DownloadFile* d = DownloadFile::shareDownloadFile();
    // The reports are queued but not delivered, as no frame has run. The target is then destroyed
    // before its first report, and the queue must still drain to 0 without calling it.
    ASSERT_TRUE(updtest::waitUntil([&] { return d->pendingRequests() == 0; }));
    doomed->release();
    engine::Stage::get().stepFrames(3);
    EXPECT_EQ(0u, d->pendingResponses());
    EXPECT_EQ("abc", updtest::readFile(dir + "d.bin"));
}

// A report's callback may release the downloader.
class Releaser : public engine::Object {
public:
    void onReport(DownloadTask* task) {
        // Tested before the flag is set below, so the call that does the release is not counted as
        // coming after it.
        if (released) ++callsAfterRelease;
        if (task->progress == task->total) {
            ++finals;
            released = true;
            // Comes last, so the task is not read again once its downloader is gone.
            DownloadFile::releaseInstance();
        }
    }
    bool released = false;
    int finals = 0;
    int callsAfterRelease = 0;
};

TEST_F(DownloadFileTest, CallbackMayReleaseTheDownloader) {
    served.put("r.bin", "abc");
    auto* r = new Releaser();
    DownloadFile::shareDownloadFile()->downloadFileAsync(served.url("r.bin"), dir + "r.bin", r,
                                                         DOWNLOAD_CALLBACK(Releaser::onReport), nullptr);
    // Progress reports may come first on a busy machine; the final one releases.
    ASSERT_TRUE(updtest::stepUntil([&] { return r->finals > 0; }));
    // Further frames give a stray second call the chance to show up in the counters.
    engine::Stage::get().stepFrames(2);
    EXPECT_EQ(1, r->finals);
    EXPECT_EQ(0, r->callsAfterRelease);
    r->release();
}

}  // namespace
