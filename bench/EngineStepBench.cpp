// Speed of the frame step with a busy scene: nodes with timers, update hooks
// and running actions, and the churn of scheduling and running actions.
#include <benchmark/benchmark.h>

#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeatForever.h"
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

}  // namespace
