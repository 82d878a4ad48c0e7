// The screen tour as the desktop host runs it: the real start-up and login
// against the scripted login and game servers on loopback, then every screen
// of the catalogue opened, drawn to a PNG and closed, beside the same tour
// with the screens opened and closed alone (no drawing). Prints the time of
// each screen in both and the whole tour; counters: tour_s (the whole tour
// with pictures), open_s (opened alone) and x_open (their ratio).
//
// And the first open of every dialog type the factory builds, on the same
// logged-in client: the layout cache and the factory's kept dialogs emptied,
// then the HUD's showDialog and the first frame, on the thread's CPU clock,
// beside a bare TinyXML parse of the layout files that open parsed (the
// documents the loader holds after it), alternating type by type. Five
// rounds; per type the medians of both (and of the first frame alone, with
// its draw records) and their ratio, then the median ratio over the types
// and the worst. Counters: x_parse_median, x_parse_worst, worst_ms.
//
// A frame of the home view and of the battle map replaying the packaged
// tutorial battle, each on the main thread's CPU clock beside the bare loop
// over as many structs as the frame drew (bench/support/BareFrame.h),
// alternating; counters: us_per_frame, bare_us_per_frame, records (a
// frame's draws) and x_bare.
#include <benchmark/benchmark.h>
#include <time.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "AppDelegate.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SDialog.h"
#include "HttpServer.h"
#include "LoginScript.h"
#include "MainViewCtrl.h"
#include "NetCenter/CCNetwork.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/InvokeHelper.h"
#include "RendererEntry.h"
#include "ScreenTour.h"
#include "SourceCtrl/SourceCtrl.h"
#include "TourRunner.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "bench/support/BareFrame.h"
#include "engine/Clock.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ObjectDict.h"
#include "engine/Stage.h"
#include "engine/TextValue.h"
#include "engine/TextureStore.h"

