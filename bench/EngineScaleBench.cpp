// Cost per item of the platform layer's bookkeeping at screen scale: tearing
// down nodes that run actions, building and tearing down busy nodes (update
// hook, timer, action), and removing observer targets. Each run also does the
// same work at a tenth of the size and prints the per-item ratio (x_tenth,
// flat near 1 when the cost is linear), and times a bare reference loop
// (new and delete of as many plain objects) for scale (x_bare).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeatForever.h"
#include "engine/Notifier.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

class Busy : public engine::Node {
public:
    void update(float dt) override { total += dt; }
    void tick(float dt) { total += dt; }
    float total = 0;
};

// A running holder of n nodes; `busy` adds an update hook and a timer.
engine::Node* holder(int n, bool busy) {
    using namespace engine;
    Node* layer = Node::create();
    Stage::get().runningScene()->addChild(layer);
    for (int i = 0; i < n; ++i) {
        Busy* b = new Busy();
        layer->addChild(b);
        b->release();
        if (busy) {
            b->scheduleUpdate(i % 3);
            b->schedule(ENGINE_TIMER(Busy::tick), 0.1f * static_cast<float>(i % 5));
        }
        b->runAction(ActionRepeatForever::create(ActionMoveBy::create(0.5f, Vec2(1, 1))));
    }
    return layer;
}

void freshStage() {
    engine::Stage& stage = engine::Stage::get();
    stage.resetForTest();
    engine::ReleasePool::drain();
    stage.runScene(engine::Scene::create());
    stage.step(1.0 / 60);
}

// Seconds spent tearing down n nodes with actions.
double teardown(int n) {
    freshStage();
    engine::Node* layer = holder(n, false);
    engine::Stage::get().step(1.0 / 60);
    auto t0 = Clock::now();
    layer->removeFromParent();
    engine::ReleasePool::drain();
    return secondsSince(t0);
}

// Seconds spent building n busy nodes, stepping once and tearing them down.
double buildAndTeardown(int n) {
    freshStage();
    auto t0 = Clock::now();
    engine::Node* layer = holder(n, true);
    engine::Stage::get().step(1.0 / 60);
    layer->removeFromParent();
    engine::ReleasePool::drain();
    return secondsSince(t0);
}

class Sink : public engine::Object {
public:
    void on(engine::Object*) { ++hits; }
    long hits = 0;
};

// Seconds spent destroying n observer targets, each on a shared name and one
// of sixteen others (a screen's many controls on a few records).
double removeObservers(int n) {
    engine::Notifier& nc = engine::Notifier::get();
    nc.resetForTest();
    std::vector<Sink*> sinks;
    sinks.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        sinks.push_back(new Sink());
        nc.addObserver(sinks.back(), ENGINE_NOTIFY(Sink::on), "1557");
        nc.addObserver(sinks.back(), ENGINE_NOTIFY(Sink::on), std::to_string(2000 + i % 16));
    }
    nc.post("1557");
    auto t0 = Clock::now();
    for (Sink* s : sinks) s->release();
    return secondsSince(t0);
}

// The reference: new and delete of n plain objects.
double bare(int n) {
    std::vector<std::unique_ptr<Sink>> items;
    items.reserve(static_cast<size_t>(n));
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) items.emplace_back(new Sink());
    benchmark::DoNotOptimize(items.data());
    items.clear();
    return secondsSince(t0);
}

void run(benchmark::State& state, const std::function<double(int)>& work) {
    const int n = static_cast<int>(state.range(0));
    double big = 0, small = 0, ref = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        double s = work(n);
        state.SetIterationTime(s);
        big += s;
        small += work(n / 10);
        ref += bare(n);
        ++runs;
    }
    const double perItem = big * 1e9 / (static_cast<double>(runs) * n);
    const double perItemSmall = small * 1e9 / (static_cast<double>(runs) * (n / 10));
    state.counters["ns_per_item"] = perItem;
    state.counters["ns_per_item_tenth"] = perItemSmall;
    state.counters["x_tenth"] = perItemSmall > 0 ? perItem / perItemSmall : 0;
    state.counters["x_bare"] = ref > 0 ? big / ref : 0;
    state.SetItemsProcessed(runs * n);
    engine::Stage::get().resetForTest();
    engine::Notifier::get().resetForTest();
    engine::ReleasePool::drain();
}

void BM_TeardownAnimatedNodes(benchmark::State& state) {
    run(state, teardown);
}
BENCHMARK(BM_TeardownAnimatedNodes)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BuildAndTeardownBusyNodes(benchmark::State& state) {
    run(state, buildAndTeardown);
}
BENCHMARK(BM_BuildAndTeardownBusyNodes)
    ->Arg(10000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_RemoveObserverTargets(benchmark::State& state) {
    run(state, removeObservers);
}
BENCHMARK(BM_RemoveObserverTargets)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
