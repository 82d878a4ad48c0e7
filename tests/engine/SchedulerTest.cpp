// Timer firing rules, re-scheduling, pausing with the node lifecycle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// The tests step the stage by chosen frame times and look at what the timer callbacks recorded.
// Ticker is a node that stores the time passed to its callbacks, so both the number of firings and
// their totals can be checked; Plain stands for targets outside the node tree. The fixture runs a
// scene and addTicker() puts a node into it, since a node's timers advance only while it is on the
// stage. In a step, update hooks run first by priority, then timers in the order they were
// scheduled.
class Ticker : public Node {
public:
    // The creating reference goes to the release pool, so a ticker kept off the scene across a
    // drain needs its own retain().
    static Ticker* make() {
        Ticker* t = new Ticker();
        t->autorelease();
        return t;
    }
    void tick(float dt) {
        fires.push_back(dt);
        firedOnStep.push_back(Stage::get().frameCount());
    }
    void tickOther(float dt) { other.push_back(dt); }
    void selfStop(float dt) {
        fires.push_back(dt);
        unschedule(ENGINE_TIMER(Ticker::selfStop));
    }
    // The firing is recorded first because the removal may drop the last reference and destroy
    // this object; no member may be touched after it.
    void removeSelf(float dt) {
        fires.push_back(dt);
        removeFromParentAndCleanup(true);
    }
    // Cancels another timer of the same node, which lets a test stop a timer later in the same
    // phase.
    void stopOther(float) { unschedule(ENGINE_TIMER(Ticker::tickOther)); }
    // Reached through scheduleUpdate(), not through a timer, so hooks and timers are counted
    // apart.
    void update(float dt) override { updates.push_back(dt); }

    std::vector<float> fires;
    std::vector<uint64_t> firedOnStep;
    std::vector<float> other;
    std::vector<float> updates;
};

// A plain object as a timer target.
class Plain : public Object {
public:
    void tick(float) { ++count; }
    int count = 0;
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Stage::get().runScene(scene);
    }
    // The scene holds the returned node, so the pointer stays good until the node is removed from
    // it.
    Ticker* addTicker() {
        Ticker* t = Ticker::make();
        scene->addChild(t);
        return t;
    }
    engine::testing::EngineGuard guard;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(SchedulerTest, OneSecondTimerAtSixtiethsFiresOnStepSixty) {
    Ticker* t = addTicker();
    t->schedule(ENGINE_TIMER(Ticker::tick), 1.f);
    // At the default frame time of 1/60 s, 59 frames add up to about 0.983 s, just short of the
    // interval. The sixtieth brings the total to 1 s within rounding, which is why the value is
    // compared with a margin.
    Stage::get().stepFrames(59);
    EXPECT_TRUE(t->fires.empty());
    Stage::get().step(1.0 / 60);
    ASSERT_EQ(t->fires.size(), 1u);
    EXPECT_NEAR(t->fires[0], 1.0, 1e-5);
    Stage::get().stepFrames(60);
    EXPECT_EQ(t->fires.size(), 2u);
}

// Interval, step and steps until the first firing.
struct ToleranceCase {
    float interval;
    double dt;
    int firstFiring;  // step number
};

// Inherits the running scene and addTicker() from SchedulerTest and adds one table row per run.
class SchedulerToleranceTest : public SchedulerTest, public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(SchedulerToleranceTest, FiresWhenTheTotalReachesTheInterval) {
    const ToleranceCase& c = GetParam();
    Ticker* t = addTicker();
    t->schedule(ENGINE_TIMER(Ticker::tick), c.interval);
    for (int i = 1; i <= c.firstFiring; ++i) {
        Stage::get().step(c.dt);
        // Checked after each step, so a firing that comes too early fails as surely as one that
        // comes too late.
        EXPECT_EQ(t->fires.size(), i == c.firstFiring ? 1u : 0u) << "step " << i;
    }
}

