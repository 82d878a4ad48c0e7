// Speed of the frame step with a busy scene: nodes with timers, update hooks
// and running actions, and the churn of scheduling and running actions. The
// move-and-fade step is judged against a bare loop doing the same sums on
// plain structs; its counters print both and the ratio (x_bare).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/ActionFadeTo.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ColorOpacity.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

class Busy : public engine::Node {
public:
    void update(float dt) override { total += dt; }
    void tick(float dt) { total += dt; }
    float total = 0;
};

engine::Scene* busyScene(int nodes) {
    using namespace engine;
    Scene* scene = Scene::create();
    for (int i = 0; i < nodes; ++i) {
        Busy* n = new Busy();
        scene->addChild(n, i % 7);
        n->release();
        n->scheduleUpdate(i % 3);
        n->schedule(ENGINE_TIMER(Busy::tick), 0.1f * static_cast<float>(i % 5));
        n->runAction(ActionRepeatForever::create(ActionMoveBy::create(0.5f, Vec2(1, 1))));
    }
    return scene;
}

void BM_StepBusyScene(benchmark::State& state) {
    engine::Stage& stage = engine::Stage::get();
    stage.resetForTest();
    stage.runScene(busyScene(static_cast<int>(state.range(0))));
    for (auto _ : state) stage.step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    stage.resetForTest();
    engine::ReleasePool::drain();
}
BENCHMARK(BM_StepBusyScene)->Arg(100)->Arg(1000);

void BM_RescheduleTimer(benchmark::State& state) {
    engine::Stage& stage = engine::Stage::get();
    stage.resetForTest();
    stage.runScene(busyScene(static_cast<int>(state.range(0))));
    Busy* probe = new Busy();
    stage.runningScene()->addChild(probe);
    probe->release();
    for (auto _ : state) {
        probe->schedule(ENGINE_TIMER(Busy::tick), 1.f);
        probe->unschedule(ENGINE_TIMER(Busy::tick));
    }
    stage.resetForTest();
    engine::ReleasePool::drain();
}
BENCHMARK(BM_RescheduleTimer)->Arg(1000);

// A node with the opacity protocol that draws nothing.
class Faded : public engine::Node, public engine::ColorOpacity {};

// The reference: a move-to and a fade-to on a plain struct, the same sums the
// actions do (elapsed time, clamped t, a lerp; the opacity clamped to a byte).
struct Plain {
    double moveElapsed = 0, fadeElapsed = 0;
    double duration = 1e6;
    float startX = 0, startY = 0, endX = 1000, endY = 500;
    float x = 0, y = 0;
    float opStart = 255, opEnd = 0;
    uint8_t opacity = 255;
};

inline float clampedT(double elapsed, double duration) {
    return static_cast<float>(std::min(1.0, elapsed / duration));
}

void bareStep(std::vector<Plain>& items, double dt) {
    for (Plain& p : items) {
        p.moveElapsed += dt;
        float t = clampedT(p.moveElapsed, p.duration);
        p.x = p.startX + (p.endX - p.startX) * t;
        p.y = p.startY + (p.endY - p.startY) * t;
        p.fadeElapsed += dt;
        float u = clampedT(p.fadeElapsed, p.duration);
        float o = p.opStart + (p.opEnd - p.opStart) * u;
        p.opacity = static_cast<uint8_t>(std::max(0.f, std::min(255.f, o)));
    }
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The nodes sit under a hidden layer: the step runs every phase, the draw
// pass (measured elsewhere) stops at the layer.
void BM_StepMoveFade(benchmark::State& state) {
    using namespace engine;
    const int n = static_cast<int>(state.range(0));
    const double dt = 1.0 / 60;
    Stage& stage = Stage::get();
    stage.resetForTest();
    Scene* scene = Scene::create();
    Node* layer = Node::create();
    layer->setVisible(false);
    scene->addChild(layer);
    for (int i = 0; i < n; ++i) {
        Faded* f = new Faded();
        layer->addChild(f);
        f->release();
        f->runAction(ActionMoveTo::create(1e6f, Vec2(1000, 500)));
        f->runAction(ActionFadeTo::create(1e6f, 0));
    }
    stage.runScene(scene);
    stage.step(dt);
    // The two alternate, so a busy machine slows both alike.
    std::vector<Plain> plain(static_cast<size_t>(n));
    int64_t steps = 0;
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        stage.step(dt);
        ours += secondsSince(t0);
        auto r0 = std::chrono::steady_clock::now();
        bareStep(plain, dt);
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
        bare += secondsSince(r0);
        ++steps;
    }

    const double items = static_cast<double>(steps) * n;
    state.counters["ns_per_node"] = ours * 1e9 / items;
    state.counters["bare_ns_per_struct"] = bare * 1e9 / items;
    state.counters["x_bare"] = bare > 0 ? ours / bare : 0;
    state.SetItemsProcessed(steps * n);
    stage.resetForTest();
    ReleasePool::drain();
}
BENCHMARK(BM_StepMoveFade)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
