// A frame of the alliance ranking page (the project's "SCorpsRankPage.xml"
// and "SCorpsRankPageItem.xml") holding 1,000 or 10,000 alliances, still and
// while scrolling over its first rows, against the same frame of the page
// holding 100, timed alternately in the same loop on the thread's CPU clock:
// the counter "x_100" is the ratio. The rows in view have their pages
// answered, as the server answers them; the others stay placeholders.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/ConsortiaRecords.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsRankPage.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string readSource(const std::string& relative) {
    std::string path = __FILE__;
    path = path.substr(0, path.rfind('/')) + "/../" + relative;
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Stage::get();
    engine::Log::setDebugEnabled(false);
    engine::Files& files = engine::Files::get();
    files.resetForTest();
    files.setSearchPaths({files.writablePath()});
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* name : {"SCorpsRankPage.xml", "SCorpsRankPageItem.xml"})
        entries.push_back(
            {std::string("xml/UI/Dialog/") + name, readSource(std::string("assets/xml/UI/Dialog/") + name)});
    const std::string pack = FileInfo::writePack(entries);
    FILE* f = std::fopen((files.writablePath() + "PackFile_en.pak").c_str(), "wb");
    std::fwrite(pack.data(), 1, pack.size(), f);
    std::fclose(f);
    SourceCtrl::shareSourceCtrl();
    for (const char* frame : {"btn_green.png", "popup_dlg_bg.png", "corp_0.png", "list_bg.png",
                              "RankIcon_1.png", "RankIcon_2.png", "RankIcon_3.png"}) {
        engine::Texture* texture = engine::Texture::create(frame, 120, 60);
        engine::FrameStore::get().addFrame(engine::SpriteFrame::create(texture), frame);
    }
}

// A ranking reply (1586): page `page` of `total` alliances.
void answer(int total, int page) {
    const int first = page * SCorpsRankPage::kPageSize;
    const int held = std::max(0, std::min(SCorpsRankPage::kPageSize, total - first));
    std::vector<char> rec(12 + held * sizeof(MSG_RESP_CONSORTIARANK_TEMP), 0);
    const uint16_t length = static_cast<uint16_t>(rec.size()), id = 1586;
    std::memcpy(&rec[0], &length, 2);
    std::memcpy(&rec[2], &id, 2);
    std::memcpy(&rec[4], &total, 4);
    std::memcpy(&rec[8], &held, 4);
    for (int i = 0; i < held; ++i) {
        MSG_RESP_CONSORTIARANK_TEMP e;
        std::memset(&e, 0, sizeof(e));
        std::snprintf(e.name, sizeof(e.name), "Alliance%d", first + i);
        e.consortiaId = 100 + first + i;
        e.rank = first + i;
        e.level = 3;
        e.memberCount = 9;
        e.memberCapacity = 20;
        std::memcpy(&rec[12 + i * sizeof(e)], &e, sizeof(e));
    }
    engine::Notifier::get().post("1586",
                                 SMessage::createWithData(1586, rec.data(), static_cast<int>(rec.size())));
}

engine::Scene* scene() {
    static engine::Scene* scene = nullptr;
    if (scene) return scene;
    setUp();
    scene = engine::Scene::create();
    scene->retain();
    engine::Stage::get().runScene(scene);
    engine::Stage::get().step(1.f / 60.f);
    return scene;
}

// The page holding `total` alliances, its shown pages answered; on the
// scene only while shown (added and removed outside the timed frames).
struct RankPage {
    explicit RankPage(int total) : total(total) {
        page = new SCorpsRankPage(-75);
        page->init();
        page->setPosition(30, 60);
        show();
        engine::Stage::get().step(1.f / 60.f);  // loads the layout and asks for page 0
        for (int i = 0; i < 10; ++i) {
            answerPending();
            engine::Stage::get().step(1.f / 60.f);
        }
        hide();
    }
    ~RankPage() {
        hide();
        page->release();
        engine::ReleasePool::drain();
        NetCtrl::shareNetCtrl()->clearSendPool();
    }
    void show() { scene()->addChild(page); }
    void hide() {
        if (page->getParent()) page->removeFromParentAndCleanup(false);
    }
    void answerPending() {
        std::vector<int> pages(page->getPages().getPending().begin(), page->getPages().getPending().end());
        for (int p : pages) answer(total, p);
        NetCtrl::shareNetCtrl()->clearSendPool();
    }
    SScale9ButtonList* list() const { return page->getList(); }

    int total;
    SCorpsRankPage* page = nullptr;  // retained
};

// Alternates frames of the page of `rows` alliances and of 100, `scroll`
// moving both over their first rows a frame at a time.
void frames(benchmark::State& state, int rows, bool scroll) {
    RankPage held(rows);
    RankPage reference(100);
    if (held.list() == nullptr || held.list()->count() != rows || reference.list()->count() != 100) {
        state.SkipWithError("the ranking list did not fill");
        return;
    }
    double measured = 0, base = 0;
    int64_t frame = 0;
    auto step = [&](RankPage& p, double& total) {
        p.show();
        if (scroll) p.list()->setRealPoint(static_cast<float>((frame * 7) % 400), false, false);
        const double start = cpuSeconds();
        engine::Stage::get().step(1.f / 60.f);
        total += cpuSeconds() - start;
        if (scroll) p.answerPending();
        p.hide();
    };
    for (auto _ : state) {
        step(held, measured);
        step(reference, base);
        ++frame;
    }
    state.counters["us_frame"] = measured / static_cast<double>(frame) * 1e6;
    state.counters["us_frame_100"] = base / static_cast<double>(frame) * 1e6;
    state.counters["x_100"] = base > 0 ? measured / base : 0;
}

void BM_RankPageFrame(benchmark::State& state) {
    frames(state, static_cast<int>(state.range(0)), false);
}
BENCHMARK(BM_RankPageFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RankPageScrollFrame(benchmark::State& state) {
    frames(state, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_RankPageScrollFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
