// The client's start-up (BM_StartUp): its launch to the home view in a
// child process of its own, the scripted servers staying in this one; its
// CPU on all its threads beside a bare read and TinyXML parse of the files
// it loaded.
//
// The first open of every dialog type the factory builds, as the process's
// first open of that type (BM_DialogFirstOpen): the client logged in and on
// its home view, then for each type a child process (a copy of that client
// that has opened no dialog) times the HUD's showDialog and the first frame
// on the thread's CPU clock, then a bare TinyXML parse of the layout files
// that open parsed (the documents the loader holds after it). Five rounds;
// per type the medians of both (and of the first frame alone, with its draw
// records) and their ratio, then the median ratio over the types and the
// worst. Counters: x_parse_median, x_parse_worst, worst_ms.
//
// The screen tour as the desktop host runs it (BM_Tour, after the two
// above): every screen of the catalogue opened, drawn to a PNG and closed,
// beside the same tour with the screens opened and closed alone (no
// drawing). Prints the time of each screen in both and the whole tour;
// counters: tour_s (the whole tour with pictures), open_s (opened alone) and
// x_open (their ratio).
//
// A frame of the home view and of the battle map replaying the packaged
// tutorial battle, each on the main thread's CPU clock beside the bare loop
// over as many structs as the frame drew (bench/support/BareFrame.h),
// alternating; counters: us_per_frame, bare_us_per_frame, records (a
// frame's draws) and x_bare.
#include <benchmark/benchmark.h>
#include <time.h>
#include <tinyxml.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>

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
#include "SourceCtrl/FileInfo.h"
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
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/TextValue.h"
#include "engine/TextureStore.h"

