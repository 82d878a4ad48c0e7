// Chat lines as the chat views build them: 40 stored lines of every kind
// (player, own, private and item lines, system lines 1000 to 1014) formatted
// with the client's string file and tables, against copying the same 40
// records' texts, timed in the same run ("ref_ns", "ratio"). And a world
// chat line arriving on the HUD strip's text view (330 x 90, lines 30 apart,
// as "ChatUI.xml" has it) after 1,000 or 10,000 lines (the view keeps its
// last 1,000), formatted, appended, scrolled to the end and drawn in the
// next frame, against the same with 100 to 150 lines held (filled again
// every 50 lines), alternating in one loop ("x_100").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SimpleHtmlParser.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Chat/FTChatMsg.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

struct Clock {
    using time_point = double;  // seconds of the thread's CPU time
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
};

double nsSince(Clock::time_point start) {
    return (Clock::now() - start) * 1e9;
}

std::string sourceRoot() {
    const std::string file = __FILE__;
    return file.substr(0, file.rfind("/bench/"));
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A language pack of the client's Props table and a few commander rows, and
// the client's English string file, in the writable folder.
void installData() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Stage::get();  // marks the main thread
    engine::Files& files = engine::Files::get();
    files.resetForTest();
    const std::string dir = files.writablePath();
    files.setSearchPaths({dir});
    const std::string props = readFile(sourceRoot() + "/assets/xml/base/Props.xml");
    const std::string commander =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Commander>\n<Section ID=\"0\">\n"
        "<Entry ID=\"30\" Type=\"3\" Name=\"Vega\"/>\n<Entry ID=\"31\" Type=\"5\" "
        "Name=\"Orion\"/>\n</Section>\n"
        "<Section ID=\"8\">\n<Entry ID=\"4\" PropsId=\"2003\"/>\n</Section>\n</Commander>\n";
    std::string pack;
    put32(pack, 2);
    for (const auto& f : {std::make_pair(std::string("xml/base/Commander.xml"), commander),
                          std::make_pair(std::string("xml/base/Props.xml"), props)}) {
        put32(pack, static_cast<uint32_t>(f.first.size() + 1));
        pack += f.first + std::string(1, '\0');
        put32(pack, static_cast<uint32_t>(f.second.size()));
        pack += f.second;
    }
    std::ofstream(dir + "PackFile_en.pak", std::ios::binary) << pack;
    std::ofstream(dir + "Localized_en", std::ios::binary)
        << readFile(sourceRoot() + "/assets/xml_en/Localized_en");
    LocalizedStrings::resetForTest();
    SourceCtrl::shareSourceCtrl();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setGuid(5005);
    engine::Log::clear();
}

MSG_CHAT_MESSAGE record(int channel, int kind, int id, int64_t sender, const char* name, const char* text,
                        int64_t at28 = 0, int64_t at4 = 0) {
    MSG_CHAT_MESSAGE m;
    m.channel = static_cast<int16_t>(channel);
    m.linkKind = static_cast<int16_t>(kind);
    m.linkId = id;
    m.senderGuid = sender;
    m.receiverGuid = at28;
    m.senderQelId = at4;
    std::strncpy(m.senderName, name, sizeof(m.senderName) - 1);
    std::strncpy(m.text, text, sizeof(m.text) - 1);
    return m;
}

// 40 lines: the chat a channel keeps, every kind in it.
std::vector<MSG_CHAT_MESSAGE> storedLines() {
    const char* talk =
        "meet at the &lt;north&gt; gate, bring the &quot;big&quot; fleet<img src='chat_face1.png'/>ok";
    std::vector<MSG_CHAT_MESSAGE> lines = {
        record(0, 0, -1, 7007, "Bob", talk),
        record(0, 0, -1, 5005, "Me", "on my way"),
        record(3, 0, -1, 7007, "Bob", "psst", 5005),
        record(3, 0, -1, 5005, "Me", "what?", 7007),
        record(0, 1, 1001, 7007, "Bob", "look at this"),
        record(0, 2, 30, 7007, "Bob", "my commander"),
        record(5, 1000, 1001, 7007, "Bob", ""),
        record(5, 1001, -1, 0, "", "845;3"),
        record(5, 1002, -1, 0, "", ""),
        record(5, 1003, 1001, 7007, "Bob", "", 2),
        record(5, 1004, -1, -1, "Stars", "", 3),
        record(0, 1005, 0, 0, "", "Ann"),
        record(2, 1006, 2, 7007, "Bob", "", 9, 50),
        record(2, 1007, 1, 4, "", ""),
        record(2, 1008, 1, 7007, "Bob", "", 0, 1),
        record(0, 1009, 5, 0, "", ""),
        record(5, 1011, 30, 7007, "Bob", "", 0),
        record(5, 1012, 4, 7007, "Bob", "", 3),
        record(5, 1013, 31, 7007, "Bob", "", 1),
        record(2, 1014, -1, 7007, "Bob", ""),
    };
    std::vector<MSG_CHAT_MESSAGE> out;
    while (out.size() < 40) out.insert(out.end(), lines.begin(), lines.end());
    out.resize(40);
    return out;
}