// In the last row the totals run 1.5, 3, 4.5, so the third step fires. In the 0.1 row the float
// interval is slightly above 0.1, so three steps of 1/30 fall short by a few billionths; an exact
// comparison would put the firing off to step 4.
INSTANTIATE_TEST_SUITE_P(Table, SchedulerToleranceTest,
                         ::testing::Values(ToleranceCase{1.f, 1.0 / 60, 60},  // double frame time
                                           ToleranceCase{0.f, 0.1, 1},        // every step
                                           ToleranceCase{0.001f, 0.25, 1},    // shorter than a step
                                           ToleranceCase{0.5f, 0.25, 2},      // exact sums
                                           ToleranceCase{0.1f, 1.0 / 30, 3},  // 3 x 1/30 within 1 us
                                           ToleranceCase{4.f, 1.5, 3}));      // first tick after >= 4 s

TEST_F(SchedulerTest, CallbackGetsTheTotalAndTheRemainderIsDropped) {
    Ticker* t = addTicker();
    t->schedule(ENGINE_TIMER(Ticker::tick), 1.f);
    // 0.75 is exact in binary, so the totals are too. Were the spare 0.5 carried over, the third
    // step would reach 1.25 and the fourth 1.0, giving three firings in four steps instead of two.
    Stage::get().step(0.75);
    Stage::get().step(0.75);  // fires with 1.5, total back to 0 (no catch-up)
    Stage::get().step(0.75);
    Stage::get().step(0.75);
    ASSERT_EQ(t->fires.size(), 2u);
    EXPECT_FLOAT_EQ(t->fires[0], 1.5f);
    EXPECT_FLOAT_EQ(t->fires[1], 1.5f);
    Stage::get().step(5.0);  // at most one firing a step
    EXPECT_EQ(t->fires.size(), 3u);
}

TEST_F(SchedulerTest, DelayThenIntervalThenRepeatCount) {
    Ticker* t = addTicker();
    // The arguments are interval 1, repeat count 2 and delay 3, and the count is of firings after
    // the first. The steps end at 2, 3, 4, 5 and 6 s: firings come at 3, 4 and 5, and at 6 the
    // timer is already gone.
    t->schedule(ENGINE_TIMER(Ticker::tick), 1.f, 2, 3.f);  // fires three times
    Stage::get().step(2.0);
    EXPECT_TRUE(t->fires.empty());
    Stage::get().step(1.0);
    Stage::get().step(1.0);
    Stage::get().step(1.0);
    Stage::get().step(1.0);
    ASSERT_EQ(t->fires.size(), 3u);
    EXPECT_FLOAT_EQ(t->fires[0], 3.f);
    EXPECT_FALSE(t->isScheduled(ENGINE_TIMER(Ticker::tick)));
}

TEST_F(SchedulerTest, RescheduleKeepsOneTimerRestartsItAndKeepsItsPlace) {
    Ticker* t = addTicker();
    t->schedule(ENGINE_TIMER(Ticker::tick), 1.f);
    t->schedule(ENGINE_TIMER(Ticker::tickOther), 1.f);
    Stage::get().step(0.9);
    t->schedule(ENGINE_TIMER(Ticker::tick), 1.f);  // restarted
    EXPECT_EQ(Stage::get().scheduler().timerCount(), 2u);
    // The restarted timer stands at 0.2 while the other has reached 1.1 and fires. A further 0.8
    // takes the restarted one to 1.0.
    Stage::get().step(0.2);
    EXPECT_TRUE(t->fires.empty());
    EXPECT_EQ(t->other.size(), 1u);
    Stage::get().step(0.8);
    EXPECT_EQ(t->fires.size(), 1u);
}

TEST_F(SchedulerTest, SelfUnschedulingCallbackFiresOnce) {
    Ticker* t = addTicker();
    t->schedule(ENGINE_TIMER(Ticker::selfStop), 0.1f);
    // Thirty frames are 0.5 s, time enough for several firings at 0.1 s if the timer were still
    // there.
    Stage::get().stepFrames(30);
    EXPECT_EQ(t->fires.size(), 1u);
}

