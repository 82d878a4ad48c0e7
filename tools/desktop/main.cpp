// Steps a scene for a few frames and prints what ran. Exits 1 when a part of
// the platform did not behave, 0 otherwise.
#include <cstdio>
#include <string>

#include "engine/ActionCall.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionSequence.h"
#include "engine/Clock.h"
#include "engine/MainQueue.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

struct Counts {
    int queue = 0;
    int updates = 0;
    int timers = 0;
    int calls = 0;
    int visits = 0;
    int released = 0;
} g_counts;

class Probe : public engine::Node {
public:
    static Probe* make() {
        Probe* p = new Probe();
        p->autorelease();
        return p;
    }
    void update(float) override { ++g_counts.updates; }
    void tick(float) { ++g_counts.timers; }
    void called() { ++g_counts.calls; }
    void draw() override { ++g_counts.visits; }
};

class Temporary : public engine::Object {
public:
    ~Temporary() override { ++g_counts.released; }
};

bool check(const char* what, bool ok, const std::string& detail) {
    std::printf("  %-22s %s  %s\n", what, ok ? "ok  " : "FAIL", detail.c_str());
    return ok;
}

}  // namespace

int main() {
    using namespace engine;
    Stage& stage = Stage::get();
    stage.setFrameSize(1136, 640);
    stage.setDesignResolution(960, 640);

    Scene* first = Scene::create();
    stage.runScene(first);
    Probe* probe = Probe::make();
    probe->retain();  // read after its scene is gone
    first->addChild(probe);
    probe->scheduleUpdate();
    probe->schedule(ENGINE_TIMER(Probe::tick), 0.05f);
    probe->runAction(ActionSequence::create(
        {ActionMoveBy::create(0.1f, Vec2(100, 0)), ActionCall::create(probe, ENGINE_CALL(Probe::called))}));
    MainQueue::post([] { ++g_counts.queue; });
    (new Temporary())->autorelease();

    const int64_t startMs = Clock::monotonicMs();
    const int frames = 10;
    stage.stepFrames(frames);

    Scene* second = Scene::create();
    stage.replaceScene(second);
    stage.step(1.0 / 60);
    const int64_t elapsedMs = Clock::monotonicMs() - startMs;

    std::printf("vostrel2 desktop: platform self-check\n");
    std::printf("  frame %gx%g, design %gx%g, scale %g\n", stage.frameSize().width, stage.frameSize().height,
                stage.winSize().width, stage.winSize().height, static_cast<double>(stage.viewScaleX()));
    bool ok = true;
    ok &=
        check("frames stepped", stage.frameCount() == frames + 1,
              std::to_string(stage.frameCount()) + " frames, " + std::to_string(elapsedMs) + " ms of clock");
    ok &= check("main-thread queue", g_counts.queue == 1, std::to_string(g_counts.queue) + " item run");
    ok &= check("update hook", g_counts.updates == frames + 1, std::to_string(g_counts.updates) + " calls");
    ok &= check("timer (0.05 s)", g_counts.timers == 3, std::to_string(g_counts.timers) + " firings");
    ok &= check(
        "move then call", g_counts.calls == 1 && probe->getPositionX() == 100.f,
        "x = " + std::to_string(probe->getPositionX()) + ", " + std::to_string(g_counts.calls) + " call");
    ok &= check("visit", g_counts.visits == frames, std::to_string(g_counts.visits) + " draws");
    ok &= check("scene replacement", stage.runningScene() == second && !probe->isRunning(),
                stage.runningScene() == second ? "second scene running" : "first scene still running");
    ok &= check("deferred release", g_counts.released == 1 && ReleasePool::pending() == 0,
                std::to_string(g_counts.released) + " released at the drain");
    std::printf("%s\n", ok ? "self-check passed" : "self-check FAILED");

    probe->release();
    stage.end();
    stage.step(0);
    return ok ? 0 : 1;
}
