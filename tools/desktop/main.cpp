// vostrel2: the desktop host of the client. It stands in for the phone: calls
// the renderer entry (which runs the real start-up: logo scene, loading and
// login steps), serves the configuration document on a loopback HTTP server
// naming the login server (the one given, or a scripted login and game
// server it starts itself on loopback), answers the guest sign-in request as
// the phone's host would (through the same native handler), keeps the
// password key in its key-store double, runs the frame loop, prints each
// stage and the records received, and exits 0 once login has finished and
// the home view is shown (after printing the HUD's visible texts), or 1 with
// a clear message when loading fails or times out. Its files come from the
// resource root the build assembles (<build>/res/), found through the
// start-up's own search paths.
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AppDelegate.h"
#include "DrawRenderer.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "NetCenter/ApplicationHelper.h"
#include "UI/Dialog/Mall/SIncreaseQuantityData.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SMallUI.h"
#include "UI/Dialog/Mall/STradingUI.h"
#include "UI/Dialog/Mall/STradingUIBlackMarketPage.h"
#include "UI/Dialog/Mall/STradingUIRandomMall.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "HttpServer.h"
#include "LoginScript.h"
#include "MainViewCtrl.h"
#include "NetCenter/CCNetwork.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/InvokeHelper.h"
#include "RendererEntry.h"
#include "ScreenTour.h"
#include "TourRunner.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"
#include "engine/Prefs.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ObjectDict.h"
#include "engine/Stage.h"
#include "engine/TextMetrics.h"
#include "engine/TextValue.h"
#include "engine/TextureStore.h"

namespace {

const char kUsage[] =
    "usage: vostrel2 [--server ADDRESS:PORT] [--account ID] [--key KEY] [--timeout SECONDS] [--language N]\n"
    "                [--idle SECONDS] [--alliance ID] [--tour DIR] [--verbose]\n"
    "  --server   login server (numeric IPv4) named by the configuration; default: a local scripted\n"
    "             server on 127.0.0.1\n"
    "  --account  account id the guest sign-in answers with (default 10001)\n"
    "  --key      session key of that sign-in (default: $VOSTREL_SESSION_KEY, else a fresh random key)\n"
    "  --timeout  seconds to wait for loading to finish (default 20)\n"
    "  --language the language the phone reports: 0 English (default), 1 Chinese\n"
    "  --idle     seconds to stay on the home view afterwards, printing the connection thread's CPU\n"
    "  --alliance the local game server makes the player the leader of alliance ID\n"
    "  --tour     log in as a returning player whose tutorial is done, leader of an alliance; open every\n"
    "             screen in a 960 x 640 window and draw each to DIR/<screen>.png, with DIR/index.html\n"
    "             and a summary; exit 1 naming the screens that did not open\n"
    "  --verbose  echo the client's log to standard error\n";

// The CPU time of the whole process so far, in ms.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Prints the stages and the records of the login as they are posted.
class Reporter : public engine::Object {
public:
    void observe(int id) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Reporter::onMessage), std::to_string(id));
    }
    void onMessage(engine::Object* object) {
        SMessage* msg = static_cast<SMessage*>(object);
        const int id = msg->GetMsgIDInt();
        ++m_counts[id];
        if (id == 2644) {
            std::printf("stage: sign-in or stop screen (2644)\n");
        } else if (id == 2647) {
            std::printf("stage: game start (2647)\n");
        } else if (id == 2659) {
            std::printf("stage: login finished (2659)\n");
            ++finished;
        } else {
            std::printf("record %d (%d bytes)%s\n", id, msg->GetMsgLength(), describe(id));
        }
        std::fflush(stdout);
    }
    int finished = 0;
    // Posts of the id so far.
    int count(int id) const {
        const auto it = m_counts.find(id);
        return it == m_counts.end() ? 0 : it->second;
    }

private:
    std::map<int, int> m_counts;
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

