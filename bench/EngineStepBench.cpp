// Speed of the frame step with a busy scene: nodes with timers, update hooks
// and running actions, and the churn of scheduling and running actions. The
// move-and-fade steps (nodes hidden, nodes visible, and visible nodes with
// repeat-wrapped actions) are judged against bare loops doing the same sums
// on plain structs; their counters print both and the ratio (x_bare).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/ActionFadeTo.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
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

// A node with the opacity protocol that draws nothing; like the engine's
// own kinds it keeps the base visit and setters and says so.
class Faded : public engine::Node, public engine::ColorOpacity {
public:
    Faded() {
        visitDirectAs<Faded>();
        settersDirectAs<Faded>();
    }
};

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

// Runs the stage's step beside a reference step over plain structs, the two
// alternating so a busy machine slows both alike; the counters print both
// and the ratio.
template <class Items, class Bare>
void stepBeside(benchmark::State& state, int n, Items& plain, Bare bare_step) {
    using namespace engine;
    const double dt = 1.0 / 60;
    Stage& stage = Stage::get();
    stage.step(dt);
    int64_t steps = 0;
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        stage.step(dt);
        ours += secondsSince(t0);
        auto r0 = std::chrono::steady_clock::now();
        bare_step(plain, dt);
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

// n nodes with the opacity protocol under one layer of a running scene.
std::vector<Faded*> fadedScene(int n, bool layerVisible) {
    using namespace engine;
    Stage& stage = Stage::get();
    stage.resetForTest();
    Scene* scene = Scene::create();
    Node* layer = Node::create();
    layer->setVisible(layerVisible);
    scene->addChild(layer);
    std::vector<Faded*> nodes;
    for (int i = 0; i < n; ++i) {
        Faded* f = new Faded();
        f->setPosition(static_cast<float>(i % 40) * 24, static_cast<float>(i / 40) * 24);
        layer->addChild(f);
        f->release();
        nodes.push_back(f);
    }
    stage.runScene(scene);
    return nodes;
}

// A move-to and a fade-to on every node. Hidden: the nodes sit under an
// invisible layer, so the draw pass stops there; visible: the draw pass
// visits every node (its transform, the matrix stack and its draw) as a
// screen's icons and labels are visited.
void stepMoveFade(benchmark::State& state, bool visible) {
    using namespace engine;
    const int n = static_cast<int>(state.range(0));
    for (Faded* f : fadedScene(n, visible)) {
        f->runAction(ActionMoveTo::create(1e6f, Vec2(1000, 500)));
        f->runAction(ActionFadeTo::create(1e6f, 0));
    }
    std::vector<Plain> plain(static_cast<size_t>(n));
    stepBeside(state, n, plain, bareStep);
}

void BM_StepMoveFade(benchmark::State& state) {
    stepMoveFade(state, false);
}
BENCHMARK(BM_StepMoveFade)->Arg(100)->Arg(1000)->Arg(10000);

void BM_StepMoveFadeVisible(benchmark::State& state) {
    stepMoveFade(state, true);
}
BENCHMARK(BM_StepMoveFadeVisible)->Arg(100)->Arg(1000)->Arg(10000);

// Actions wrapped as screens wrap them: a bounce that repeats for ever (two
// relative moves in a sequence) and a blink repeated a number of times (two
// fades in a sequence), on visible nodes.
constexpr double kLeg = 0.5;  // each move and fade
const engine::Vec2 kBounce(0, 12);
constexpr float kDim = 80;
constexpr unsigned kBlinks = 1000000;

// The reference: the same timelines on a plain struct. Each leg maps its
// local time to t; a move adds its change since the previous step; a fade
// reads its start opacity when its leg begins.
struct PlainWrapped {
    float x = 0, y = 0;
    // the bounce: time within the pass, the leg, the part of its offset added
    double bounceTime = 0;
    int bounceLeg = 0;
    float appliedX = 0, appliedY = 0;
    // the blink: the time of the whole repeat, the leg and its start opacity
    double blinkTime = 0;
    unsigned blinkLeg = 0;
    float fadeFrom = 255;
    uint8_t opacity = 255;
};

inline void bounceTo(PlainWrapped& p, int leg, float t) {
    const float sign = leg == 0 ? 1.f : -1.f;
    const float nowX = kBounce.x * sign * t, nowY = kBounce.y * sign * t;
    p.x += nowX - p.appliedX;
    p.y += nowY - p.appliedY;
    p.appliedX = nowX;
    p.appliedY = nowY;
}

inline void blinkTo(PlainWrapped& p, unsigned leg, float t) {
    const float to = leg % 2 == 0 ? kDim : 255.f;
    p.opacity = engine::clampToByte(p.fadeFrom + (to - p.fadeFrom) * t);
}

void bareWrappedStep(std::vector<PlainWrapped>& items, double dt) {
    const double eps = engine::Action::kTimeEpsilon;
    for (PlainWrapped& p : items) {
        // Bounce: finish the legs the step passes, then the current one.
        p.bounceTime += dt;
        while (p.bounceTime + eps >= (p.bounceLeg + 1) * kLeg) {
            bounceTo(p, p.bounceLeg, 1.f);
            p.appliedX = p.appliedY = 0;
            if (++p.bounceLeg == 2) {
                p.bounceLeg = 0;
                p.bounceTime = std::max(0.0, p.bounceTime - 2 * kLeg);
            }
        }
        bounceTo(p, p.bounceLeg, static_cast<float>((p.bounceTime - p.bounceLeg * kLeg) / kLeg));
        // Blink: the same over the repeat's whole timeline.
        p.blinkTime += dt;
        while (p.blinkLeg < 2 * kBlinks && p.blinkTime + eps >= (p.blinkLeg + 1) * kLeg) {
            blinkTo(p, p.blinkLeg, 1.f);
            p.fadeFrom = p.opacity;
            ++p.blinkLeg;
        }
        blinkTo(p, p.blinkLeg, static_cast<float>((p.blinkTime - p.blinkLeg * kLeg) / kLeg));
    }
}

void BM_StepWrappedVisible(benchmark::State& state) {
    using namespace engine;
    const int n = static_cast<int>(state.range(0));
    for (Faded* f : fadedScene(n, true)) {
        ActionMoveBy* up = ActionMoveBy::create(static_cast<float>(kLeg), kBounce);
        ActionMoveBy* down = ActionMoveBy::create(static_cast<float>(kLeg), -kBounce);
        f->runAction(ActionRepeatForever::create(ActionSequence::create({up, down})));
        ActionFadeTo* dim = ActionFadeTo::create(static_cast<float>(kLeg), static_cast<uint8_t>(kDim));
        ActionFadeTo* light = ActionFadeTo::create(static_cast<float>(kLeg), 255);
        f->runAction(ActionRepeat::create(ActionSequence::create({dim, light}), kBlinks));
    }
    std::vector<PlainWrapped> plain(static_cast<size_t>(n));
    stepBeside(state, n, plain, bareWrappedStep);
}
BENCHMARK(BM_StepWrappedVisible)->Arg(1000);

}  // namespace