TEST_F(SchedulerTest, UnscheduledBeforeReachedInThePhaseDoesNotFire) {
    Ticker* t = addTicker();
    // Scheduled first so that it runs first; the other timer is due in the same step but is
    // cancelled before its turn.
    t->schedule(ENGINE_TIMER(Ticker::stopOther), 0.f);
    t->schedule(ENGINE_TIMER(Ticker::tickOther), 0.f);
    Stage::get().step(0.1);
    EXPECT_TRUE(t->other.empty());
    t->unschedule(ENGINE_TIMER(Ticker::selfStop));  // unknown: a no-op
}

TEST_F(SchedulerTest, TimerOfANodeWaitsForEnterAndStopsForGoodAfterCleanup) {
    Ticker* t = Ticker::make();
    // Keeps the node alive while it is outside the scene, both before it is added and after it is
    // removed.
    t->retain();
    t->schedule(ENGINE_TIMER(Ticker::tick), 0.5f);
    // Twice the interval goes by off the stage, so a timer that ran there would have fired.
    Stage::get().step(1.0);
    EXPECT_TRUE(t->fires.empty());
    scene->addChild(t);
    Stage::get().step(0.5);
    EXPECT_EQ(t->fires.size(), 1u);

    t->removeFromParentAndCleanup(true);
    EXPECT_FALSE(t->isScheduled(ENGINE_TIMER(Ticker::tick)));
    // Coming back to the scene does not bring back timers that the cleanup removed.
    scene->addChild(t);
    Stage::get().step(1.0);
    EXPECT_EQ(t->fires.size(), 1u);
    t->release();
}

TEST_F(SchedulerTest, RemovalWithoutCleanupPausesAndKeepsTheTotal) {
    Ticker* t = addTicker();
    t->schedule(ENGINE_TIMER(Ticker::tick), 1.f);
    Stage::get().step(0.6);
    // Taken before the removal, which drops the scene's reference.
    t->retain();
    t->removeFromParentAndCleanup(false);
    Stage::get().step(5.0);
    EXPECT_TRUE(t->fires.empty());
    scene->addChild(t);
    // 0.6 before the removal plus 0.4 now makes the interval. The callback receives 1.0, which
    // shows that the 5 s spent off the stage were not added.
    Stage::get().step(0.4);
    ASSERT_EQ(t->fires.size(), 1u);
    EXPECT_FLOAT_EQ(t->fires[0], 1.0f);
    t->release();
}

TEST_F(SchedulerTest, HiddenNodesKeepTheirTimers) {
    Ticker* t = addTicker();
    t->setVisible(false);
    t->schedule(ENGINE_TIMER(Ticker::tick));
    Stage::get().step(0.1);
    EXPECT_EQ(t->fires.size(), 1u);
}

TEST_F(SchedulerTest, TimeScaleFiresSoonerWithoutMovingTheClock) {
    Ticker* t = addTicker();
    t->schedule(ENGINE_TIMER(Ticker::tick), 1.f);
    Stage::get().setTimeScale(1.25f);
    int64_t before = Clock::monotonicMs();
    Stage::get().stepFrames(48);  // 0.8 s of frames, 1.0 s scaled
    EXPECT_EQ(t->fires.size(), 1u);
    // The clock moves by exactly the unscaled frame time, so it follows the steps and not the real
    // time the test takes.
    EXPECT_EQ(Clock::monotonicMs() - before, 800);
}

TEST_F(SchedulerTest, CallbackMayRemoveAndDestroyItsOwnNode) {
    Ticker* t = addTicker();
    WeakRef<Ticker> weak(t);
    t->schedule(ENGINE_TIMER(Ticker::removeSelf), 0.f);
    // Empties the pool's hold on the node. Otherwise that reference could keep it alive after the
    // removal and the weak reference would not be null below.
    ReleasePool::drain();
    EXPECT_EQ(t->getReferenceCount(), 1);  // held by the scene only
    Stage::get().step(0.1);
    EXPECT_EQ(weak.get(), nullptr);
    // A further step must run cleanly with the timer's target already destroyed.
    Stage::get().step(0.1);
}

