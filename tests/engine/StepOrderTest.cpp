// The frame step's phase order and its "next step" rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionCall.h"
#include "engine/MainQueue.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

std::vector<std::string> g_trace;

class Probe : public Node {
public:
    static Probe* make() {
        Probe* p = new Probe();
        p->autorelease();
        return p;
    }
    void update(float) override { g_trace.push_back("update"); }
    void tick(float) { g_trace.push_back("timer"); }
    void onceInTimer(float) {
        g_trace.push_back("timer");
        scheduleOnce(ENGINE_TIMER(Probe::nextStep), 0.f);
    }
    void nextStep(float) { g_trace.push_back("next-step timer"); }
    void called() { g_trace.push_back("action"); }
    void draw() override { g_trace.push_back("visit"); }
};

class TraceScene : public Scene {
public:
    static TraceScene* make(const char* name) {
        TraceScene* s = new TraceScene(name);
        s->init();
        s->autorelease();
        return s;
    }
    explicit TraceScene(const char* name) : m_name(name) {}
    void onEnter() override {
        g_trace.push_back(std::string("enter ") + m_name);
        Scene::onEnter();
    }
    void onExit() override {
        g_trace.push_back(std::string("exit ") + m_name);
        Scene::onExit();
    }

private:
    const char* m_name;
};

class Doomed : public Object {
public:
    ~Doomed() override { g_trace.push_back("drain"); }
};

class StepOrderTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    engine::testing::EngineGuard guard;
};

}  // namespace

TEST_F(StepOrderTest, OneStepRunsThePhasesInOrder) {
    Stage& stage = Stage::get();
    TraceScene* first = TraceScene::make("first");
    stage.runScene(first);
    Probe* probe = Probe::make();
    first->addChild(probe);
    probe->scheduleUpdate();
    probe->schedule(ENGINE_TIMER(Probe::tick), 0.f, 0);
    probe->runAction(ActionCall::create(probe, ENGINE_CALL(Probe::called)));
    MainQueue::post([] { g_trace.push_back("queue"); });
    TraceScene* second = TraceScene::make("second");
    second->addChild(Probe::make());  // draws in the visit of the new scene
    stage.replaceScene(second);
    (new Doomed())->autorelease();
    g_trace.clear();

    stage.step(1.0 / 60);

    std::vector<std::string> want = {"queue",      "update",       "timer", "action",
                                     "exit first", "enter second", "visit", "drain"};
    EXPECT_EQ(g_trace, want);
}

TEST_F(StepOrderTest, VisitComesAfterReplacementAndBeforeDrain) {
    Stage& stage = Stage::get();
    TraceScene* scene = TraceScene::make("one");
    stage.runScene(scene);
    scene->addChild(Probe::make());
    stage.setVisitHook([] { g_trace.push_back("visit phase"); });
    stage.replaceScene(TraceScene::make("two"));
    (new Doomed())->autorelease();
    g_trace.clear();
    stage.step(0);
    std::vector<std::string> want = {"exit one", "enter two", "visit phase", "drain"};
    EXPECT_EQ(g_trace, want);
}

TEST_F(StepOrderTest, QueueItemFromQueueAndOnceZeroFromTimerRunNextStep) {
    Stage& stage = Stage::get();
    stage.runScene(Scene::create());
    Probe* probe = Probe::make();
    stage.runningScene()->addChild(probe);
    probe->schedule(ENGINE_TIMER(Probe::onceInTimer), 0.f, 0);
    MainQueue::post([] {
        g_trace.push_back("queue");
        MainQueue::post([] { g_trace.push_back("queued by queue"); });
    });
    g_trace.clear();

    stage.step(1.0 / 60);
    std::vector<std::string> first = {"queue", "timer", "visit"};
    EXPECT_EQ(g_trace, first);

    g_trace.clear();
    stage.step(1.0 / 60);
    std::vector<std::string> second = {"queued by queue", "next-step timer", "visit"};
    EXPECT_EQ(g_trace, second);
}

TEST_F(StepOrderTest, PauseSkipsTimersAndActionsOnly) {
    Stage& stage = Stage::get();
    stage.runScene(Scene::create());
    Probe* probe = Probe::make();
    stage.runningScene()->addChild(probe);
    probe->schedule(ENGINE_TIMER(Probe::tick));
    probe->runAction(ActionCall::create(probe, ENGINE_CALL(Probe::called)));
    MainQueue::post([] { g_trace.push_back("queue"); });
    (new Doomed())->autorelease();
    g_trace.clear();

    stage.pause();
    stage.step(0.1);
    std::vector<std::string> paused = {"queue", "visit", "drain"};
    EXPECT_EQ(g_trace, paused);

    g_trace.clear();
    stage.resume();
    stage.step(0.1);
    std::vector<std::string> resumed = {"timer", "action", "visit"};
    EXPECT_EQ(g_trace, resumed);
}

TEST_F(StepOrderTest, EndExitsTheSceneOnTheNextStepAndStopsStepping) {
    Stage& stage = Stage::get();
    stage.runScene(TraceScene::make("only"));
    Probe* probe = Probe::make();
    stage.runningScene()->addChild(probe);
    probe->schedule(ENGINE_TIMER(Probe::tick));
    g_trace.clear();

    stage.end();
    EXPECT_TRUE(stage.quitRequested());
    EXPECT_NE(stage.runningScene(), nullptr);
    stage.step(0.1);
    EXPECT_EQ(g_trace, std::vector<std::string>{"exit only"});
    EXPECT_EQ(stage.runningScene(), nullptr);
    EXPECT_TRUE(stage.hasEnded());

    g_trace.clear();
    uint64_t frames = stage.frameCount();
    stage.step(0.1);
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(stage.frameCount(), frames);
}

TEST_F(StepOrderTest, StepOfZeroRunsEveryPhase) {
    Stage& stage = Stage::get();
    stage.runScene(Scene::create());
    Probe* probe = Probe::make();
    stage.runningScene()->addChild(probe);
    probe->scheduleUpdate();
    probe->schedule(ENGINE_TIMER(Probe::tick));
    probe->runAction(ActionCall::create(probe, ENGINE_CALL(Probe::called)));
    g_trace.clear();
    stage.step(0);
    std::vector<std::string> want = {"update", "timer", "action", "visit"};
    EXPECT_EQ(g_trace, want);
    EXPECT_EQ(stage.frameCount(), 1u);
}

TEST_F(StepOrderTest, WorkHandedInBeforeItsPhaseRunsInTheSameStep) {
    Stage& stage = Stage::get();
    stage.runScene(Scene::create());
    Probe* probe = Probe::make();
    stage.runningScene()->addChild(probe);
    MainQueue::post([probe] {
        g_trace.push_back("queue");
        probe->scheduleOnce(ENGINE_TIMER(Probe::nextStep), 0.f);
        probe->runAction(ActionCall::create(probe, ENGINE_CALL(Probe::called)));
        Stage::get().replaceScene(TraceScene::make("later"));
    });
    g_trace.clear();
    stage.step(1.0 / 60);
    std::vector<std::string> want = {"queue", "next-step timer", "action", "enter later"};
    EXPECT_EQ(g_trace, want);
}