std::string randomHex(int digits) {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    static const char hex[] = "0123456789abcdef";
    std::string key;
    for (int i = 0; i < digits; ++i) key += hex[gen() % 16];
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

const char* stepName(int step) {
    switch (step) {
        case 0:
            return "loading screen, textures";
        case 1:
            return "sprite frames";
        case 2:
            return "server configuration";
        case 22:
            return "announcements";
        case 3:
            return "sign-in";
        case 4:
            return "connecting to the login server";
        case 5:
            return "login-time records arrived";
        case 6:
            return "loading screen finished";
        default:
            return "";
    }
}


// Frames until `done` holds, at most ten seconds of wall time.
void settleUntil(engine::Stage& stage, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        stage.step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The texts of the HUD's labels, in tree order; those under a hidden part
// (the main panel while the tutorial runs) are marked.
// The mall on its top-up page, as the HUD's credits button opens it: the
// catalogue, the top-up rows of the served products and the shop list the
// game server answered.
void printMall(engine::Stage& stage) {
    SIncreaseQuantityUI::show(0);
    auto* mall = dynamic_cast<SMallUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    if (mall == nullptr) {
        std::printf("mall: did not open\n");
        return;
    }
    auto settle = [&](const std::function<bool()>& done) { settleUntil(stage, done); };
    settle([&] { return ApplicationHelper::getInstance()->isProductsRetrieved() && mall->getShopList().count > 0; });
    // Products that came after the first listing: list the page again.
    mall->setPageIndex(1);
    mall->setPageIndex(0);
    settle([&] { return !mall->isLoading(); });
    std::printf("mall: catalogue built %d time(s), %d top-up rows, shop list of %d goods\n",
                SIncreaseQuantityData::getSingleton()->getRebuildCount(), mall->getTopUpList()->count(),
                static_cast<int>(mall->getShopList().count));
    MainUICtrl::shareMainUICtrl()->hideDialog();
}

// The trading dialog: the random shop's rows, then one black-market trade
// of a tenth of the money for metal, answered by the game server with the
// new resources (1214). A player with less than 10 money trades nothing (a
// game server that outlives a login keeps what the last one spent).
void printTrading(engine::Stage& stage, const Reporter& reporter) {
    MainUICtrl::shareMainUICtrl()->showDialog(STradingUI::kDialogType);
    auto* trading = dynamic_cast<STradingUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    if (trading == nullptr || trading->getRandomMall() == nullptr || trading->getBlackMarket() == nullptr) {
        std::printf("trading: did not open\n");
        return;
    }
    auto settle = [&](const std::function<bool()>& done) { settleUntil(stage, done); };
    STradingUIRandomMall* shop = trading->getRandomMall();
    settle([&] { return shop->getList() != nullptr && shop->getList()->count() > 0; });
    STradingUIBlackMarketPage* market = trading->getBlackMarket();
    trading->getBlackMarket()->setVisible(true);
    shop->setVisible(false);
    settle([&] { return market->isObserving(); });
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int metal = hub->getPlayerResourceInfo()->metal;
    const int money = hub->getPlayerResourceInfo()->gold;
    const int rows = shop->getList() ? shop->getList()->count() : 0;
    if (money < 10) {
        std::printf("trading: %d random-shop rows, rate %.1f, no trade with %d money\n", rows,
                    static_cast<double>(market->getRate()), money);
    } else {
        const int answers = reporter.count(1214);
        market->onBuyLayerButtonClick(market->FindControl("5/1"), nullptr);
        settle([&] { return reporter.count(1214) > answers; });
        std::printf("trading: %d random-shop rows, rate %.1f, metal %d -> %d%s\n", rows,
                    static_cast<double>(market->getRate()), metal,
                    static_cast<int>(hub->getPlayerResourceInfo()->metal),
                    reporter.count(1214) > answers ? "" : " (no answer)");
    }
    MainUICtrl::shareMainUICtrl()->hideDialog();
}

void printHudTexts(engine::Stage& stage) {
    // Layouts load at their first visible draw: a few frames first.
    for (int i = 0; i < 10; ++i) stage.step(1.0f / 60.0f);
    if (!MainUICtrl::hasInstance()) return;
    struct Item {
        const engine::Node* node;
        bool shown;
    };
    std::vector<Item> stack{{MainUICtrl::shareMainUICtrl(), true}};
    while (!stack.empty()) {
        const Item item = stack.back();
        stack.pop_back();
        const engine::Node* n = item.node;
        const bool shown = item.shown && n->isVisible();
        const std::string* text = nullptr;
        if (auto* ttf = dynamic_cast<const engine::LabelTTF*>(n)) text = &ttf->getString();
        if (auto* bm = dynamic_cast<const engine::LabelBMFont*>(n)) text = &bm->getString();
        if (auto* map = dynamic_cast<const engine::LabelAtlas*>(n)) text = &map->getString();
        if (text != nullptr && !text->empty() && n->isVisible())
            std::printf("hud text%s: %s\n", shown ? "" : " (hidden now)", text->c_str());
        const std::vector<engine::Node*>& children = n->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, shown});
    }
}