namespace {

// The client's writable folder, a new one for this program (removed at its
// end): what an earlier run stored (a login, a server list) would otherwise
// change this run's start-up and login.
std::string g_writableFolder;

void removeWritableFolder() {
    if (g_writableFolder.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(g_writableFolder, ec);
}

void useOwnWritableFolder() {
    char name[] = "/tmp/vostrel2-bench-XXXXXX";
    if (!mkdtemp(name)) return;
    g_writableFolder = name;
    engine::Files::get().setWritablePath(g_writableFolder);
    std::atexit(&removeWritableFolder);
}

// The scripted login and game servers and the HTTP services on loopback,
// with the client's service addresses pointed at them (once for the program).
class Servers {
public:
    static Servers& get() {
        static Servers* servers = (useOwnWritableFolder(), new Servers());
        return *servers;
    }
    bool ready() const { return m_ready; }

private:
    Servers() : m_http(engine::Files::get().writablePath()) {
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
        m_ready = true;
    }

    devserver::LoginScript m_script;
    vtest::HttpServer m_http;
    bool m_ready = false;
};

// The client's launch as the desktop host makes it, then frames until the
// HUD stands over the home view (then `more` frames); false after 30 s.
// Frames come every 5 ms, as the desktop host steps them.
bool launchToHomeView(int more, int* framesTaken = nullptr) {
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
    int frames = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        stage.step(1.0f / 60.0f);
        ++frames;
        if (host.callCount("RequestGuestLogin") > guests) {
            guests = host.callCount("RequestGuestLogin");
            InvokeHelper::invokeGuestLoginSuccess("10001", std::string(32, 'b'));
        }
        // Logged in: the HUD is on the root view, over the home view.
        if (MainUICtrl::hasInstance() && MainUICtrl::shareMainUICtrl()->getParent() == view &&
            view->getCurrentView() == 0 && HomeCtrl::hasInstance() &&
            HomeCtrl::sharedHomeCtrl()->getParent() == view) {
            for (int i = 0; i < more; ++i) stage.step(1.0f / 60.0f);
            if (framesTaken) *framesTaken = frames + more;
            return true;
        }
        // The frame pacing of the desktop host's loading loop (about 60 frames
        // a second). No clock is read around it: the CPU of the sleeps alone is
        // measured in a loop of their own (BM_StartUp).
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return false;
}

// The client logged in and on its home view, once for the program.
class LoggedIn {
public:
    static LoggedIn& get() {
        static LoggedIn* client = new LoggedIn();
        return *client;
    }
    bool ready() const { return m_ready; }

private:
    LoggedIn() { m_ready = Servers::get().ready() && launchToHomeView(10); }
    bool m_ready = false;
};

// ---- work in a child process -------------------------------------------------

// A child's memory as the parent's was: of every private mapping, each page
// the parent had in memory is touched once, written when writable (no
// copy-on-write fault for it later) or read (a child maps code and read-only
// data again on its first touch, the parent would not). Pages the parent
// never touched stay untouched, as in a fresh process.
void ownEveryPage() {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    const int parentMap = open(("/proc/" + std::to_string(getppid()) + "/pagemap").c_str(), O_RDONLY);
    if (parentMap < 0) {
        std::fclose(maps);
        return;
    }
    const unsigned long page = static_cast<unsigned long>(sysconf(_SC_PAGESIZE));
    char line[512];
    std::vector<uint64_t> present;
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long from = 0, to = 0;
        char perms[8] = {0};
        if (std::sscanf(line, "%lx-%lx %7s", &from, &to, perms) != 3) continue;
        if (perms[0] != 'r' || perms[3] != 'p') continue;
        if (std::strstr(line, "[vvar]") || std::strstr(line, "[vsyscall]") || std::strstr(line, "[vdso]")) continue;
        const size_t pages = (to - from) / page;
        present.assign(pages, 0);
        const ssize_t got = pread(parentMap, present.data(), pages * 8, static_cast<off_t>(from / page * 8));
        for (size_t i = 0; got > 0 && i < static_cast<size_t>(got) / 8; ++i) {
            if (!(present[i] >> 63)) continue;
            if (perms[1] == 'w') {
                volatile char* p = reinterpret_cast<volatile char*>(from + i * page);
                *p = *p;
            } else {
                volatile const char* p = reinterpret_cast<volatile const char*>(from + i * page);
                benchmark::DoNotOptimize(*p);
            }
        }
    }
    close(parentMap);
    std::fclose(maps);
}

// Runs `work` in a child process (a copy of this one holding only the calling
// thread; the servers' threads stay here and go on answering) and gives the
// bytes it wrote to the pipe; false when it failed or took over 60 s.
bool inChild(const std::function<void(int fd)>& work, std::string& out) {
    out.clear();
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        work(fds[1]);
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool done = false;
    char buf[65536];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) {
            done = n == 0;
            break;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (!done) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return done && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void writeAll(int fd, const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0) return;
        at += static_cast<size_t>(n);
    }
}

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool isXml(const std::string& name) {
    auto ends = [&name](const char* tail) {
        const size_t n = std::strlen(tail);
        return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
    };
    return ends(".xml") || ends(".plist") || ends(".tmx");
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// ---- the start-up ------------------------------------------------------------

// The client's launch to the home view in a child process of its own
// (the servers stay in this one), its CPU on every thread of it, beside the
// bare work on the files it loaded: each disk file read whole and each XML
// document among them, and each pack entry it looked up, parsed by TinyXML
// (the pack's entries taken out of the pack untimed). Alternating, eleven
// rounds; medians. Counters: cpu_ms (the client's), bare_ms and x_bare.
void BM_StartUp(benchmark::State& state) {
    if (!Servers::get().ready()) {
        state.SkipWithError("the servers did not start");
        return;
    }
    if (MainViewCtrl::hasInstance()) {
        state.SkipWithError("a client already runs in this process: run this benchmark first or alone");
        return;
    }
    const int kRounds = 11;  // the bare reference moves with the load: a median of many
    std::vector<double> client, mainThread, bareRuns, pacingRuns, emptyRuns;
    std::vector<std::string> disk, pack;
    int frames = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            std::string out;
            const bool ok = inChild(
                [round](int fd) {
                    ownEveryPage();  // no copy of the servers' pages on the client's time
                    // An empty writable folder: each round launches as the first did,
                    // with nothing stored by the round before.
                    if (!g_writableFolder.empty())
                        engine::Files::get().setWritablePath(g_writableFolder + "/start-up-" + std::to_string(round));
                    std::vector<std::string> reads, lookups;
                    engine::Files::get().setReadLog(&reads);
                    SourceCtrl::setLookupLog(&lookups);
                    const double p0 = processSeconds(), t0 = benchsupport::threadSeconds();
                    int n = 0;
                    const bool home = launchToHomeView(0, &n);
                    const double p1 = processSeconds(), t1 = benchsupport::threadSeconds();
                    engine::Files::get().setReadLog(nullptr);
                    SourceCtrl::setLookupLog(nullptr);
                    if (!home) return;
                    std::string text = std::to_string(p1 - p0) + "\n" + std::to_string(t1 - t0) + "\n" +
                                       std::to_string(n) + "\n";
                    for (const std::string& r : reads) text += "D " + r + "\n";
                    for (const std::string& l : lookups) text += "P " + l + "\n";
                    writeAll(fd, text);
                },
                out);
            if (!ok || out.empty()) {
                state.SkipWithError("the client in its own process did not reach the home view");
                return;
            }
            std::istringstream lines(out);
            std::string line;
            std::getline(lines, line);
            client.push_back(std::stod(line));
            std::getline(lines, line);
            mainThread.push_back(std::stod(line));
            std::getline(lines, line);
            frames = std::stoi(line);
            disk.clear();
            pack.clear();
            while (std::getline(lines, line)) {
                if (line.size() < 3) continue;
                (line[0] == 'D' ? disk : pack).push_back(line.substr(2));
            }
            // The floor of any launch paced so: as many frames of a scene that
            // holds nothing, in a child of its own, with the same pacing; then
            // as many of the sleeps alone (the host's share of the launch).
            std::string emptyOut;
            const int emptyFrames = frames;
            if (inChild(
                    [emptyFrames](int fd) {
                        ownEveryPage();
                        engine::Stage& stage = engine::Stage::get();
                        stage.runScene(engine::Scene::create());
                        const double p0 = processSeconds();
                        for (int i = 0; i < emptyFrames; ++i) {
                            stage.step(1.0f / 60.0f);
                            std::this_thread::sleep_for(std::chrono::milliseconds(16));
                        }
                        const double p1 = processSeconds();
                        for (int i = 0; i < emptyFrames; ++i)
                            std::this_thread::sleep_for(std::chrono::milliseconds(16));
                        const double p2 = processSeconds();
                        writeAll(fd, std::to_string(p1 - p0) + "\n" + std::to_string(p2 - p1) + "\n");
                    },
                    emptyOut) &&
                !emptyOut.empty()) {
                std::istringstream empty(emptyOut);
                std::getline(empty, line);
                emptyRuns.push_back(std::stod(line));
                if (std::getline(empty, line)) pacingRuns.push_back(std::stod(line));
            }
            // The reference: the disk files read whole (the first "P" line is
            // the pack's path) and the XML among them and the pack's entries parsed.
            std::unordered_map<std::string, FileInfo> entries;
            // Each file once, as loaded first.
            std::vector<std::string> files;
            for (const std::string& d : disk)
                if (std::find(files.begin(), files.end(), d) == files.end()) files.push_back(d);
            if (!pack.empty()) {
                files.push_back(pack.front());
                std::ifstream in(pack.front(), std::ios::binary);
                const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                FileInfo::readPack(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "pack",
                                   [&entries](std::string name, FileInfo file) {
                                       entries[std::move(name)] = std::move(file);
                                   });
            }
            const double start = benchsupport::threadSeconds();
            for (const std::string& path : files) {
                std::FILE* f = std::fopen(path.c_str(), "rb");
                if (!f) continue;
                std::string bytes;
                char buf[65536];
                size_t n = 0;
                while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
                std::fclose(f);
                if (isXml(path)) {
                    TiXmlDocument doc;
                    doc.Parse(bytes.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
                    benchmark::DoNotOptimize(doc.RootElement());
                }
                benchmark::DoNotOptimize(bytes.data());
            }
            std::unordered_map<std::string, bool> parsed;
            for (size_t i = 1; i < pack.size(); ++i) {
                auto it = entries.find(pack[i]);
                if (it == entries.end() || !isXml(pack[i]) || parsed[pack[i]]) continue;
                parsed[pack[i]] = true;
                const std::string text(it->second.data(), it->second.length());
                TiXmlDocument doc;
                doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
                benchmark::DoNotOptimize(doc.RootElement());
            }
            bareRuns.push_back(benchsupport::threadSeconds() - start);
        }
    }
    const double c = median(client), b = median(bareRuns);
    std::printf("start-up to the home view: client %.1f ms of CPU (main thread %.1f ms, %d frames, "
                "as many of the host's sleeps alone %.1f ms), "
                "bare %.1f ms (%zu disk files, %zu pack look-ups): x_bare %.2f; "
                "as many paced frames of an empty scene %.1f ms\n",
                c * 1e3, median(mainThread) * 1e3, frames, median(pacingRuns) * 1e3, b * 1e3, disk.size() + 1,
                pack.empty() ? 0 : pack.size() - 1, b > 0 ? c / b : 0, median(emptyRuns) * 1e3);
    state.counters["cpu_ms"] = c * 1e3;
    state.counters["main_ms"] = median(mainThread) * 1e3;
    state.counters["pacing_ms"] = median(pacingRuns) * 1e3;
    state.counters["empty_frames_ms"] = median(emptyRuns) * 1e3;
    state.counters["bare_ms"] = b * 1e3;
    state.counters["x_bare"] = b > 0 ? c / b : 0;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUp)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Set once a benchmark opens a screen in this process.