TEST_F(SchedulerTest, UpdateHooksByPriorityThenOrderBeforeTimers) {
    std::vector<int> order;
    Plain a, b, c;
    Scheduler& s = Stage::get().scheduler();
    // The timer is scheduled before any hook and still runs last. Among the hooks, the two of
    // priority 0 go first in scheduling order, then the one of priority 1, giving 2, 3, 1, 0.
    s.schedule(&a, "timer", [&](float) { order.push_back(0); });
    s.scheduleUpdate(
        &a, [&](float) { order.push_back(1); }, 1);
    s.scheduleUpdate(
        &b, [&](float) { order.push_back(2); }, 0);
    s.scheduleUpdate(
        &c, [&](float) { order.push_back(3); }, 0);
    Stage::get().step(0.1);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 0}));
    // The callbacks refer to the local vector, so they are removed before it goes out of scope.
    s.unscheduleAllForTarget(&a);
    s.unscheduleAllForTarget(&b);
    s.unscheduleAllForTarget(&c);
}

TEST_F(SchedulerTest, UnscheduleThenScheduleInOnePhaseIsANewTimer) {
    Plain p;
    Scheduler& s = Stage::get().scheduler();
    int fired = 0;
    // A repeat count of 0 makes this run once. If it ran in every step it would replace "x" each
    // time before its turn, and the counter would stay at 0.
    s.schedule(
        &p, "restart",
        [&](float) {
            s.unschedule(&p, "x");
            s.schedule(
                &p, "x", [&](float) { ++fired; }, 0.f);
        },
        0.f, 0);
    s.schedule(
        &p, "x", [&](float) { ++fired; }, 0.f);
    Stage::get().step(0.1);
    EXPECT_EQ(fired, 0);  // the new one waits for the next step
    Stage::get().step(0.1);
    EXPECT_EQ(fired, 1);
    s.unscheduleAllForTarget(&p);
}

TEST_F(SchedulerTest, NonNodeTargetsRunUntilPausedAndDestructionCancels) {
    // Made on the heap with a single reference, so that the release() below destroys it while its
    // timer is still scheduled.
    Plain* p = new Plain();
    Scheduler& s = Stage::get().scheduler();
    s.schedule(p, ENGINE_TIMER(Plain::tick));
    Stage::get().step(0.1);
    EXPECT_EQ(p->count, 1);
    s.pauseTarget(p);
    Stage::get().step(0.1);
    EXPECT_EQ(p->count, 1);
    s.resumeTarget(p);
    Stage::get().step(0.1);
    EXPECT_EQ(p->count, 2);
    p->release();
    EXPECT_EQ(s.timerCount(), 0u);
    Stage::get().step(0.1);
}

TEST_F(SchedulerTest, UpdateHookIsPausedOffStage) {
    Ticker* t = Ticker::make();
    t->scheduleUpdate();
    // Drives the scheduler directly while the node has no parent: the hook exists but is paused
    // until the node enters the running scene.
    Stage::get().scheduler().update(0.1);
    EXPECT_TRUE(t->updates.empty());
    scene->addChild(t);
    Stage::get().step(0.1);
    EXPECT_EQ(t->updates.size(), 1u);
}

