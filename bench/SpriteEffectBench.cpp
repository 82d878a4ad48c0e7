// Speed of the graphics helpers list rows call for every row as it fills:
// icon frames by name (cached and fallback), sprites by name, and switching
// the grey effect on and off.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/ReleasePool.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

namespace {

// A resource root of its own with the grey fragment shader.
void prepareResources() {
    static bool done = false;
    if (done) return;
    done = true;
    char dir[] = "/tmp/vostrel_fxbench_XXXXXX";
    if (!mkdtemp(dir)) return;
    static const std::string root(dir);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    });
    mkdir((root + "/shaders").c_str(), 0755);
    if (std::FILE* f = std::fopen((root + "/shaders/GrayMode.fsh").c_str(), "wb")) {
        std::fputs("uniform sampler2D u_Texture0;\nvoid main() {}\n", f);
        std::fclose(f);
    }
    engine::Files::get().setResourceRoot(root);
    engine::Files::get().setSearchPaths({""});
    engine::TextureStore::get().registerSize("icon_close.png", 32, 32);
    engine::TextureStore::get().registerSize("row.png", 64, 64);
}

void BM_IconFrameCached(benchmark::State& state) {
    prepareResources();
    ZurEvadi::createIconSprite("row.png");
    for (auto _ : state) benchmark::DoNotOptimize(ZurEvadi::createIconSprite("row.png"));
}
BENCHMARK(BM_IconFrameCached);

void BM_IconFrameFallback(benchmark::State& state) {
    prepareResources();
    int i = 0;
    for (auto _ : state) {
        // A new missing name each time: one search, then the fallback cached.
        const std::string name = "missing_" + std::to_string(i++) + ".png";
        benchmark::DoNotOptimize(ZurEvadi::createIconSprite(name));
        state.PauseTiming();
        if (i % 1000 == 0) engine::FrameStore::get().removeAllFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IconFrameFallback);

void BM_CreateSprite(benchmark::State& state) {
    prepareResources();
    ZurEvadi::createIconSprite("row.png");
    int made = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZurEvadi::createSprite("row.png"));
        if (++made % 1000 == 0) {
            state.PauseTiming();
            engine::ReleasePool::drain();
            state.ResumeTiming();
        }
    }
    engine::ReleasePool::drain();
}
BENCHMARK(BM_CreateSprite);

// One list of rows greyed, then back.
void BM_GreyToggleRows(benchmark::State& state) {
    prepareResources();
    std::vector<engine::Sprite*> rows;
    for (int i = 0; i < state.range(0); ++i) {
        engine::Sprite* s = ZurEvadi::createSprite("row.png");
        s->retain();
        rows.push_back(s);
    }
    for (auto _ : state) {
        for (engine::Sprite* s : rows) ZurEvadi::setSpriteGrayMode(s, true);
        for (engine::Sprite* s : rows) ZurEvadi::setSpriteGrayMode(s, false);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
    for (engine::Sprite* s : rows) s->release();
    engine::ReleasePool::drain();
}
BENCHMARK(BM_GreyToggleRows)->Arg(100);

}  // namespace
