// A list page of 50 item icons: each made, given a props item, drawn once
// (its layout built from the cached document and refreshed) and released,
// against the reference of building the same icon layout 50 times with
// LayoutManager (what every icon must do anyway). The ratio is the counter
// "x_layout". The project's own "SIconItem.xml" is read from the source tree.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SIconItem.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace {

const char kLayout[] = "xml/UI/Dialog/SIconItem.xml";
const int kIcons = 50;

// Finds the file from the path this source was compiled under, one directory up from its own. A
// file that can't be opened gives an empty string, which setUp turns into a skipped benchmark.
std::string readSource(const std::string& relative) {
    std::string path = __FILE__;
    path = path.substr(0, path.rfind('/')) + "/../" + relative;
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Registers a square picture of the given size under its name, so the icon's frames need no image
// files.
void addFrame(const std::string& name, int size) {
    engine::Texture* texture = engine::Texture::create(name, size, size);
    engine::FrameStore::get().addFrame(engine::SpriteFrame::create(texture), name);
}

// Runs its body once for both benchmarks: -1 means not tried yet, 0 that the layout came back
// empty, 1 ready. A failure is remembered too, so later calls return false without trying again.
bool setUp() {
    static int ready = -1;
    if (ready >= 0) return ready == 1;
    engine::Stage::get();  // marks the main thread
    engine::Log::setDebugEnabled(false);
    engine::Files& files = engine::Files::get();
    files.resetForTest();
    files.setSearchPaths({files.writablePath()});
    const std::string layout = readSource("assets/xml/UI/Dialog/SIconItem.xml");
    const std::string props =
        "<Props><Row ID=\"2\" PackID=\"2\"><Item PropsId=\"1001\" Quality=\"3\" Num=\"10\" "
        "ImageFileName=\"Props1001\"/></Row></Props>";
    // The layout is packed under the same name the benchmarks pass to LoadFromFile; the two must
    // stay equal.
    const std::string pack = FileInfo::writePack({{kLayout, layout}, {"xml/base/Props.xml", props}});
    FILE* f = std::fopen((files.writablePath() + "PackFile_en.pak").c_str(), "wb");
    std::fwrite(pack.data(), 1, pack.size(), f);
    std::fclose(f);
    SourceCtrl::shareSourceCtrl();
    for (const char* name : {"icon_bg1_01.png", "mall_frame_3.png", "icon_selected.png"}) addFrame(name, 93);
    for (const char* name : {"NullFrame.png", "icon_flag.png", "icon_part.png", "icon_star_badge.png",
                             "btn_icon_info.png", "icon_close.png"})
        addFrame(name, 30);
    addFrame("Props1001.png", 184);
    ready = layout.empty() ? 0 : 1;
    return ready == 1;
}

// Timed outside the benchmark loop, with as many rounds as the page ran. The drain is inside the
// timing because BM_IconPage also pays for releasing its nodes.
double layoutSeconds(int64_t runs) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i) {
        for (int n = 0; n < kIcons; ++n) benchmark::DoNotOptimize(lm->LoadFromFile(kLayout, -76));
        engine::ReleasePool::drain();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_IconLayoutOnly(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no SIconItem.xml");
        return;
    }
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    for (auto _ : state) {
        for (int n = 0; n < kIcons; ++n) benchmark::DoNotOptimize(lm->LoadFromFile(kLayout, -76));
        engine::ReleasePool::drain();
    }
    // Counts layouts, not rounds: 100 iterations report 5000 items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kIcons);
}
BENCHMARK(BM_IconLayoutOnly);

void BM_IconPage(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no SIconItem.xml");
        return;
    }
    engine::Node* page = engine::Node::create();
    // Keeps the page alive across the pool drains in the loop; the release at the end pairs with
    // it.
    page->retain();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int n = 0; n < kIcons; ++n) {
            SIconItem* icon = SIconItem::create(-75);
            // 1001 is the PropsId in the props row setUp packs, whose ImageFileName matches the
            // registered frame "Props1001.png".
            icon->setInfo(1001, SIconItem::kTypeProps, false, 0);
            page->addChild(icon);
            // Visits the icon directly; the page itself is never visited, so each icon is drawn
            // once.
            icon->visit();
        }
        // The page must let go of its icons before the drain, or they would outlive the round and
        // pile up.
        page->removeAllChildren(true);
        engine::ReleasePool::drain();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both sides cover the same count: 20 iterations compare 1000 icons with 1000 bare layouts, so
    // 1.5 would mean an icon costs half as much again as its layout.
    state.counters["x_layout"] = seconds / layoutSeconds(static_cast<int64_t>(state.iterations()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kIcons);
    page->release();
}
BENCHMARK(BM_IconPage);

}  // namespace
