// A scroll list of 1,000 lazy rows against one holding only the rows that
// fit in its window: creating the rows and drawing the first frame. Rows
// outside the shown part load no layout and fill no data, so the long list
// should cost the rows it shows plus a cheap pass over the others. Each
// benchmark reports the ratio to the short list, timed in the same run, as
// the counter "x_visible".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

const char kRow[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CCNode ID=\"-1\" SizeX=\"280\" SizeY=\"50\">\n"
    "\t<CCSprite ID=\"2\" FrameName=\"bench_row.png\"/>\n\t<CCLabelTTF ID=\"1\" Text=\"Row %d\" Position=\"{10,10}\"/>\n"
    "</CCNode>\n";

class BenchRow : public SScale9ButtonItemBase {
public:
    explicit BenchRow(int n) : SScale9ButtonItemBase("Bench/Row.xml"), m_number(n) {
        init();
        setContentSize(engine::Size2(280, 50));
        autorelease();
    }
    bool initLayout() override {
        if (!SScale9ButtonItemBase::initLayout()) return false;
        FindControl(&m_label, "1");
        CacheLabelFormat(m_label);
        return true;
    }
    void updateData() override { UpdateLabelFormat(m_label, m_number); }

private:
    int m_number;
    engine::LabelTTF* m_label = nullptr;
};

engine::Scene* setUp() {
    static engine::Scene* scene = nullptr;
    if (scene) return scene;
    engine::Stage::get();
    engine::Files& files = engine::Files::get();
    files.resetForTest();
    files.setSearchPaths({files.writablePath()});
    const std::string pack = FileInfo::writePack({{"xml/UI/Dialog/Bench/Row.xml", kRow}});
    FILE* f = std::fopen((files.writablePath() + "PackFile_en.pak").c_str(), "wb");
    std::fwrite(pack.data(), 1, pack.size(), f);
    std::fclose(f);
    SourceCtrl::shareSourceCtrl();
    scene = engine::Scene::create();
    scene->retain();
    engine::Stage::get().runScene(scene);
    return scene;
}

// Seconds to build a list of `rows` rows and draw it once.
double listSeconds(int rows) {
    engine::Scene* scene = setUp();
    const auto start = std::chrono::steady_clock::now();
    SScale9ButtonList* list = SScale9ButtonList::create(300, 250);
    list->setPosition(engine::Vec2(100, 500));
    scene->addChild(list);
    for (int i = 0; i < rows; ++i) list->addButton(new BenchRow(i), true);
    engine::Stage::get().step(1.0 / 60.0);
    list->removeFromParentAndCleanup(true);
    engine::ReleasePool::drain();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr int kVisibleRows = 4;  // 50-point rows with 10-point gaps in a 250-point window

void BM_ListOfThousandRows(benchmark::State& state) {
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += listSeconds(1000);
        ++runs;
    }
    double reference = 0;
    for (int64_t i = 0; i < runs; ++i) reference += listSeconds(kVisibleRows);
    state.counters["x_visible"] = reference > 0 ? total / reference : 0;
}
BENCHMARK(BM_ListOfThousandRows)->Unit(benchmark::kMillisecond);

void BM_ListOfVisibleRows(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(listSeconds(kVisibleRows));
}
BENCHMARK(BM_ListOfVisibleRows)->Unit(benchmark::kMicrosecond);

}  // namespace