bool g_screensOpened = false;

void BM_Tour(benchmark::State& state) {
    LoggedIn& client = LoggedIn::get();
    g_screensOpened = true;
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

int countNodes(const engine::Node* n) {
    int count = 1;
    for (const engine::Node* c : n->getChildren()) count += countNodes(c);
    return count;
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
    if (g_screensOpened) {
        state.SkipWithError("this process has opened screens: run this benchmark before the tour");
        return;
    }
    engine::Stage& stage = engine::Stage::get();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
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
                settle(stage);
                const int type = types[i];
                std::string out;
                const bool ok = inChild(
                    [&](int fd) {
                        ownEveryPage();
                        settle(stage);  // the home view runs its frames until the tap
                        const std::vector<std::string> before = layouts->cachedDocumentPaths();
                        const double start = benchsupport::threadSeconds();
                        hud->showDialog(static_cast<unsigned>(type));
                        const double shown = benchsupport::threadSeconds();
                        firstFrame(stage);
                        const double end = benchsupport::threadSeconds();
                        if (const char* windows = std::getenv("FIRSTOPEN_WINDOWS")) {
                            // For a profile of the timed part alone (perf record -k mono):
                            // its span on the monotonic clock, ending now.
                            timespec now{};
                            clock_gettime(CLOCK_MONOTONIC, &now);
                            const double at = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
                            if (std::FILE* w = std::fopen(windows, "a")) {
                                std::fprintf(w, "%d %.9f %.9f\n", static_cast<int>(getpid()), at - (end - start), at);
                                std::fclose(w);
                            }
                        }
                        const int drawn = static_cast<int>(engine::DrawRecorder::get().count());
                        const engine::Node* dialog = hud->getCurrentDialog();
                        const int count = dialog ? countNodes(dialog) : 0;
                        // The documents this open parsed: those the loader holds now and did not before.
                        std::vector<std::string> paths;
                        for (const std::string& path : layouts->cachedDocumentPaths())
                            if (std::find(before.begin(), before.end(), path) == before.end()) paths.push_back(path);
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
                        char line[160];
                        std::snprintf(line, sizeof line, "%.9f %.9f %.9f %d %d %d\n", end - start, end - shown,
                                      parse, drawn, count, static_cast<int>(paths.size()));
                        writeAll(fd, line);
                    },
                    out);
                double o = 0, f = 0, b = 0;
                if (!ok || std::sscanf(out.c_str(), "%lf %lf %lf %d %d %d", &o, &f, &b, &draws[i], &nodes[i],
                                       &files[i]) != 6) {
                    state.SkipWithError((std::string("no first open of ") + DialogFactory::className(type)).c_str());
                    return;
                }
                open[i].push_back(o);
                frame[i].push_back(f);
                bare[i].push_back(b);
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
// After the first opens: the tour opens every screen in this process.
BENCHMARK(BM_Tour)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Frames of the screen of the given kind, shown as the tour shows it.
void screenFrames(benchmark::State& state, ScreenTour::Kind kind) {
    LoggedIn& client = LoggedIn::get();
    g_screensOpened = true;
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
