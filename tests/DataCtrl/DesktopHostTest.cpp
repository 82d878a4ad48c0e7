// The desktop host `vostrel2`, run as a program: with no arguments it logs in
// to its own scripted servers, or to scripted servers of this test's that
// outlive its logins; an unreachable server ends it with an error, and so
// does a tour into a folder that cannot be made.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "LoginScript.h"
#include "engine/Files.h"

namespace {

struct HostRun {
    int status = -1;
    std::string out;
};

// A writable folder of the host's own, removed with it: a run never reads
// or leaves settings in the user's (a stored login server, a sign-in kind).
struct HostFolder {
    std::string path;
    HostFolder() {
        char tmpl[] = "/tmp/vostrel2-host-XXXXXX";
        if (mkdtemp(tmpl) != nullptr) path = tmpl;
    }
    ~HostFolder() {
        if (!path.empty()) std::system(("rm -rf '" + path + "'").c_str());
    }
    HostFolder(const HostFolder&) = delete;
    HostFolder& operator=(const HostFolder&) = delete;
};

HostRun runHost(const std::string& args, const HostFolder& folder = HostFolder()) {
    HostRun r;
    if (folder.path.empty()) return r;
    const std::string cmd = "VOSTREL_WRITABLE_PATH='" + folder.path + "' " + std::string(VOSTREL_TOOLS_DIR) +
                            "/desktop/vostrel2 " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[512];
    while (std::fgets(buf, sizeof(buf), p) != nullptr) r.out += buf;
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

bool hostBuilt() {
    return engine::Files::get().exists(std::string(VOSTREL_TOOLS_DIR) + "/desktop/vostrel2");
}

}  // namespace

TEST(DesktopHost, LogsInToItsOwnServerAndFinishesLoading) {
    if (!hostBuilt()) GTEST_SKIP() << "vostrel2 not built";
    const HostRun r = runHost("--timeout 20");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("record 505"), std::string::npos) << r.out;
    for (const char* id : {"1007", "1065", "1214", "1203", "1382", "1436", "1514", "1319"})
        EXPECT_NE(r.out.find(std::string("record ") + id), std::string::npos) << id;
    // The real start-up: logo, configuration, guest sign-in, then the home view.
    const char* stages[] = {"stage: logo scene", "stage: game start (2647)", "stage: loading step 2",
                            "stage: guest sign-in answered", "stage: login finished (2659)",
                            "stage: home view shown", "loading finished"};
    size_t at = 0;
    for (const char* stage : stages) {
        const size_t found = r.out.find(stage, at);
        EXPECT_NE(found, std::string::npos) << stage << "\n" << r.out;
        if (found != std::string::npos) at = found;
    }
    // The mall: the catalogue built once by the loading, the two served
    // products as top-up rows, the script's shop list.
    EXPECT_NE(r.out.find("mall: catalogue built 1 time(s), 2 top-up rows, shop list of 4 goods"), std::string::npos)
        << r.out;
}

// The servers keep the player's resources between logins: the first login's
// black-market trade spends all the money, so the next has none to trade,
// asks for nothing and waits for no answer.
TEST(DesktopHost, ALoginAfterATradeOnTheSameServersTradesNothing) {
    if (!hostBuilt()) GTEST_SKIP() << "vostrel2 not built";
    devserver::LoginScript script;
    ASSERT_TRUE(script.start());
    const std::string args = "--server 127.0.0.1:" + std::to_string(script.loginPort()) + " --timeout 20";
    const HostFolder folder;  // the second login is the same player's, as on a phone
    const HostRun first = runHost(args, folder);
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("trading: 4 random-shop rows, rate 1.0, metal 8000 -> 8900\n"), std::string::npos)
        << first.out;
    const HostRun second = runHost(args, folder);
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find("trading: 4 random-shop rows, rate 1.0, no trade with 0 money\n"), std::string::npos)
        << second.out;
    const std::vector<int> ids = script.gameIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1089), 1);
    script.stop();
}

TEST(DesktopHost, UnreachableServerEndsWithAClearError) {
    if (!hostBuilt()) GTEST_SKIP() << "vostrel2 not built";
    // Port 1 on loopback: nothing listens there.
    const HostRun r = runHost("--server 127.0.0.1:1 --timeout 10");
    EXPECT_NE(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("vostrel2: login to 127.0.0.1:1 failed"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("loading finished"), std::string::npos) << r.out;
}

TEST(DesktopHost, RefusesANonNumericServer) {
    if (!hostBuilt()) GTEST_SKIP() << "vostrel2 not built";
    const HostRun r = runHost("--server example.invalid:4000");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("numeric IPv4"), std::string::npos) << r.out;
}

TEST(DesktopHost, ATourIntoAFolderThatCannotBeMadeEndsBeforeLogin) {
    if (!hostBuilt()) GTEST_SKIP() << "vostrel2 not built";
    // A file where the folder should be.
    const std::string file = engine::Files::get().writablePath() + "tour-file";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const HostRun r = runHost("--tour " + file + "/shots");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("vostrel2: --tour: cannot make the folder " + file + "/shots"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("stage: logo scene"), std::string::npos) << r.out;
    std::remove(file.c_str());
}