// Every screen drawn to the folder; 0 when each opened and was written.
int runTour(engine::Stage& stage, const std::string& dir) {
    // Layouts load at their first visible draw: the home view settles first.
    for (int i = 0; i < 10; ++i) stage.step(1.0f / 60.0f);
    const auto start = std::chrono::steady_clock::now();
    ScreenTour tour;
    // A moment after each frame for the game server's answers.
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    TourRunner runner(tour);
    const TourRunner::Result result = runner.run(dir);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    TourRunner::printSummary(result, stdout);
    std::printf("tour: %zu screens in %.1f s, pictures and index.html in %s\n", result.screens.size(), seconds,
                dir.c_str());
    std::fflush(stdout);
    return result.ok() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string server;
    std::string account = "10001";
    std::string key;
    double timeout = 20.0;
    long long alliance = -1;
    int language = 0;
    double idle = 0.0;
    bool verbose = false;
    std::string tourDir;
    std::string tourWritable;  // the tour's own user-defaults folder, removed at exit
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--server" && hasValue) {
            server = argv[++i];
        } else if (arg == "--account" && hasValue) {
            account = argv[++i];
        } else if (arg == "--key" && hasValue) {
            key = argv[++i];
        } else if (arg == "--timeout" && hasValue) {
            timeout = std::atof(argv[++i]);
        } else if (arg == "--language" && hasValue) {
            language = std::atoi(argv[++i]);
        } else if (arg == "--idle" && hasValue) {
            idle = std::atof(argv[++i]);
        } else if (arg == "--alliance" && hasValue) {
            alliance = std::atoll(argv[++i]);
        } else if (arg == "--tour" && hasValue) {
            tourDir = argv[++i];
        } else if (arg == "--verbose") {
            verbose = true;
        } else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    if (InvokeHelper::parseAccountId(account) == 0) {
        std::fprintf(stderr, "vostrel2: --account needs a decimal account id, not \"%s\"\n", account.c_str());
        return 2;
    }
    if (key.empty()) {
        const char* env = std::getenv("VOSTREL_SESSION_KEY");
        key = env != nullptr && env[0] != '\0' ? env : randomHex(32);
    }
    if (timeout <= 0) timeout = 20.0;
    if (!tourDir.empty()) {
        std::string error;
        if (!TourRunner::prepareFolder(tourDir, &error)) {
            std::fprintf(stderr, "vostrel2: --tour: %s\n", error.c_str());
            return 1;
        }
        // The played account's phone: a user-defaults store of its own, fresh
        // each tour, so the user's stored sign-in and saves are not touched.
        std::error_code ec;
        const std::filesystem::path own =
            std::filesystem::temp_directory_path(ec) / ("vostrel2-tour-" + std::to_string(::getpid()));
        std::filesystem::remove_all(own, ec);
        engine::Files::get().setWritablePath(own.string());
        tourWritable = own.string();
    }

    // The login server: the one given, or our own scripted pair on loopback.
    devserver::LoginScript script;
    std::string address = "127.0.0.1";
    unsigned short port = 0;
    if (server.empty()) {
        // The tour plays a returning player in an alliance; a plain run is a
        // new player, whom the tutorial meets.
        devserver::LoginScript::Options options;
        if (!tourDir.empty()) options = devserver::LoginScript::playedAccount();
        if (alliance > 0) options.allianceId = alliance;
        options.crystalBag = true;
        options.gemBag = true;
        if (!script.start(options)) {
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

    // The HTTP services on loopback: the configuration naming that login
    // server, the announcements, two products.
    vtest::HttpServer http(engine::Files::get().writablePath());
    if (!http.start()) {
        std::fprintf(stderr, "vostrel2: cannot start the local HTTP server on 127.0.0.1\n");
        return 1;
    }
    const std::string config =
        "{\"isCommentStar\":\"0\",\"Update\":{\"isMaintain\":\"0\",\"Message\":\"\"},"
        "\"loginServer\":[{\"host\":\"" +
        address + ":" + std::to_string(port) + "\"}]}";
    http.setFault("/appconf/0/server_config", vtest::HttpServer::answer(config));
    // The announcements the activities dialog's events page lists.
    http.setFault("/api/event_notice.php", vtest::HttpServer::answer(devserver::LoginScript::announcementsJson()));
    // Two top-up products for the mall's first page.
    http.setFault("/api/get_game_card.php", vtest::HttpServer::answer(devserver::LoginScript::productsJson()));
    ApplicationInfo* info = ApplicationInfo::getInstance();
    for (int s = 0; s < ApplicationInfo::kServiceCount; ++s) {
        ApplicationInfo::ServiceAddress a;
        a.host = "127.0.0.1";
        a.port = http.port();
        info->setServiceAddress(static_cast<ApplicationInfo::Service>(s), a);
    }
    std::printf("configuration on http://127.0.0.1:%d/appconf/0/server_config names %s:%u\n", http.port(),
                address.c_str(), port);

    engine::Log::setEcho(verbose);
    engine::Clock::useReal();
    engine::Clock::setAdvancedBySteps(false);
    // The phone host's key store: the key of the stored password.
    engine::HostDouble& host = engine::HostDouble::get();
    host.setQuery("getPasswordKey", randomHex(64));
    host.setLanguage(language);
    // The phone's Facebook sign-in, answered with its account as the guest
    // sign-in is. The tour's played account signs in through Facebook, and
    // its host lists the player's Facebook friends who do not play yet.
    const std::string facebookName = tourDir.empty() ? std::string() : devserver::LoginScript::kPlayerName;
    host.setAnswer("RequestFacebookLogin", [account, key, facebookName](const engine::HostDouble::Call&) {
        std::printf("stage: Facebook sign-in answered for account %s\n", account.c_str());
        InvokeHelper::invokeFacebookLoginSuccess(account, facebookName, key);
    });
    if (!tourDir.empty()) {
        engine::Prefs::get().setInt("LoginType", 1);
        host.setAnswer("getFaceBookFriends", [](const engine::HostDouble::Call&) {
            std::vector<std::string> ids, names;
            for (const auto& f : devserver::LoginScript::facebookFriendsNotInGame()) {
                ids.push_back(f.first);
                names.push_back(f.second);
            }
            InvokeHelper::invokeSetFaceBookFriendsNotInGame(names, ids);
        });
    }

    Reporter* reporter = new Reporter();
    for (int id : {2644, 2647, 2659, 1915, 504, 505, 1007, 1065, 1214, 1203, 1382, 1436, 1514, 1319})
        reporter->observe(id);

    engine::Stage& stage = engine::Stage::get();
    engine::Files::get().setResourceRoot(VOSTREL_RESOURCE_ROOT);
    TourRunner::registerImageSizes(language);
    // The tour draws the 960 x 640 design window.
    if (tourDir.empty()) {
        nativeInit(1136, 640);
    } else {
        nativeInit(960, 640);
        // Labels are laid out in the face the pictures draw them in.
        engine::TextMetrics::setDefaultFontRule(DrawRenderer::faceAdvances(), 1.f);
    }
    std::printf("stage: logo scene\n");
    std::fflush(stdout);

    int rc = 1;
    int lastStep = -1;
    size_t guestAsked = 0;
    bool homeShown = false;
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(static_cast<long long>(timeout * 1000));
    for (;;) {
        stage.step(1.0f / 60.0f);
        if (view->getLoadingStep() != lastStep) {
            lastStep = view->getLoadingStep();
            std::printf("stage: loading step %d: %s\n", lastStep, stepName(lastStep));
            std::fflush(stdout);
        }
        // The phone host answers the guest sign-in with its account.
        const size_t asked = host.callCount("RequestGuestLogin");
        if (asked > guestAsked) {
            guestAsked = asked;
            std::printf("stage: guest sign-in answered for account %s\n", account.c_str());
            InvokeHelper::invokeGuestLoginSuccess(account, key);
        }
        if (reporter->finished > 0 && view->getCurrentView() == 0 && HomeCtrl::hasInstance() &&
            HomeCtrl::sharedHomeCtrl()->getParent() == view) {
            homeShown = true;
            const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count();
            PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
            std::printf("stage: home view shown\n");
            std::printf("loading finished in %lld ms: player %s, guid %llu\n", ms, hub->getRegetstName(),
                        static_cast<unsigned long long>(hub->getGuid()));
            if (!tourDir.empty()) {
                rc = runTour(stage, tourDir);
                break;
            }
            printHudTexts(stage);
            printMall(stage);
            printTrading(stage, *reporter);
            const double netMs = static_cast<double>(NetCtrl::shareNetCtrl()->getConnectThreadCpuNs()) / 1e6;
            if (server.empty()) {
                const double serverMs = static_cast<double>(script.cpuNs()) / 1e6;
                std::printf(
                    "login CPU: connection thread %.1f ms, local servers %.1f ms (%.2fx, goal 2x), "
                    "whole process %.1f ms\n",
                    netMs, serverMs, serverMs > 0 ? netMs / serverMs : 0.0, processCpuMs());
            } else {
                std::printf("login CPU: connection thread %.1f ms, whole process %.1f ms\n", netMs,
                            processCpuMs());
            }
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
        if (stage.hasEnded()) {
            std::fprintf(stderr, "vostrel2: the client ended before loading finished\n");
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr,
                         "vostrel2: loading did not finish within %.0f s (login server %s:%u, step %d)\n",
                         timeout, address.c_str(), port, view->getLoadingStep());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (homeShown && idle > 0) {
        // The idle home view: frames go on, nothing is asked of the server.
        NetCtrl* net = NetCtrl::shareNetCtrl();
        const int64_t before = net->getConnectThreadCpuNs();
        const auto idleEnd =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(idle * 1000));
        while (std::chrono::steady_clock::now() < idleEnd && !stage.hasEnded()) {
            stage.step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        const double usedMs = static_cast<double>(net->getConnectThreadCpuNs() - before) / 1e6;
        std::printf("idle home view: connection thread used %.1f ms of CPU in %.0f s (%.2f %% of a core)\n",
                    usedMs, idle, usedMs / (idle * 10.0));
    }
    std::fflush(stdout);

    // Let the connection thread and the HTTP workers leave before anything
    // they read goes.
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->closeNetworkThread();
    for (int i = 0; i < 300 && (net->isConnectThreadRunning() || CCNetwork::requestsRunning() > 0); ++i) {
        stage.step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    engine::Notifier::get().removeAllObservers(reporter);
    reporter->release();
    // The application object last: its destructor releases the singletons.
    delete AppDelegate::getInstance();
    SConnectRetryBox::resetForTest();
    stage.end();
    stage.step(0);
    http.stop();
    script.stop();
    if (!tourWritable.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tourWritable, ec);
    }
    return rc;
}