void BM_FormatStoredLines(benchmark::State& state) {
    installData();
    const std::vector<MSG_CHAT_MESSAGE> lines = storedLines();
    std::string out;
    size_t bytes = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (const MSG_CHAT_MESSAGE& m : lines) {
            FTChatMsg_ChatMsgToString(out, m, true, 22);
            bytes += out.size();
            benchmark::DoNotOptimize(out.data());
        }
        engine::Log::clear();
    }
    const double ns = nsSince(start) / static_cast<double>(state.iterations());
    long long runs = 0;
    const Clock::time_point refStart = Clock::now();
    do {
        for (int i = 0; i < 100; ++i)
            for (const MSG_CHAT_MESSAGE& m : lines) {
                out.assign(m.text, strnlen(m.text, sizeof(m.text)));
                benchmark::DoNotOptimize(out.data());
            }
        runs += 100;
    } while (nsSince(refStart) < 2e8);
    const double ref = nsSince(refStart) / static_cast<double>(runs);
    state.counters["bytes_per_set"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
    state.counters["ref_ns"] = ref;
    state.counters["ratio"] = ns / ref;
}
BENCHMARK(BM_FormatStoredLines);

// The strip's text view on a scene, `held` world lines appended.
SimpleHtmlParser* chatStrip(engine::Scene* scene, int held, const MSG_CHAT_MESSAGE& line) {
    SimpleHtmlParser* view = SimpleHtmlParser::create(330, 90, 30);
    view->setPosition(10, 110);
    scene->addChild(view);
    std::string text;
    FTChatMsg_ChatMsgToString(text, line, false, 18);
    for (int i = 0; i < held; ++i) view->appendData(text);
    view->scrollToEnd(false, false);
    return view;
}

void BM_WorldLineArrivesOnTheStrip(benchmark::State& state) {
    installData();
    const MSG_CHAT_MESSAGE line =
        record(0, 0, -1, 7007, "Bob", "meet at the north gate, bring the big fleet and the tankers");
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    engine::Stage::get().runScene(scene);
    SimpleHtmlParser* full = chatStrip(scene, static_cast<int>(state.range(0)), line);
    SimpleHtmlParser* light = chatStrip(scene, 100, line);
    engine::Stage::get().step(1.f / 60.f);
    double measured = 0, base = 0;
    int64_t lines = 0;
    // As ChatUI::appendChatData does it, then the frame that shows it; the
    // other view is hidden meanwhile.
    auto arrive = [&](SimpleHtmlParser* view, SimpleHtmlParser* other, double& total) {
        other->setVisible(false);
        view->setVisible(true);
        const Clock::time_point start = Clock::now();
        std::string text;
        FTChatMsg_ChatMsgToString(text, line, false, 18);
        view->appendData(text);
        view->scrollToEnd(false, false);
        engine::Stage::get().step(1.f / 60.f);
        total += nsSince(start);
    };
    for (auto _ : state) {
        arrive(full, light, measured);
        arrive(light, full, base);
        if (++lines % 50 == 0) {
            state.PauseTiming();
            light->removeFromParentAndCleanup(true);
            light = chatStrip(scene, 100, line);
            state.ResumeTiming();
        }
    }
    state.counters["us_line"] = measured / static_cast<double>(lines) / 1e3;
    state.counters["us_line_100"] = base / static_cast<double>(lines) / 1e3;
    state.counters["x_100"] = base > 0 ? measured / base : 0;
    scene->removeAllChildren(true);
    scene->release();
    engine::ReleasePool::drain();
}
BENCHMARK(BM_WorldLineArrivesOnTheStrip)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
