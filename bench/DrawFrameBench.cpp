// A frame of visible moving and fading sprites and labels: the stage's step
// (the actions, the visit, a draw record for each node) beside a bare loop
// that moves and fades as many plain structs and appends as many plain draw
// records (pointers for the texts, the matrix, the box, the colour) to a
// reserved vector. Both run on the thread's CPU clock, alternating; the
// counters print both and the ratio (x_bare).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BareFrame.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionMoveTo.h"
#include "engine/DrawRecorder.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace {

using benchsupport::threadSeconds;

// Steps the stage beside the bare loop, alternating.
void frameBeside(benchmark::State& state, size_t n) {
    using namespace engine;
    const double dt = 1.0 / 60;
    Stage& stage = Stage::get();
    benchsupport::BareFrame bare(n);
    stage.step(dt);
    bare.frame(dt);
    int64_t frames = 0;
    double ours = 0, ref = 0;
    for (auto _ : state) {
        double t0 = threadSeconds();
        stage.step(dt);
        ours += threadSeconds() - t0;
        t0 = threadSeconds();
        bare.frame(dt);
        benchmark::DoNotOptimize(bare.data());
        benchmark::ClobberMemory();
        ref += threadSeconds() - t0;
        ++frames;
    }
    if (DrawRecorder::get().count() != n) state.SkipWithError("not every node drew");
    const double items = static_cast<double>(frames) * static_cast<double>(n);
    state.counters["ns_per_node"] = ours * 1e9 / items;
    state.counters["bare_ns_per_struct"] = ref * 1e9 / items;
    state.counters["x_bare"] = ref > 0 ? ours / ref : 0;
    state.SetItemsProcessed(frames * static_cast<int64_t>(n));
    stage.resetForTest();
    ReleasePool::drain();
}

// n nodes made by make(i) on a running scene, each moving and fading.
template <class Make>
void movingScene(size_t n, Make make) {
    using namespace engine;
    Stage& stage = Stage::get();
    Scene* scene = Scene::create();
    for (size_t i = 0; i < n; ++i) {
        Node* node = make(i);
        node->setPosition(static_cast<float>(i % 40) * 24, static_cast<float>(i / 40 % 30) * 24);
        scene->addChild(node);
        node->runAction(ActionMoveTo::create(1e6f, Vec2(1000, 500)));
        node->runAction(ActionFadeTo::create(1e6f, 0));
    }
    stage.runScene(scene);
}

void BM_DrawSprites(benchmark::State& state) {
    using namespace engine;
    const size_t n = static_cast<size_t>(state.range(0));
    Stage::get().resetForTest();
    Texture* texture = Texture::create("UIImg/icons.png", 512, 512);
    SpriteFrame* frame = SpriteFrame::create(texture, Rect2(0, 0, 24, 24));
    FrameStore::get().addFrame(frame, "icon.png");
    movingScene(n, [](size_t) { return Sprite::createWithSpriteFrameName("icon.png"); });
    frameBeside(state, n);
    FrameStore::get().removeFrame("icon.png");
}
BENCHMARK(BM_DrawSprites)->Arg(1000)->Arg(10000);

void BM_DrawLabels(benchmark::State& state) {
    using namespace engine;
    const size_t n = static_cast<size_t>(state.range(0));
    Stage::get().resetForTest();
    movingScene(n, [](size_t i) { return LabelTTF::create("Score " + std::to_string(i), "Arial", 18); });
    frameBeside(state, n);
}
BENCHMARK(BM_DrawLabels)->Arg(1000)->Arg(10000);

}  // namespace