TEST_F(SchedulerTest, ATargetDestroyedByAnEarlierTimerDoesNotFireLater) {
    Ticker* killer = addTicker();
    Ticker* victim = addTicker();
    WeakRef<Ticker> weak(victim);
    int killed = 0;
    // Scheduled before the victim's timer, so it runs first in the phase. The repeat count of 0
    // matters too: a second run would pass a destroyed node to removeChild().
    killer->schedule(
        "kill",
        [&](float) {
            ++killed;
            scene->removeChild(victim, true);
        },
        0.f, 0);
    victim->schedule(ENGINE_TIMER(Ticker::tick), 0.f);
    victim->scheduleUpdate(1);
    ReleasePool::drain();  // the victim lives only through the scene
    Stage::get().step(0.1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(weak.get(), nullptr);
    // The killer's timer has used up its single firing and the victim's went with the victim, so
    // none is left.
    EXPECT_EQ(Stage::get().scheduler().timerCount(), 0u);
    Stage::get().step(0.1);
}

// Releases a node when the last copy of the callback holding it goes.
struct NodeHolder {
    // Takes over the caller's reference without a retain(). It must not be copied, as each copy
    // would release the node again; the test shares a single holder through shared_ptr.
    explicit NodeHolder(Node* n) : node(n) {}
    ~NodeHolder() { node->release(); }
    Node* node;
};

TEST_F(SchedulerTest, CallbacksDyingWithTheirTargetMayDestroyOtherTargets) {
    Ticker* a = new Ticker();
    Ticker* b = new Ticker();  // owned by a's callbacks only
    WeakRef<Ticker> weakB(b);
    b->schedule(ENGINE_TIMER(Ticker::tick), 0.f);
    b->schedule(ENGINE_TIMER(Ticker::tickOther), 0.f);
    b->scheduleUpdate();
    auto holder = std::make_shared<NodeHolder>(b);
    // The two names differ, so both timers exist and each callback holds a share of the holder.
    a->schedule("one", [holder](float) {});
    a->schedule("two", [holder](float) {});
    a->schedule(ENGINE_TIMER(Ticker::tick), 0.f);
    // Gives up the test's own share, leaving the two callbacks as the only owners of b.
    holder.reset();
    // Destroying a removes its timers, and the last holder to go releases b. The destructor of b
    // then removes its own two timers and its hook while the removal for a is still under way, so
    // the scheduler has to cope with being entered again at that point.
    a->release();  // its timers die, the last one takes b with it
    EXPECT_EQ(weakB.get(), nullptr);
    EXPECT_EQ(Stage::get().scheduler().timerCount(), 0u);
    EXPECT_FALSE(Stage::get().scheduler().hasUpdate(b));
    Stage::get().step(0.1);
}

// Hooks run by priority, then first-scheduling order. A priority change keeps
// the hook's scheduling place in its new priority; one made during the phase
// takes effect the next step. Many hooks leaving keep the others' order.
TEST_F(SchedulerTest, HookOrderThroughPriorityChangesAndRemovals) {
    std::vector<std::string> order;
    Scheduler& s = Stage::get().scheduler();
    std::vector<std::unique_ptr<Plain>> targets;
    for (int i = 0; i < 4; ++i) targets.push_back(std::make_unique<Plain>());
    Plain* a = targets[0].get();
    Plain* b = targets[1].get();
    Plain* c = targets[2].get();
    Plain* d = targets[3].get();
    // The name is captured as a pointer, which works because the callers pass string literals; the
    // vector is captured by reference.
    auto hook = [&](const char* name) { return [&order, name](float) { order.push_back(name); }; };
    bool moveD = false;
    s.scheduleUpdate(
        a,
        [&](float) {
            order.push_back("a");
            // Moves d to the front while the hooks are being run. It still runs last in this step
            // and comes first in the next.
            if (moveD) s.scheduleUpdate(d, hook("d"), -1);
        },
        0);
    s.scheduleUpdate(b, hook("b"), 1);
    s.scheduleUpdate(c, hook("c"), 0);
    s.scheduleUpdate(d, hook("d"), 1);
    s.scheduleUpdate(b, hook("b"), 0);  // scheduled before c: runs before it
    Stage::get().step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
    order.clear();
    moveD = true;
    Stage::get().step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"})) << "the move waits for the phase end";
    order.clear();
    moveD = false;
    Stage::get().step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "a", "b", "c"}));
    // The vector is used again below, so hooks left here would add their names to the second part.
    s.unscheduleUpdate(a);
    s.unscheduleUpdate(b);
    s.unscheduleUpdate(c);
    s.unscheduleUpdate(d);

    // 300 hooks and timers over three priorities; two in three leave.
    order.clear();
    std::vector<std::unique_ptr<Plain>> many;
    std::vector<std::string> want[3];
    std::vector<std::string> timers;
    for (int i = 0; i < 300; ++i) {
        many.push_back(std::make_unique<Plain>());
        std::string name = std::to_string(i);
        s.scheduleUpdate(
            many.back().get(), [&order, name](float) { order.push_back(name); }, i % 3);
        s.schedule(many.back().get(), "t", [&order, name](float) { order.push_back("t" + name); });
        // Must match the condition of the removal loop below. Those that stay are odd and not
        // multiples of 3 (1, 5, 7, 11 and so on), 100 in all. Multiples of 3 all leave, so the
        // list for priority 0 stays empty.
        if (i % 3 == 0 || i % 2 == 0) continue;
        want[i % 3].push_back(name);
        timers.push_back("t" + name);
    }
    for (int i = 0; i < 300; ++i)
        if (i % 3 == 0 || i % 2 == 0) many[static_cast<size_t>(i)].reset();  // destruction unschedules
    EXPECT_EQ(s.timerCount(), timers.size());
    Stage::get().step(0.1);
    // The expected order is the hooks grouped by priority, each group in scheduling order,
    // followed by the timers in scheduling order regardless of priority.
    std::vector<std::string> all = want[0];
    all.insert(all.end(), want[1].begin(), want[1].end());
    all.insert(all.end(), want[2].begin(), want[2].end());
    all.insert(all.end(), timers.begin(), timers.end());
    EXPECT_EQ(order, all);
    for (auto& p : many)
        if (p) s.unscheduleAllForTarget(p.get());
    EXPECT_EQ(s.timerCount(), 0u);
}

