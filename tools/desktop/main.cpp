// vostrel2: the desktop host of the client. Starts the headless platform,
// points the client at a login server (given on the command line, or a
// scripted login and game server it starts itself on loopback), runs the
// frame loop through the login, prints each stage and the records received,
// and exits when loading has finished: 0, or 1 with a clear message when the
// login fails or times out.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "Common/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "LoginScript.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

const char kUsage[] =
    "usage: vostrel2 [--server ADDRESS:PORT] [--account ID] [--key KEY] [--timeout SECONDS] [--verbose]\n"
    "  --server   login server (numeric IPv4); default: a local scripted server on 127.0.0.1\n"
    "  --account  account id (default 10001)\n"
    "  --key      session key (default: $VOSTREL_SESSION_KEY, else a fresh random key)\n"
    "  --timeout  seconds to wait for loading to finish (default 15)\n"
    "  --verbose  echo the client's log to standard error\n";

// Prints the stages and the records of the login as they are posted.
class Reporter : public engine::Object {
public:
    void observe(int id) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Reporter::onMessage), std::to_string(id));
    }
    void onMessage(engine::Object* object) {
        SMessage* msg = static_cast<SMessage*>(object);
        const int id = msg->GetMsgIDInt();
        if (id == 2644) {
            std::printf("stage: loading step %d\n", MainViewCtrl::shareMainViewCtrl()->getLoadingStep());
        } else {
            std::printf("record %d (%d bytes)%s\n", id, msg->GetMsgLength(), describe(id));
        }
        std::fflush(stdout);
    }

private:
    static const char* describe(int id) {
        switch (id) {
            case 1915:
                return ": login information";
            case 504:
                return ": validated, moving to the game server";
            case 505:
                return ": game-server login reply";
            case 1007:
                return ": role";
            case 1065:
                return ": tasks";
            case 1214:
                return ": resources";
            case 1203:
                return ": buildings";
            case 1382:
                return ": fleets";
            case 1436:
                return ": instance progress";
            case 1514:
                return ": commanders";
            case 1319:
                return ": ship stock";
            default:
                return "";
        }
    }
};

std::string randomKey() {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    static const char hex[] = "0123456789abcdef";
    std::string key;
    for (int i = 0; i < 32; ++i) key += hex[gen() % 16];
    return key;
}

bool parseServer(const std::string& text, std::string& address, unsigned short& port) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    address = text.substr(0, colon);
    char* end = nullptr;
    const long p = std::strtol(text.c_str() + colon + 1, &end, 10);
    if (*end != '\0' || p <= 0 || p > 65535) return false;
    port = static_cast<unsigned short>(p);
    return NetCtrl::isNumericIPv4(address.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string server;
    unsigned long long account = 10001;
    std::string key;
    double timeout = 15.0;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--server" && hasValue) {
            server = argv[++i];
        } else if (arg == "--account" && hasValue) {
            account = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--key" && hasValue) {
            key = argv[++i];
        } else if (arg == "--timeout" && hasValue) {
            timeout = std::atof(argv[++i]);
        } else if (arg == "--verbose") {
            verbose = true;
        } else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    if (key.empty()) {
        const char* env = std::getenv("VOSTREL_SESSION_KEY");
        key = env != nullptr && env[0] != '\0' ? env : randomKey();
    }
    if (timeout <= 0) timeout = 15.0;

    // The login server: the one given, or our own scripted pair on loopback.
    devserver::LoginScript script;
    std::string address = "127.0.0.1";
    unsigned short port = 0;
    if (server.empty()) {
        if (!script.start()) {
            std::fprintf(stderr, "vostrel2: cannot start the local login server on 127.0.0.1\n");
            return 1;
        }
        port = script.loginPort();
        std::printf("local login server on 127.0.0.1:%u, game server on 127.0.0.1:%u\n", script.loginPort(),
                    script.gamePort());
    } else if (!parseServer(server, address, port)) {
        std::fprintf(stderr, "vostrel2: --server needs a numeric IPv4 address and a port, not \"%s\"\n",
                     server.c_str());
        return 2;
    }

    engine::Log::setEcho(verbose);
#ifdef VOSTREL_ASSET_PACKS
    // The language packs the build made from assets/, found as the phone finds its own.
    engine::Files::get().addSearchPath(VOSTREL_ASSET_PACKS);
#endif
    engine::Clock::useReal();
    engine::Clock::setAdvancedBySteps(false);
    engine::Stage& stage = engine::Stage::get();
    stage.setFrameSize(1136, 640);
    stage.setDesignResolution(960, 640);
    engine::Scene* scene = engine::Scene::create();
    stage.runScene(scene);

    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    NetCtrl* net = NetCtrl::shareNetCtrl();
    scene->addChild(view);
    scene->addChild(net);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    hub->initMesageFunc();
    hub->ResetLoadingMsg();

    Reporter* reporter = new Reporter();
    for (int id : {2644, 1915, 504, 505, 1007, 1065, 1214, 1203, 1382, 1436, 1514, 1319})
        reporter->observe(id);

    std::printf("logging in to %s:%u as account %llu\n", address.c_str(), port, account);
    std::fflush(stdout);
    view->setLoginServers({{address, port}});
    // The account service's login result starts the connection (step 4).
    hub->SetPlayerInfo(account, "DesktopPilot", key.c_str());

    int rc = 1;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(static_cast<long long>(timeout * 1000));
    for (;;) {
        stage.step(1.0f / 60.0f);
        if (view->getLoadingStep() == 5) {
            const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count();
            std::printf("loading finished in %lld ms: player %s, guid %llu\n", ms, hub->getRegetstName(),
                        static_cast<unsigned long long>(hub->getGuid()));
            rc = 0;
            break;
        }
        if (SConnectRetryBox::getShowCount() > 0) {
            SConnectRetryBox* box = SConnectRetryBox::getInstance();
            // The retry box: the server is unreachable, the connection was
            // lost, or the server refused the login.
            std::fprintf(stderr,
                         "vostrel2: login to %s:%u failed (unreachable, connection lost or login refused): "
                         "%s: %s\n",
                         address.c_str(), port, box ? box->getTitle().c_str() : "",
                         box ? box->getText().c_str() : "");
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "vostrel2: loading did not finish within %.0f s (login server %s:%u)\n",
                         timeout, address.c_str(), port);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    std::fflush(stdout);

    // Let the connection thread leave before anything it reads goes.
    net->closeNetworkThread();
    for (int i = 0; i < 300 && net->isConnectThreadRunning(); ++i) {
        stage.step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    engine::Notifier::get().removeAllObservers(reporter);
    reporter->release();
    net->removeFromParentAndCleanup(true);
    view->removeFromParentAndCleanup(true);
    // The connection first: its destructor waits for its thread.
    NetCtrl::releaseNetCtrl();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    MainViewCtrl::releaseMainViewCtrl();
    SConnectRetryBox::resetForTest();
    stage.end();
    stage.step(0);
    script.stop();
    return rc;
}
