/*
 * Runs whole resource updates against a local HTTP server: the updater fetches a remote manifest,
 * compares its versions with the local one, downloads what differs, and installs and records it
 * under the writable folder. Each test sets up the server's files and the local manifest, starts
 * the updater and runs frames until nothing is pending. It then checks the listener's reports, the
 * requests the server saw, and the files and versions on disk. The updater, the downloader and the
 * local manifest are shared instances, so what one run leaves in them matters to the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <tuple>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "HttpTestSupport.h"
#include "NetCenter/UpdateVersion/DownloadFile.h"
#include "NetCenter/UpdateVersion/DownloadResources.h"
#include "NetCenter/UpdateVersion/LoadResVersion.h"
#include "NetCenter/UpdateVersion/ResUpdataVersion.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

using updtest::ServedFolder;

namespace {

using Load = std::tuple<int, int, double, double>;

// Records what the updater reports, in order. A load holds the file count, the file total, and the
// progress pair of the current file.
class RecordingListener : public DownloadResources::Listener {
public:
    void onLoad(int count, int total, double progress, double progressTotal) override {
        loads.emplace_back(count, total, progress, progressTotal);
        // Runs after the report is stored, so a hook that releases the updater still leaves that
        // report in the list.
        if (hook) hook(progress);
    }
    void onError(int code) override { errors.push_back(code); }
    std::vector<Load> loads;
    std::vector<int> errors;
    std::function<void(double)> hook;
};

class DownloadResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(served.started());
        engine::HostDouble::get().resetForTest();
        // Reset before the strings file is written below, so that strings read earlier cannot hide
        // this test's pack address.
        LocalizedStrings::resetForTest();
        writable = engine::Files::get().writablePath();
        folder = writable + "Vostrel2S/";
        // Lets the strings file be found in the writable folder, where the next statement puts it.
        engine::Files::get().addSearchPath(writable);
        updtest::writeFile(writable + "Localized_en",
                           "\"ExternPackUrlAndroid\" = \"" + served.url("pack/") + "\";\n");
    }
    void TearDown() override {
        // Released while the listener and the server, both members of the fixture, still exist.
        DownloadResources::releaseInstance();
        LoadResVersion::releaseInstance();
        ResUpdataVersion::releaseInstance();
        LocalizedStrings::resetForTest();
        engine::HostDouble::get().resetForTest();
    }
    void remoteManifest(const std::string& entries) {
        served.put("pack/fileversion.xml",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?><files>" + entries + "</files>");
    }
    DownloadResources* start() {
        DownloadResources* d = DownloadResources::getInstance();
        // Registered before run(), because a lack of space is reported from within run(), before
        // any frame.
        d->registerListener(&listener);
        d->run();
        return d;
    }
    // Until the update has nothing left to do.
    bool settle(double seconds = 20.0) {
        return updtest::stepUntil(
            [&] {
                // A report must have come first, so an updater that is merely idle does not count
                // as settled. Then both queues of the downloader and the list of files must be
                // empty, which also spans the retry cycles. Use this only while the updater is
                // meant to live: getInstance() makes a new one after a release.
                DownloadFile* f = DownloadFile::shareDownloadFile();
                return (!listener.loads.empty() || !listener.errors.empty()) && f->pendingRequests() == 0 &&
                       f->pendingResponses() == 0 && DownloadResources::getInstance()->filesToFetch() == 0;
            },
            seconds);
    }
    int gets(const std::string& rel) { return served.server().count("GET", "/pack/" + rel); }

    engine::testing::EngineGuard guard;
    ServedFolder served;
    RecordingListener listener;
    std::string writable;
    std::string folder;
};

TEST_F(DownloadResourcesTest, ReadsThePackUrlAndFolder) {
    DownloadResources* d = DownloadResources::getInstance();
    EXPECT_EQ(served.url("pack/"), d->getPackUrl());
    EXPECT_EQ(folder, d->getLoadResourceSource());
    EXPECT_TRUE(engine::Log::has("localFoler:" + folder));
}

TEST_F(DownloadResourcesTest, EqualVersionsLoadNothing) {
    remoteManifest("<file src=\"ui/a.png\" version=\"2\"/><file src=\"b.txt\" version=\"1\"/>");
    LoadResVersion::getInstance()->writeSrc("ui/a.png", "2");
    LoadResVersion::getInstance()->writeSrc("b.txt", "1");
    start();
    ASSERT_TRUE(settle());
    // With nothing to fetch there is still exactly one report, all zeros, which tells the listener
    // that the check is over.
    EXPECT_EQ(std::vector<Load>{Load(0, 0, 0.0, 0.0)}, listener.loads);
    EXPECT_TRUE(listener.errors.empty());
    EXPECT_EQ(1, gets("fileversion.xml"));
    EXPECT_EQ(0, gets("ui/a.png") + gets("b.txt"));
}

TEST_F(DownloadResourcesTest, ChangedAndNewFilesAreInstalledAndRecordedOnce) {
    std::string a2 = updtest::patternBody(3000);
    served.put("pack/ui/a.png", a2);
    served.put("pack/deep/er/new.txt", "new file");
    served.put("pack/same.txt", "same");
    // One entry for each outcome: ui/a.png goes from 1 to 2, deep/er/new.txt is unknown locally
    // and sits inside a group element, and same.txt is equal and must not be fetched.
    remoteManifest(
        "<file src=\"ui/a.png\" version=\"2\"/><group><file src=\"deep/er/new.txt\" version=\"1\"/></group>"
        "<file src=\"same.txt\" version=\"1\"/>");
    LoadResVersion* local = LoadResVersion::getInstance();
    local->writeSrc("ui/a.png", "1");
    local->writeSrc("same.txt", "1");
    local->writeSrc("gone.txt", "4");  // no longer listed remotely
    // Only ui is made here; the folders deep/er have to be created by the installation.
    updtest::makeDirs(folder + "ui");
    updtest::writeFile(folder + "ui/a.png", "old picture");
    updtest::writeFile(folder + "gone.txt", "kept");
    start();
    ASSERT_TRUE(settle());
    EXPECT_EQ(a2, updtest::readFile(folder + "ui/a.png"));
    EXPECT_EQ("new file", updtest::readFile(folder + "deep/er/new.txt"));
    EXPECT_EQ("kept", updtest::readFile(folder + "gone.txt"));
    // A download goes to a name ending in .tmp before it is installed, and none of these may
    // remain afterwards.
    EXPECT_FALSE(updtest::exists(folder + "ui/a.png.tmp"));
    EXPECT_FALSE(updtest::exists(folder + "deep/er/new.txt.tmp"));
    EXPECT_EQ(0, gets("same.txt"));
    EXPECT_EQ(1, gets("ui/a.png"));
    // Finals: done count starts at 1 and counts the current file.
    ASSERT_FALSE(listener.loads.empty());
    // The count ends one above the total, here 4 of 3, although only two files were fetched.
    EXPECT_EQ(Load(4, 3, 1.0, 1.0), listener.loads.back());
    EXPECT_TRUE(listener.errors.empty());
    EXPECT_EQ(0, DownloadResources::getInstance()->getRetryCycle());

    // The local manifest on disk, as the next start reads it.
    LoadResVersion::releaseInstance();
    local = LoadResVersion::getInstance();
    EXPECT_EQ("2", local->getVersion("ui/a.png"));
    EXPECT_EQ("1", local->getVersion("deep/er/new.txt"));
    EXPECT_EQ("4", local->getVersion("gone.txt"));
    std::string saved = updtest::readFile(local->manifestPath());
    // Searching again from just past the first match finds a second entry for the same source.
    // Going from version 1 to 2 must replace the entry, not add another.
    size_t first = saved.find("src=\"ui/a.png\"");
    ASSERT_NE(std::string::npos, first);
    EXPECT_EQ(std::string::npos, saved.find("src=\"ui/a.png\"", first + 1)) << saved;
}

// An error page is never installed; the file is tried again each retry
// cycle, at most five more times, while installed files are not fetched again.
TEST_F(DownloadResourcesTest, FailingFileIsRetriedAtMostFiveCyclesAndNeverInstalled) {
    served.put("pack/good.txt", "good");
    served.put("pack/bad.txt", "the real file");
    vtest::HttpServer::Fault f;
    // Limited to GET, so the HEAD still gives a size and each try gets as far as a GET that can be
    // counted.
    f.method = "GET";
    f.status = 404;
    f.body = "<html>404 page</html>";
    served.server().setFault("/pack/bad.txt", f);
    remoteManifest("<file src=\"good.txt\" version=\"1\"/><file src=\"bad.txt\" version=\"1\"/>");
    start();
    ASSERT_TRUE(settle());
    // The first try plus one for each retry cycle: 1 + 5 = 6 requests.
    EXPECT_EQ(1 + DownloadResources::kRetryLimit, gets("bad.txt"));
    EXPECT_EQ(1, gets("good.txt"));
    EXPECT_FALSE(updtest::exists(folder + "bad.txt"));
    EXPECT_FALSE(updtest::exists(folder + "bad.txt.tmp"));
    EXPECT_EQ("good", updtest::readFile(folder + "good.txt"));
    // An empty version means that nothing was recorded, so a later update still sees the file as
    // missing.
    EXPECT_EQ("", LoadResVersion::getInstance()->getVersion("bad.txt"));
    EXPECT_EQ(static_cast<size_t>(DownloadResources::kRetryLimit), engine::Log::count("download retry "));
    EXPECT_EQ(DownloadResources::kRetryLimit, DownloadResources::getInstance()->getRetryCycle());
    EXPECT_TRUE(engine::Log::contains("error:updata fail::"));
}

TEST_F(DownloadResourcesTest, FileMissingInTheFirstCycleIsFetchedInTheNext) {
    served.put("pack/one.txt", "one");
    remoteManifest("<file src=\"one.txt\" version=\"1\"/><file src=\"late.txt\" version=\"3\"/>");
    // A progress of -1 is the downloader's report that the HEAD gave no size. Adding the file at
    // that moment makes the first cycle fail and the second succeed.
    listener.hook = [&](double progress) {
        if (progress == -1.0) served.put("pack/late.txt", "late");  // appears before the retry
    };
    start();
    ASSERT_TRUE(settle());
    EXPECT_EQ("late", updtest::readFile(folder + "late.txt"));
    EXPECT_EQ("3", LoadResVersion::getInstance()->getVersion("late.txt"));
    EXPECT_EQ(1, gets("one.txt"));
    // The failed first try ended at its HEAD, so only the retry sent a GET.
    EXPECT_EQ(1, gets("late.txt"));
    EXPECT_EQ(1, DownloadResources::getInstance()->getRetryCycle());
}

// Names from the manifest never reach outside the download folder.
TEST_F(DownloadResourcesTest, UnsafeSourcesAreRefused) {
    // mkdtemp() writes the chosen name over the X characters, so it needs an array that can be
    // changed, not a literal.
    char tmpl[] = "/tmp/vostrel_outside_XXXXXX";
    std::string outside = ::mkdtemp(tmpl);
    updtest::makeDirs(folder);
    // link/evil.txt reads like a plain relative path. Only a look at the real folders shows that
    // this link leads out of the download folder.
    ASSERT_EQ(0, ::symlink(outside.c_str(), (folder + "link").c_str()));
    served.put("pack/ok.txt", "ok");
    std::string escape =
        "<file src=\"../x.txt\" version=\"1\"/><file src=\"" + outside +
        "/abs.txt\" version=\"1\"/><file src=\"a/../../y.txt\" version=\"1\"/>"
        "<file src=\"back\\slash.txt\" version=\"1\"/><file src=\"nul&#0;.txt\" version=\"1\"/>"
        "<file src=\"\" version=\"1\"/><file src=\"link/evil.txt\" version=\"1\"/>"
        "<file src=\"C:/w.txt\" version=\"1\"/><file src=\"ok.txt\" version=\"1\"/>";
    remoteManifest(escape);
    start();
    ASSERT_TRUE(settle());
    EXPECT_EQ("ok", updtest::readFile(folder + "ok.txt"));
    EXPECT_FALSE(updtest::exists(writable + "x.txt"));
    EXPECT_FALSE(updtest::exists(writable + "y.txt"));
    EXPECT_FALSE(updtest::exists(outside + "/abs.txt"));
    EXPECT_FALSE(updtest::exists(outside + "/evil.txt"));
    // Eight of the nine entries are refused, all but ok.txt. The check is for at least eight, so a
    // repeated message does no harm.
    EXPECT_GE(engine::Log::count("DownloadResources::beginUpdata() refused src"), 8u);
    // Only the manifest and the one safe file were asked for.
    for (const auto& r : served.server().requests())
        EXPECT_TRUE(r.path == "/pack/fileversion.xml" || r.path == "/pack/ok.txt") << r.target;
    // Refused entries do not enter the total: one file is left, and the count again ends one above
    // it.
    EXPECT_EQ(Load(2, 1, 1.0, 1.0), listener.loads.back());
    std::string cmd = "rm -rf '" + outside + "'";
    EXPECT_EQ(0, std::system(cmd.c_str()));
}

TEST_F(DownloadResourcesTest, SafeSourceTable) {
    // The rule goes by whole path parts: ".." is refused as a part but allowed within a name, as
    // in "a..b.png" and "..a". A "." part and an empty part, as in "a//b" or "dir/", are refused
    // too.
    const std::pair<const char*, bool> cases[] = {
        {"a.png", true}, {"ui/a.png", true}, {"a..b.png", true}, {"..a", true},   {"", false},
        {"..", false},   {"../a", false},    {"a/../b", false},  {"a/..", false}, {"/etc/x", false},
        {"a\\b", false}, {"C:/x", false},    {"a//b", false},    {"./a", false},  {"dir/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, DownloadResources::isSafeSrc(c.first)) << c.first;
    // The length of 3 is needed: built from the literal alone, the string would end at the null
    // and test the harmless "a".
    EXPECT_FALSE(DownloadResources::isSafeSrc(std::string("a\0b", 3)));
}

TEST_F(DownloadResourcesTest, ManifestFailureReportsError1) {
    struct Case {
        const char* name;
        const char* body;  // null: not on the server
    };
    const Case cases[] = {{"missing", nullptr},
                          {"malformed", "<files><file src=\"a\" version=\"1\"/><broken"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new updater and empty lists, so its single error cannot come
        // from the case before.
        DownloadResources::releaseInstance();
        listener.errors.clear();
        listener.loads.clear();
        engine::Log::clear();
        std::remove((served.root() + "/pack/fileversion.xml").c_str());
        if (c.body) served.put("pack/fileversion.xml", c.body);
        start();
        ASSERT_TRUE(settle());
        EXPECT_EQ(std::vector<int>{1}, listener.errors);
        EXPECT_TRUE(listener.loads.empty());
        EXPECT_TRUE(engine::Log::has("file config fail!"));
        // The malformed manifest lists "a" before it breaks off, yet nothing is fetched: entries
        // read before the error must not be used.
        EXPECT_EQ(0, gets("a"));
    }
}

TEST_F(DownloadResourcesTest, TooLittleSpaceReportsError0AndFetchesNothing) {
    engine::HostDouble::get().setRemainSpace(119);
    remoteManifest("<file src=\"a\" version=\"1\"/>");
    DownloadResources* d = start();
    // Checked before any frame has run, so the error has to be reported from within run().
    EXPECT_EQ(std::vector<int>{0}, listener.errors);
    EXPECT_FALSE(d->isEnoughSpace());
    EXPECT_EQ(119.0, d->getFreeSpace());
    // Gives a request that was wrongly queued time to reach the server.
    engine::Stage::get().stepFrames(3);
    EXPECT_TRUE(served.server().requests().empty());
}

TEST_F(DownloadResourcesTest, SecondUpdateComparesAgainstTheNewManifest) {
    served.put("pack/x.txt", "x");
    served.put("pack/y.txt", "y");
    remoteManifest("<file src=\"x.txt\" version=\"1\"/>");
    start();
    ASSERT_TRUE(settle());
    remoteManifest("<file src=\"y.txt\" version=\"1\"/>");
    // settle() takes any recorded report as a sign of progress, so those of the first run must go
    // before the second starts.
    listener.loads.clear();
    DownloadResources::getInstance()->run();
    ASSERT_TRUE(settle());
    // The second manifest no longer lists x.txt. A count of 1 shows that the entries of the first
    // run were dropped, not added to.
    EXPECT_EQ(1, DownloadResources::getInstance()->getFileCount());
    EXPECT_EQ(Load(2, 1, 1.0, 1.0), listener.loads.back());
    EXPECT_EQ("y", updtest::readFile(folder + "y.txt"));
}

TEST_F(DownloadResourcesTest, ReleaseDuringADownloadIsSafe) {
    served.put("pack/big.bin", updtest::patternBody(60000));
    served.put("pack/small.txt", "small");
    vtest::HttpServer::Fault f;
    f.method = "GET";
    // 60 blocks 100 ms apart take about 6 s, so the release below falls inside the transfer of
    // big.bin, with small.txt still to come.
    f.blocks = 60;
    f.blockDelayMs = 100;
    served.server().setFault("/pack/big.bin", f);
    remoteManifest("<file src=\"big.bin\" version=\"1\"/><file src=\"small.txt\" version=\"1\"/>");
    start();
    ASSERT_TRUE(updtest::stepUntil([&] { return !listener.loads.empty(); }));
    DownloadResources::releaseInstance();
    size_t seen = listener.loads.size();
    engine::Stage::get().stepFrames(5);
    EXPECT_EQ(seen, listener.loads.size());
    EXPECT_FALSE(updtest::exists(folder + "big.bin"));
    EXPECT_FALSE(updtest::exists(folder + "big.bin.tmp"));
    // The version may be recorded only once the file is installed; recorded earlier, it would make
    // the next update skip a file that is not there.
    EXPECT_EQ("", LoadResVersion::getInstance()->getVersion("big.bin"));
}

// A listener may drop the updater from a report.
TEST_F(DownloadResourcesTest, ListenerMayReleaseTheUpdater) {
    served.put("pack/a.txt", "a");
    served.put("pack/b.txt", "b");
    remoteManifest("<file src=\"a.txt\" version=\"1\"/><file src=\"b.txt\" version=\"1\"/>");
    listener.hook = [&](double progress) {
        if (progress == 1.0) DownloadResources::releaseInstance();
    };
    start();
    // Waits on the listener alone, since settle() would call getInstance() and bring back the
    // updater that the hook has just released.
    ASSERT_TRUE(updtest::stepUntil(
        [&] { return !listener.loads.empty() && std::get<2>(listener.loads.back()) == 1.0; }));
    engine::Stage::get().stepFrames(5);
    EXPECT_EQ(1.0, std::get<2>(listener.loads.back()));
    size_t finals = 0;
    // Each comparison adds 1 or 0, so this counts the finished files. A second one would mean that
    // the update went on to b.txt after the release.
    for (const Load& l : listener.loads) finals += std::get<2>(l) == 1.0;
    EXPECT_EQ(1u, finals);
}

}  // namespace