namespace {

TEST_F(SchedulerTest, TheNextBoundedFiringIsTheSoonestOfATargetsCountedOrDelayedTimers) {
    Scheduler& s = Stage::get().scheduler();
    Ticker* t = addTicker();
    EXPECT_EQ(s.nextBoundedFiring(t), -1);
    // A timer for ever is the target at rest.
    t->schedule(ENGINE_TIMER(Ticker::tick), 1.f);
    // This endless timer stays scheduled to the end, so each later -1 also shows that it is left
    // out.
    EXPECT_EQ(s.nextBoundedFiring(t), -1);
    // A one-shot 0.2 s away, then 0.1 s away after 0.1 s, then gone.
    t->scheduleOnce(ENGINE_TIMER(Ticker::tickOther), 0.2f);
    EXPECT_NEAR(s.nextBoundedFiring(t), 0.2, 1e-6);
    Stage::get().step(0.1);
    EXPECT_NEAR(s.nextBoundedFiring(t), 0.1, 1e-6);
    Stage::get().step(0.1);
    EXPECT_EQ(t->other.size(), 1u);
    EXPECT_EQ(s.nextBoundedFiring(t), -1);
    // A loader every step after a delay: its first firing counts, the rest not.
    t->schedule(ENGINE_TIMER(Ticker::tickOther), 0.f, kRepeatForever, 0.1f);
    EXPECT_NEAR(s.nextBoundedFiring(t), 0.1, 1e-6);
    Stage::get().step(0.1);
    // With the delay over, what remains is an endless repeat, which no longer counts as bounded.
    EXPECT_EQ(s.nextBoundedFiring(t), -1);
    t->unschedule(ENGINE_TIMER(Ticker::tickOther));
    // A counted repeat stays bounded until its last firing.
    t->schedule(ENGINE_TIMER(Ticker::tickOther), 0.5f, 1, 0.f);
    EXPECT_NEAR(s.nextBoundedFiring(t), 0.5, 1e-6);
    Stage::get().step(0.5);
    EXPECT_NEAR(s.nextBoundedFiring(t), 0.5, 1e-6);
    Stage::get().step(0.5);
    EXPECT_EQ(s.nextBoundedFiring(t), -1);
    // A paused target waits for nothing.
    t->scheduleOnce(ENGINE_TIMER(Ticker::tickOther), 0.3f);
    s.pauseTarget(t);
    EXPECT_EQ(s.nextBoundedFiring(t), -1);
    s.resumeTarget(t);
    // No step ran during the pause, so the full 0.3 s is still to come.
    EXPECT_NEAR(s.nextBoundedFiring(t), 0.3, 1e-6);
}

}  // namespace