namespace {

// The client logged in and on its home view, once for the program.
class LoggedIn {
public:
    static LoggedIn& get() {
        static LoggedIn* client = new LoggedIn();
        return *client;
    }
    bool ready() const { return m_ready; }

private:
    LoggedIn() : m_http(engine::Files::get().writablePath()) {
        engine::Log::setDebugEnabled(false);
        devserver::LoginScript::Options options;
        options.crystalBag = true;
        options.gemBag = true;
        if (!m_script.start(options) || !m_http.start()) return;
        const std::string config =
            "{\"isCommentStar\":\"0\",\"Update\":{\"isMaintain\":\"0\",\"Message\":\"\"},"
            "\"loginServer\":[{\"host\":\"127.0.0.1:" +
            std::to_string(m_script.loginPort()) + "\"}]}";
        m_http.setFault("/appconf/0/server_config", vtest::HttpServer::answer(config));
        m_http.setFault("/api/event_notice.php", vtest::HttpServer::answer("[]"));
        m_http.setFault("/api/get_game_card.php", vtest::HttpServer::answer("[]"));
        ApplicationInfo* info = ApplicationInfo::getInstance();
        for (int s = 0; s < ApplicationInfo::kServiceCount; ++s) {
            ApplicationInfo::ServiceAddress a;
            a.host = "127.0.0.1";
            a.port = m_http.port();
            info->setServiceAddress(static_cast<ApplicationInfo::Service>(s), a);
        }
        engine::Clock::useReal();
        engine::Clock::setAdvancedBySteps(false);
        engine::HostDouble& host = engine::HostDouble::get();
        host.setQuery("getPasswordKey", std::string(64, 'a'));
        host.setLanguage(0);
        engine::Files::get().setResourceRoot(VOSTREL_RESOURCE_ROOT);
        TourRunner::registerImageSizes(0);
        nativeInit(960, 640);
        engine::Stage& stage = engine::Stage::get();
        MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
        size_t guests = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            stage.step(1.0f / 60.0f);
            if (host.callCount("RequestGuestLogin") > guests) {
                guests = host.callCount("RequestGuestLogin");
                InvokeHelper::invokeGuestLoginSuccess("10001", std::string(32, 'b'));
            }
            // Logged in: the HUD is on the root view, over the home view.
            if (MainUICtrl::hasInstance() && MainUICtrl::shareMainUICtrl()->getParent() == view &&
                view->getCurrentView() == 0 && HomeCtrl::hasInstance() &&
                HomeCtrl::sharedHomeCtrl()->getParent() == view) {
                for (int i = 0; i < 10; ++i) stage.step(1.0f / 60.0f);
                m_ready = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    devserver::LoginScript m_script;
    vtest::HttpServer m_http;
    bool m_ready = false;
};

void BM_Tour(benchmark::State& state) {
    LoggedIn& client = LoggedIn::get();
    if (!client.ready()) {
        state.SkipWithError("the client did not reach the home view");
        return;
    }
    const std::string dir = engine::Files::get().writablePath() + "tour-bench";
    ScreenTour tour;
    tour.setFrameHook([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    for (auto _ : state) {
        // The screens opened and closed alone.
        std::vector<double> alone(tour.size());
        const auto openStart = std::chrono::steady_clock::now();
        for (size_t i = 0; i < tour.size(); ++i) {
            const auto t = std::chrono::steady_clock::now();
            tour.open(i);
            tour.close(i);
            alone[i] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        }
        const double openS =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - openStart).count();
        // The tour with its pictures.
        const auto tourStart = std::chrono::steady_clock::now();
        TourRunner runner(tour);
        const TourRunner::Result result = runner.run(dir);
        const double tourS =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - tourStart).count();
        std::printf("%-34s %9s %9s %9s\n", "screen", "alone ms", "tour ms", "draw ms");
        for (size_t i = 0; i < result.screens.size(); ++i) {
            const TourRunner::Screen& s = result.screens[i];
            std::printf("%-34s %9.1f %9.1f %9.1f\n", s.name.c_str(), alone[i],
                        s.openMs + s.drawMs + s.closeMs, s.drawMs);
        }
        std::printf("%zu screens, %d drawn: tour %.1f s, opened alone %.1f s\n", result.screens.size(),
                    result.drawn, tourS, openS);
        state.counters["tour_s"] = tourS;
        state.counters["open_s"] = openS;
        state.counters["x_open"] = openS > 0 ? tourS / openS : 0;
        state.counters["screens"] = static_cast<double>(result.screens.size());
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Tour)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int countNodes(const engine::Node* n) {
    int count = 1;
    for (const engine::Node* c : n->getChildren()) count += countNodes(c);
    return count;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Frames after a close, with a moment for the servers' answers to come in.
void settle(engine::Stage& stage) {
    for (int i = 0; i < 12; ++i) {
        stage.step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

// The dialog's first frame, a function of its own for the profiler.
__attribute__((noinline)) void firstFrame(engine::Stage& stage) {
    stage.step(1.0f / 60.0f);
    benchmark::ClobberMemory();  // no tail call: the frame keeps its own stack entry
}

void BM_DialogFirstOpen(benchmark::State& state) {
    LoggedIn& client = LoggedIn::get();
    if (!client.ready()) {
        state.SkipWithError("the client did not reach the home view");
        return;
    }
    engine::Stage& stage = engine::Stage::get();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    DialogFactory* factory = DialogFactory::shareFactory();
    LayoutManager* layouts = LayoutManager::shareLayoutManager();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    std::vector<int> types;
    for (int type = 0; type < DialogFactory::kTypeCount; ++type)
        if (factory->hasCreator(type)) types.push_back(type);
    const int kRounds = 5;
    std::vector<std::vector<double>> open(types.size()), frame(types.size()), bare(types.size());
    std::vector<int> nodes(types.size()), files(types.size()), draws(types.size());
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            for (size_t i = 0; i < types.size(); ++i) {
                view->showMainView(0);
                settle(stage);
                factory->removeDiaLogCache();
                layouts->Removecache();
                const double start = benchsupport::threadSeconds();
                hud->showDialog(static_cast<unsigned>(types[i]));
                const double shown = benchsupport::threadSeconds();
                firstFrame(stage);
                const double end = benchsupport::threadSeconds();
                open[i].push_back(end - start);
                frame[i].push_back(end - shown);
                draws[i] = static_cast<int>(engine::DrawRecorder::get().count());
                if (const engine::Node* dialog = hud->getCurrentDialog()) nodes[i] = countNodes(dialog);
                const std::vector<std::string> paths = layouts->cachedDocumentPaths();
                files[i] = static_cast<int>(paths.size());
                double parse = 0;
                for (const std::string& path : paths) {
                    unsigned long length = 0;
                    const char* text = source->findPackFile(path.c_str(), &length);
                    if (!text) continue;
                    const double t = benchsupport::threadSeconds();
                    TiXmlDocument doc;
                    doc.Parse(text, nullptr, TIXML_ENCODING_UNKNOWN);
                    benchmark::DoNotOptimize(doc.RootElement());
                    doc.Clear();
                    parse += benchsupport::threadSeconds() - t;
                }
                bare[i].push_back(parse);
                hud->hideDialog();
                hud->ClosePopupDialog();
                settle(stage);
            }
        }
    }
    std::printf("%4s %-34s %5s %6s %6s %9s %9s %9s %8s\n", "type", "dialog", "files", "nodes", "draws",
                "open ms", "frame ms", "parse ms", "x_parse");
    std::vector<double> ratios;
    double worstRatio = 0, worstMs = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        const double o = median(open[i]), b = median(bare[i]);
        const double ratio = b > 0 ? o / b : 0;
        ratios.push_back(ratio);
        worstRatio = std::max(worstRatio, ratio);
        worstMs = std::max(worstMs, o * 1e3);
        std::printf("%4d %-34s %5d %6d %6d %9.3f %9.3f %9.3f %8.1f\n", types[i],
                    DialogFactory::className(types[i]), files[i], nodes[i], draws[i], o * 1e3,
                    median(frame[i]) * 1e3, b * 1e3, ratio);
    }
    const double medianRatio = median(ratios);
    std::printf("%zu types: median x_parse %.1f, worst x_parse %.1f, worst open %.3f ms\n", types.size(),
                medianRatio, worstRatio, worstMs);
    state.counters["x_parse_median"] = medianRatio;
    state.counters["x_parse_worst"] = worstRatio;
    state.counters["worst_ms"] = worstMs;
    state.counters["types"] = static_cast<double>(types.size());
}
BENCHMARK(BM_DialogFirstOpen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Frames of the screen of the given kind, shown as the tour shows it.
void screenFrames(benchmark::State& state, ScreenTour::Kind kind) {
    LoggedIn& client = LoggedIn::get();
    if (!client.ready()) {
        state.SkipWithError("the client did not reach the home view");
        return;
    }
    ScreenTour tour;
    size_t at = 0;
    while (at < tour.size() && tour.entries()[at].kind != kind) ++at;
    if (at == tour.size()) {
        state.SkipWithError("the catalogue has no such screen");
        return;
    }
    const ScreenTour::Opened opened = tour.open(at);
    if (!opened.ok) {
        state.SkipWithError(opened.error.c_str());
        tour.close(at);
        return;
    }
    const double dt = 1.0 / 60;
    engine::Stage& stage = engine::Stage::get();
    engine::DrawRecorder& recorder = engine::DrawRecorder::get();
    benchsupport::BareFrame bare(recorder.count());
    int64_t frames = 0;
    size_t records = 0;
    double ours = 0, ref = 0;
    for (auto _ : state) {
        double t0 = benchsupport::threadSeconds();
        stage.step(dt);
        ours += benchsupport::threadSeconds() - t0;
        const size_t n = recorder.count();
        records += n;
        bare.resize(n);
        t0 = benchsupport::threadSeconds();
        bare.frame(dt);
        benchmark::DoNotOptimize(bare.data());
        benchmark::ClobberMemory();
        ref += benchsupport::threadSeconds() - t0;
        ++frames;
    }
    if (kind == ScreenTour::Kind::Battle && !BattleMap::sharedBattleMap()->isReplay())
        state.SkipWithError("the replay ended before the last frame");
    const double count = static_cast<double>(frames);
    state.counters["us_per_frame"] = ours * 1e6 / count;
    state.counters["bare_us_per_frame"] = ref * 1e6 / count;
    state.counters["records"] = static_cast<double>(records) / count;
    state.counters["x_bare"] = ref > 0 ? ours / ref : 0;
    tour.close(at);
}

void BM_HomeFrame(benchmark::State& state) {
    screenFrames(state, ScreenTour::Kind::Home);
}
BENCHMARK(BM_HomeFrame)->Iterations(600);

// Ten seconds of the tutorial battle, from 2.5 s in.
void BM_BattleFrame(benchmark::State& state) {
    screenFrames(state, ScreenTour::Kind::Battle);
}
BENCHMARK(BM_BattleFrame)->Iterations(600);

}  // namespace
