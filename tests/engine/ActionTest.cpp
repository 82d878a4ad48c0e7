// The action timing protocol, sequences, repeats and stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionInterval.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRemoveSelf.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionRunner.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ColorOpacity.h"
#include "engine/Log.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Shared log that every Recorder, mark() and StepMark appends to, so a test compares one list for
// calls, exits and destructions in order. The fixture clears it on both sides of a test; a test
// that drains or removes nodes in its setup clears it again, as those also write here.
std::vector<std::string> g_trace;

class Recorder : public Node {
public:
    // The caller gets a borrowed pointer: unless a parent or a retain takes the node, the next
    // drain of the pool destroys it. One test uses just that to get a dead call target.
    static Recorder* make() {
        Recorder* r = new Recorder();
        r->autorelease();
        return r;
    }
    ~Recorder() override { g_trace.push_back("destroyed"); }
    void callA() { g_trace.push_back("A"); }
    void callB() { g_trace.push_back("B"); }
    void withNode(Node* n) { g_trace.push_back(n == this ? "node" : "other"); }
    // The data pointer is read as a zero-terminated string and copied into the trace at the moment
    // of the call, so it must stay valid until the action fires.
    void withData(Node*, void* data) { g_trace.push_back(static_cast<const char*>(data)); }
    // Logged before the base handler runs, so "exit" comes ahead of anything that the base exit
    // may cause to be logged.
    void onExit() override {
        g_trace.push_back("exit");
        Node::onExit();
    }
};

// A custom interval action recording every t it gets.
class TRecorder : public ActionInterval {
public:
    explicit TRecorder(double d) : ActionInterval(d) {}
    static TRecorder* make(double d) {
        TRecorder* a = new TRecorder(d);
        a->autorelease();
        return a;
    }
    // Counts starts apart from updates, which lets a test tell an action that was started but not
    // yet stepped (starts 1, ts empty) from one that was never reached.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++starts;
    }
    void update(float t) override { ts.push_back(t); }
    // Counts each stop call; the tests expect exactly one per run, at the natural end as well.
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
    // Carries over the duration alone: a copy begins with no recorded t and both counters at 0.
    Object* copy() const override { return new TRecorder(m_duration); }
    std::vector<float> ts;
    int starts = 0;
    int stops = 0;
};

// The callable keeps the pointer, not the text, so pass a string literal or something else that
// outlives the action.
ActionCall* mark(const char* text) {
    return ActionCall::create([text] { g_trace.push_back(text); });
}

// Each test gets a running scene and an empty trace. Nodes added to that scene are running at
// once, so their actions advance with the next Stage step.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        scene = Scene::create();
        Stage::get().runScene(scene);
    }
    void TearDown() override { g_trace.clear(); }
    // The scene owns the node, but the pool still holds its own reference until it is drained.
    // Tests that expect destruction at an exact moment drain first.
    Recorder* addRecorder() {
        Recorder* r = Recorder::make();
        scene->addChild(r);
        return r;
    }
    engine::testing::EngineGuard guard;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(ActionTest, RemovalInsideASequenceStillFiresTheDueCallbacksInOrder) {
    Recorder* r = addRecorder();
    r->runAction(ActionSequence::create(
        {ActionDelay::create(1.f), ActionCall::create(r, ENGINE_CALL(Recorder::callA)),
         ActionRemoveSelf::create(true), ActionCall::create(r, ENGINE_CALL(Recorder::callB))}));
    // Leaves the scene as the node's owner. With the pool's reference still pending, the moment of
    // destruction would not show who kept the node alive.
    ReleasePool::drain();
    WeakRef<Recorder> weak(r);
    Stage::get().setVisitHook([&weak] { g_trace.push_back(weak ? "alive at visit" : "gone at visit"); });
    // 59 frames of 1/60 s leave the delay just short of its 1 s. The next step covers it, and the
    // call, the removal and the second call, all without length, fall due together in that one
    // step.
    Stage::get().stepFrames(59);
    g_trace.clear();
    Stage::get().step(1.0 / 60);
    // "B" after "exit" shows the sequence carrying on although its target has left the scene. The
    // node is still alive when the visit hook runs and is destroyed later in the same step.
    std::vector<std::string> want = {"A", "exit", "B", "alive at visit", "destroyed"};
    EXPECT_EQ(g_trace, want);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_EQ(Stage::get().actions().targetCount(), 0u);
}

TEST_F(ActionTest, MoveRunBetweenStepsEndsAtTheStepThatCoversIt) {
    Recorder* r = addRecorder();
    r->setPosition(10, 20);
    r->runAction(ActionMoveTo::create(0.25f, Vec2(110, 20)));
    EXPECT_EQ(r->getPosition(), Vec2(10, 20));  // nothing happens when run
    Stage::get().step(0.25);
    EXPECT_EQ(r->getPosition(), Vec2(110, 20));
    EXPECT_EQ(r->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, ActionOnANodeNotRunningWaitsForTheEnter) {
    Recorder* r = Recorder::make();
    r->runAction(ActionMoveBy::create(0.5f, Vec2(10, 0)));
    Stage::get().scheduler();
    // Drives the runner by hand for twice the move's length. Were the action of a node outside the
    // running scene stepped, the move would be over here; instead it later starts from 0 and
    // reaches 10 x 0.25 / 0.5 = 5.
    Stage::get().actions().update(1.0);
    EXPECT_EQ(r->getPosition(), Vec2());
    scene->addChild(r);
    Stage::get().step(0.25);
    EXPECT_FLOAT_EQ(r->getPositionX(), 5.f);
    Stage::get().step(0.25);
    EXPECT_FLOAT_EQ(r->getPositionX(), 10.f);
}

TEST_F(ActionTest, TimingProtocolTable) {
    struct Case {
        double duration;
        std::vector<double> steps;
        std::vector<float> ts;
    };
    // Each row gives a duration, the step lengths and the t expected from each step. For 1.0 with
    // steps 0.25 and 2.0 the elapsed time passes the end at 2.25, and the last t is held at 1.
    const std::vector<Case> cases = {
        {0.0, {0.0}, {1.f}},  // zero length: t = 1 in its first step
        {0.0, {0.5}, {1.f}},
        {1.0, {0.5, 0.5}, {0.5f, 1.f}},
        {1.0, {0.25, 2.0}, {0.25f, 1.f}},  // never beyond 1
        {1.0, {1.0 - 5e-7}, {1.f}},        // within 1 us counts as reached
        {0.1,
         {1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60},
         {1.f / 6, 2.f / 6, 3.f / 6, 4.f / 6, 5.f / 6, 1.f}},  // ends on the sixth step
    };
    for (const Case& c : cases) {
        Recorder* r = addRecorder();
        TRecorder* a = TRecorder::make(c.duration);
        // The runner lets go of an action that has finished, so the test needs a reference of its
        // own to read the records afterwards.
        a->retain();
        r->runAction(a);
        for (double dt : c.steps) Stage::get().step(dt);
        // An assertion that ends the test, since the loop below indexes both lists by the same i.
        ASSERT_EQ(a->ts.size(), c.ts.size()) << "duration " << c.duration;
        for (size_t i = 0; i < c.ts.size(); ++i) EXPECT_NEAR(a->ts[i], c.ts[i], 1e-5) << "step " << i;
        // This and the next check prove that the action ended. The tolerance of 1e-5 above cannot:
        // in the row that stops 5e-7 short, an unrounded t of 0.9999995 would pass it too.
        EXPECT_EQ(a->stops, 1);
        EXPECT_EQ(r->numberOfRunningActions(), 0);
        a->release();
        r->removeFromParent();
    }
}

namespace {
// A move that also records its t (the runner steps a plain move-to without
// a virtual call: a subclass must still get its own update).
class RecordingMove : public ActionMoveTo {
public:
    using ActionMoveTo::ActionMoveTo;
    // Records t and then moves through the base, so the test can check both that this override was
    // called and that the node still moved.
    void update(float t) override {
        ts.push_back(t);
        ActionMoveTo::update(t);
    }
    std::vector<float> ts;
};
// A fade that only adds a query, and one that keeps the opacity at its end.
class QueryFade : public ActionFadeTo {
public:
    using ActionFadeTo::ActionFadeTo;
    uint8_t end() const { return m_end; }
};
class EndFade : public ActionFadeTo {
public:
    using ActionFadeTo::ActionFadeTo;
    // Ignores t and writes the end value on every step. If the runner used the plain fade's
    // arithmetic instead, the opacity after the steps below would be 63 and not 0.
    void update(float) override { ActionFadeTo::update(1.f); }
};
class FadedRecorder : public Recorder, public ColorOpacity {};
}  // namespace

TEST_F(ActionTest, SubclassesOfDirectlySteppedActionsRunTheirOwnUpdate) {
    // Takes over the caller's reference: the action comes in from new, the node keeps it while it
    // runs, and the release drops the creator's count. Only `move` is retained beforehand, because
    // its ts is read after it has finished.
    auto add = [this](Action* action) {
        FadedRecorder* n = new FadedRecorder();
        scene->addChild(n);
        n->release();
        n->runAction(action);
        action->release();
        return n;
    };
    auto* move = new RecordingMove(1.0, Vec2(100, 0));
    move->retain();
    FadedRecorder* moved = add(move);
    FadedRecorder* plainFade = add(new ActionFadeTo(1.0, 0));
    FadedRecorder* queryFade = add(new QueryFade(1.0, 0));
    FadedRecorder* fadeIn = add(new ActionFadeIn(1.0));
    FadedRecorder* endFade = add(new EndFade(1.0, 0));
    Stage::get().step(0.25);
    Stage::get().step(0.5);
    EXPECT_EQ(move->ts, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(moved->getPositionX(), 75.f);
    // 63.75 is cut down to a whole 63, not rounded up. The fade in below likewise gives 255 x 0.75
    // = 191.25, stored as 191; it counts up from 0 although the node was at 255.
    EXPECT_EQ(plainFade->getOpacity(), 63);  // 255 x 0.25
    EXPECT_EQ(queryFade->getOpacity(), plainFade->getOpacity());
    EXPECT_EQ(fadeIn->getOpacity(), 191);
    EXPECT_EQ(endFade->getOpacity(), 0);
    Stage::get().step(0.25);
    EXPECT_EQ(move->ts.back(), 1.f);
    EXPECT_EQ(moved->getPositionX(), 100.f);
    EXPECT_EQ(Stage::get().actions().targetCount(), 0u);
    move->release();
}

namespace {
// A kind that keeps the base setters and says so, and a subclass of it
// that overrides them: moves and fades set the first's fields directly and
// must still call the second's overrides.
class DirectFaded : public Node, public ColorOpacity {
public:
    // The declaration holds for the named type itself. CountingFaded also runs this constructor,
    // yet reports false from keepsBaseSetters(), which is what keeps its overrides from being
    // bypassed.
    DirectFaded() { settersDirectAs<DirectFaded>(); }
};
class CountingFaded : public DirectFaded {
public:
    // Counts the call and passes it on, so this kind ends with the same position as DirectFaded
    // and the two can share one set of expected values.
    void setPosition(const Vec2& p) override {
        ++positions;
        DirectFaded::setPosition(p);
    }
    void setOpacity(uint8_t o) override {
        ++opacities;
        DirectFaded::setOpacity(o);
    }
    int positions = 0, opacities = 0, displayed = 0;

protected:
    void displayedChanged() override { ++displayed; }
};
}  // namespace

TEST_F(ActionTest, MovesAndFadesSetFieldsDirectlyOnlyOnKindsThatDeclareIt) {
    auto* direct = new DirectFaded();
    auto* counting = new CountingFaded();
    EXPECT_TRUE(direct->keepsBaseSetters());
    EXPECT_FALSE(counting->keepsBaseSetters());
    // Recorder overrides no setter, but it does not declare so either, and an undeclared subclass
    // counts as not keeping them. Plain Node does.
    EXPECT_FALSE(Recorder::make()->keepsBaseSetters());
    EXPECT_TRUE(Node::create()->keepsBaseSetters());
    for (DirectFaded* n : {direct, static_cast<DirectFaded*>(counting)}) {
        scene->addChild(n);
        n->release();
        // A cascading parent: the direct opacity path still reaches the child.
        n->setCascadeOpacityEnabled(true);
        auto* child = new DirectFaded();
        n->addChild(child);
        child->release();
        // Both coordinates matter for the checks: the move-to goes from x 10 to 110 and holds y at
        // 0, while the move-by works on y.
        n->setPosition(10, 0);
        n->runAction(ActionMoveTo::create(1.f, Vec2(110, 0)));
        n->runAction(ActionMoveBy::create(1.f, Vec2(0, 40)));
        n->runAction(ActionFadeTo::create(1.f, 55));
    }
    // Taken after the setup, because placing the node above may already go through the counted
    // override.
    const int setsBefore = counting->positions;
    Stage::get().step(0.25);
    Stage::get().step(0.25);
    for (DirectFaded* n : {direct, static_cast<DirectFaded*>(counting)}) {
        SCOPED_TRACE(n == direct ? "direct" : "counting");
        // Halfway: 10 + (110 - 10) x 0.5 = 60.
        EXPECT_FLOAT_EQ(n->getPositionX(), 60.f);
        // The move-to sets y back to 0, then the move-by adds its step's part.
        EXPECT_FLOAT_EQ(n->getPositionY(), 10.f);
        EXPECT_EQ(n->getOpacity(), 155);  // 255 - 200 x 0.5
        auto* child = dynamic_cast<DirectFaded*>(n->getChildren().front());
        EXPECT_EQ(child->getDisplayedOpacity(), 155);
        // The kept transform follows the direct writes.
        EXPECT_FLOAT_EQ(n->nodeToParentTransform().tx, 60.f);
    }
    EXPECT_EQ(counting->positions - setsBefore, 4);  // two moves, two steps
    // One fade over two steps makes two calls.
    EXPECT_EQ(counting->opacities, 2);
    EXPECT_GE(counting->displayed, 2);
    Stage::get().step(0.5);
    EXPECT_FLOAT_EQ(direct->getPositionX(), 110.f);
    // The last step covers half the time, so the move-by adds 40 x 0.5 = 20 on top of the y of 0
    // that the move-to has just written. The 10 added in each earlier step was overwritten, so y
    // never reaches 40.
    EXPECT_FLOAT_EQ(direct->getPositionY(), 20.f);
    EXPECT_EQ(direct->getOpacity(), 55);
}

TEST_F(ActionTest, InstantFiresInItsFirstStepNotWhenRun) {
    Recorder* r = addRecorder();
    r->runAction(ActionHide::create());
    EXPECT_TRUE(r->isVisible());
    // A step of length 0 is still a step: an instant action needs no time to pass, only its turn.
    Stage::get().step(0);
    EXPECT_FALSE(r->isVisible());
    r->runAction(ActionShow::create());
    Stage::get().step(0);
    EXPECT_TRUE(r->isVisible());
}

TEST_F(ActionTest, ActionRunDuringTheActionPhaseStartsNextStep) {
    Recorder* r = addRecorder();
    TRecorder* later = TRecorder::make(1.0);
    // The callable below captures a bare pointer and takes no reference, so the test keeps the
    // action alive until its counters are read.
    later->retain();
    r->runAction(ActionCall::createWithNode([later](Node* n) { n->runAction(later); }));
    Stage::get().step(0.5);
    // runAction starts the action at once, even inside the phase, but its first update waits for
    // the next step. The 0.5 s of the current step is not charged to it, hence t = 0.5 and not 1
    // afterwards.
    EXPECT_EQ(later->starts, 1);
    EXPECT_TRUE(later->ts.empty());
    Stage::get().step(0.5);
    ASSERT_EQ(later->ts.size(), 1u);
    EXPECT_FLOAT_EQ(later->ts[0], 0.5f);
    later->release();
}

TEST_F(ActionTest, SequenceStartsChildrenWhenReachedAndFinishesSkippedOnes) {
    Recorder* r = addRecorder();
    TRecorder* first = TRecorder::make(0.5);
    TRecorder* second = TRecorder::make(0.5);
    TRecorder* third = TRecorder::make(1.0);
    r->runAction(ActionSequence::create({first, mark("x"), second, mark("y"), third}));
    Stage::get().step(0.25);
    EXPECT_EQ(second->starts, 0);
    // The children cover 0 to 0.5, 0.5 to 1.0 and 1.0 to 2.0. The second is jumped over whole, yet
    // is still started and given one update with t = 1, so that its end state is applied before y
    // fires. The sequence is still running here, which keeps the three pointers valid.
    Stage::get().step(1.0);  // to 1.25: first and second finish, x and y fire, third gets 0.25
    EXPECT_EQ(first->ts.back(), 1.f);
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(second->starts, 1);
    ASSERT_EQ(second->ts.size(), 1u);
    EXPECT_EQ(second->ts[0], 1.f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"x", "y"}));
    ASSERT_EQ(third->ts.size(), 1u);
    EXPECT_NEAR(third->ts[0], 0.25f, 1e-6);
}

TEST_F(ActionTest, StopFromOutsideDropsPendingCallbacks) {
    Recorder* r = addRecorder();
    Action* seq = r->runAction(ActionSequence::create({ActionDelay::create(1.f), mark("late")}));
    seq->setTag(7);
    EXPECT_EQ(r->getActionByTag(7), seq);
    Stage::get().step(0.5);
    r->stopActionByTag(7);
    // Would take the sequence to 1.5 s, past the delay's end at 1 s, had it not been stopped at
    // 0.5 s.
    Stage::get().step(1.0);
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(r->getActionByTag(7), nullptr);
}

TEST_F(ActionTest, RepeatCompletesEachPassInOrder) {
    Recorder* r = addRecorder();
    r->runAction(ActionRepeat::create(ActionSequence::create({mark("a"), ActionDelay::create(0.5f)}), 3));
    Stage::get().step(0.1);
    EXPECT_EQ(g_trace.size(), 1u);
    // Each pass marks first and then waits 0.5 s, so marks fall at 0, 0.5 and 1.0. The step from
    // 0.1 to 1.1 crosses two of them, and both must fire. The whole repeat ends at 1.5 s, so the
    // step to 2.1 adds no fourth.
    Stage::get().step(1.0);  // to 1.1: passes two and three begin
    EXPECT_EQ(g_trace.size(), 3u);
    Stage::get().step(1.0);
    EXPECT_EQ(g_trace.size(), 3u);
    EXPECT_EQ(r->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, RepeatZeroEndsWithoutRunningTheInnerAction) {
    Recorder* r = addRecorder();
    TRecorder* inner = TRecorder::make(1.0);
    inner->retain();
    r->runAction(ActionRepeat::create(inner, 0));
    Stage::get().step(0);
    // With no passes to make, the inner action is not even started, and the repeat finishes in its
    // first step of length 0.
    EXPECT_EQ(inner->starts, 0);
    EXPECT_EQ(r->numberOfRunningActions(), 0);
    inner->release();
}

TEST_F(ActionTest, RepeatForeverOfAZeroLengthActionRunsOnePassAStep) {
    Recorder* r = addRecorder();
    r->runAction(ActionRepeatForever::create(mark("tick")));
    Stage::get().step(0);
    Stage::get().step(1.0);
    Stage::get().step(1.0);
    // Three steps give three marks whatever their length. Without the limit of one pass a step, an
    // inner action of no length would never use up the step's time.
    EXPECT_EQ(g_trace.size(), 3u);
    EXPECT_EQ(r->numberOfRunningActions(), 1);
}

TEST_F(ActionTest, RepeatForeverRelativeMoveAddsUpExactlyOverPasses) {
    Recorder* r = addRecorder();
    r->runAction(ActionRepeatForever::create(ActionMoveBy::create(0.5f, Vec2(10, 0))));
    // 1.25 / 0.5 = 2.5 passes of 10 each, so 25. Each pass must begin from exactly where the one
    // before it ended; a pass cut off at the step's boundary would lose distance.
    Stage::get().step(1.25);  // two passes and a half
    EXPECT_NEAR(r->getPositionX(), 25.f, 1e-4);
    Stage::get().stepFrames(15);  // to 1.5
    EXPECT_NEAR(r->getPositionX(), 30.f, 1e-3);
}

TEST_F(ActionTest, ConcurrentMoveBysAddUp) {
    Recorder* r = addRecorder();
    r->runAction(ActionMoveBy::create(1.f, Vec2(10, 0)));
    r->runAction(ActionMoveBy::create(1.f, Vec2(0, 20)));
    r->runAction(ActionMoveBy::create(0.5f, Vec2(5, 5)));
    Stage::get().step(1.0);
    // Each move-by adds its own part to the current position instead of writing an absolute one:
    // 10 + 5 = 15 and 20 + 5 = 25. The half-second move adds its 5 once, though the step is twice
    // its length.
    EXPECT_EQ(r->getPosition(), Vec2(15, 25));
}

TEST_F(ActionTest, CallActionsSkipADestroyedTargetAndPassNodeAndData) {
    Recorder* r = addRecorder();
    Recorder* gone = Recorder::make();
    static char data[] = "data";
    r->runAction(ActionSequence::create({ActionCall::create(gone, ENGINE_CALL(Recorder::callA)),
                                         ActionCall::create(r, ENGINE_CALLN(Recorder::withNode)),
                                         ActionCall::create(r, ENGINE_CALLND(Recorder::withData), data)}));
    // The call action does not keep its target alive, so this destroys it. The sequence must skip
    // that call and go on to the other two.
    ReleasePool::drain();  // destroys `gone`
    g_trace.clear();
    Stage::get().step(0);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"node", "data"}));
}

TEST_F(ActionTest, HiddenNodesRunTheirActionsAndStopAllStopsThem) {
    Recorder* r = addRecorder();
    r->setVisible(false);
    r->runAction(ActionMoveBy::create(1.f, Vec2(10, 0)));
    r->runAction(ActionDelay::create(5.f));
    Stage::get().step(0.5);
    EXPECT_FLOAT_EQ(r->getPositionX(), 5.f);
    EXPECT_EQ(r->numberOfRunningActions(), 2);
    r->stopAllActions();
    EXPECT_EQ(r->numberOfRunningActions(), 0);
    Stage::get().step(0.5);
    EXPECT_FLOAT_EQ(r->getPositionX(), 5.f);
}

TEST_F(ActionTest, CountsBetweenStepsAreUnchangedByStepping) {
    Recorder* r = addRecorder();
    Action* a = r->runAction(ActionDelay::create(1.f));
    // Pending pool references are dropped first; otherwise a drain during the step could lower the
    // counts and hide or imitate a leak.
    ReleasePool::drain();
    int nodeCount = r->getReferenceCount();
    int actionCount = a->getReferenceCount();
    Stage::get().step(0.1);
    EXPECT_EQ(r->getReferenceCount(), nodeCount);
    EXPECT_EQ(a->getReferenceCount(), actionCount);
}

TEST_F(ActionTest, DestroyingTheTargetReleasesItsActions) {
    Recorder* r = Recorder::make();
    // The node is never given a parent, so the pool holds its only reference. Running an action on
    // it must not add one, or the drain below would leave both alive.
    WeakRef<Action> weak(r->runAction(ActionDelay::create(1.f)));
    ReleasePool::drain();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(Stage::get().actions().targetCount(), 0u);
    Stage::get().step(1.0);
}

TEST_F(ActionTest, CopyIsAFreshUnstartedCloneAndReverseOfMoveByNegates) {
    Recorder* r = addRecorder();
    ActionSequence* seq = ActionSequence::create({ActionMoveBy::create(0.5f, Vec2(10, 0)), mark("m")});
    // Cloned before the sequence runs. The clone and the reverse each come with a reference that
    // the test owns and releases at the end.
    Action* clone = seq->clone();
    Action* back = seq->reverse();
    ASSERT_NE(back, nullptr);
    r->runAction(seq);
    Stage::get().step(1.0);
    r->runAction(clone);
    Stage::get().step(1.0);
    r->runAction(back);
    Stage::get().step(1.0);
    // +10 from the sequence, +10 from the clone and -10 from the reverse leave 10. The mark fires
    // once in each of the three.
    EXPECT_FLOAT_EQ(r->getPositionX(), 10.f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"m", "m", "m"}));
    clone->release();
    back->release();
    // A move-to knows its end but not where it will start, so it has no reverse and answers null.
    EXPECT_EQ(ActionMoveTo::create(1.f, Vec2())->reverse(), nullptr);
}

TEST_F(ActionTest, ATargetDestroyedByAnEarlierActionIsNotSteppedLater) {
    Recorder* killer = addRecorder();
    Recorder* victim = addRecorder();
    WeakRef<Recorder> weak(victim);
    // Runs ahead of the victim because the killer got its first action first. The victim's delay
    // of 0.05 s falls inside the 0.1 s step, so only its destruction can keep "victim" out of the
    // trace.
    killer->runAction(ActionCall::create([this, victim] { scene->removeChild(victim, true); }));
    victim->runAction(ActionSequence::create({ActionDelay::create(0.05f), mark("victim")}));
    ReleasePool::drain();
    Stage::get().step(0.1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "victim"), 0);
    EXPECT_EQ(Stage::get().actions().targetCount(), 0u);
}

TEST_F(ActionTest, EndlessActionsCannotBeSequencedOrRepeated) {
    Action* forever = ActionRepeatForever::create(ActionDelay::create(1.f));
    ActionSequence* seq = ActionSequence::create({mark("kept"), forever});
    // The endless action is left out and the rest of the sequence is kept. The repeat and the
    // repeat-forever of null are refused outright, and each of the three cases counts one
    // assertion.
    EXPECT_EQ(seq->count(), 1u);
    EXPECT_EQ(ActionRepeat::create(forever, 2), nullptr);
    EXPECT_EQ(ActionRepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Log::assertCount(), 3);
}

// Releases a node when the last copy of the callable holding it goes.
struct NodeHolder {
    // Takes over the caller's reference without retaining. A copied holder would release the node
    // twice, so the tests share one through a shared_ptr.
    explicit NodeHolder(Node* n) : node(n) {}
    ~NodeHolder() { node->release(); }
    Node* node;
};

TEST_F(ActionTest, ActionsDyingWithTheirTargetMayDestroyOtherTargets) {
    Recorder* a = new Recorder();
    Recorder* b = new Recorder();  // owned by a's actions only
    WeakRef<Recorder> weakB(b);
    b->runAction(ActionDelay::create(1.f));
    b->runAction(ActionMoveBy::create(1.f, Vec2(1, 1)));
    auto holder = std::make_shared<NodeHolder>(b);
    a->runAction(ActionCall::create([holder] {}));
    a->runAction(ActionSequence::create({ActionDelay::create(1.f), ActionCall::create([holder] {})}));
    // From here the two callables are the only owners of the holder, and so of b.
    holder.reset();
    ReleasePool::drain();
    // Destroying a drops its actions, the last callable lets go of b, and b's two actions leave
    // the runner while a's removal is still under way. The runner's bookkeeping must bear this
    // nested removal.
    a->release();
    EXPECT_EQ(weakB.get(), nullptr);
    EXPECT_EQ(Stage::get().actions().targetCount(), 0u);

    // The same through a stop: stopping a's actions lets b go.
    Recorder* c = addRecorder();
    Recorder* d = new Recorder();
    WeakRef<Recorder> weakD(d);
    d->runAction(ActionDelay::create(1.f));
    d->runAction(ActionDelay::create(2.f));
    auto held = std::make_shared<NodeHolder>(d);
    c->runAction(ActionCall::create([held] {}));
    c->runAction(ActionCall::create([held] {}));
    held.reset();
    ReleasePool::drain();
    // Here c itself lives on while its list is emptied, and d disappears from the runner in the
    // middle of that. The step at the end shows that nothing still refers to d.
    c->stopAllActions();
    EXPECT_EQ(weakD.get(), nullptr);
    EXPECT_EQ(c->numberOfRunningActions(), 0);
    Stage::get().step(0.1);
}

namespace {

// An endless action that writes its target's name into the trace each step.
class StepMark : public ActionInterval {
public:
    StepMark(std::string name, std::function<void()> hook = nullptr)
        : ActionInterval(1e9), m_name(std::move(name)), m_hook(std::move(hook)) {}
    static StepMark* make(std::string name, std::function<void()> hook = nullptr) {
        StepMark* a = new StepMark(std::move(name), std::move(hook));
        a->autorelease();
        return a;
    }
    // Writes the name before calling the hook, so whatever the hook logs comes after it. A hook
    // may stop its own action, so touch no member after the call.
    void update(float) override {
        g_trace.push_back(m_name);
        if (m_hook) m_hook();
    }
    Object* copy() const override { return new StepMark(m_name, m_hook); }

private:
    std::string m_name;
    std::function<void()> m_hook;
};

}  // namespace

// Targets step in the order of their first action. A target whose actions all
// stop between steps goes to the back when it runs again; one stopped and
// restarted inside the phase keeps its place. Mass removal keeps the order.
TEST_F(ActionTest, TargetOrderSurvivesStopsRestartsAndMassRemoval) {
    std::vector<Recorder*> nodes;
    for (int i = 0; i < 6; ++i) nodes.push_back(addRecorder());
    Recorder* c = nodes[2];
    nodes[0]->runAction(StepMark::make("a", [c] {
        // The replacement c2 carries no tag, so the swap happens in the first step only and later
        // runs of the hook return here.
        if (!c->getActionByTag(7)) return;
        c->stopAllActions();
        c->runAction(StepMark::make("c2"));
    }));
    for (int i = 1; i < 6; ++i) {
        Action* a = nodes[static_cast<size_t>(i)]->runAction(
            StepMark::make(std::string(1, static_cast<char>('a' + i))));
        if (i == 2) a->setTag(7);
    }
    // With its only action stopped between steps, b gives up its place and joins again behind f.
    // The fourth target, d, is stopped for good.
    nodes[1]->stopAllActions();
    nodes[1]->runAction(StepMark::make("b"));
    nodes[3]->stopAllActions();
    Stage::get().step(0.1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a", "e", "f", "b"}))
        << "c's own step was stopped, c2 waits";
    g_trace.clear();
    Stage::get().step(0.1);
    // c2 steps in c's old place, between a and e, because c was emptied and refilled inside the
    // phase.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a", "c2", "e", "f", "b"}));
    EXPECT_EQ(Stage::get().actions().targetCount(), 5u);

    // Many targets, most leaving one by one: the rest keep their order.
    g_trace.clear();
    for (Recorder* n : nodes) n->stopAllActions();
    std::vector<Recorder*> many;
    for (int i = 0; i < 200; ++i) {
        many.push_back(addRecorder());
        many.back()->runAction(StepMark::make(std::to_string(i)));
    }
    std::vector<std::string> want;
    for (int i = 0; i < 200; ++i) {
        // Keeps 3, 13, 23 up to 193, which is 20 of 200. The other 180 leave one at a time, and
        // after the drain their pointers in `many` must not be used.
        if (i % 10 == 3)
            want.push_back(std::to_string(i));
        else
            many[static_cast<size_t>(i)]->removeFromParent();
    }
    ReleasePool::drain();
    EXPECT_EQ(Stage::get().actions().targetCount(), want.size());
    g_trace.clear();  // the exits and destructions
    Stage::get().step(0.1);
    EXPECT_EQ(g_trace, want);
}

// The walk fetches targets ahead of the one it steps: targets holding a
// single action (the second slot unused), one of them destroyed by an earlier
// target's step just before the walk reaches it, and one paused. A sanitizer
// build stops here on a fetch from a slot that holds nothing.
TEST_F(ActionTest, WalkOverOneActionTargetsWithOneDestroyedAheadOfIt) {
    const int count = 40;
    std::vector<Recorder*> nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(addRecorder());
    Recorder* victim = nodes[20];
    // Lets the victim outlive its removal from the scene, so that the release in the hook is the
    // one that destroys it, at a known point of the walk.
    victim->retain();
    for (int i = 0; i < count; ++i) {
        Recorder* n = nodes[static_cast<size_t>(i)];
        if (i == 14)
            n->runAction(StepMark::make("kill", [victim] {
                // Removal logs "exit" and drops the scene's reference; the release then logs
                // "destroyed". The hook would run again in a second step, with the victim gone, so
                // this test takes only one.
                if (victim->getParent()) victim->removeFromParent();
                victim->release();  // the last reference: gone in the walk
            }));
        else
            n->runAction(ActionMoveBy::create(1.f, Vec2(10, 0)));
    }
    nodes[30]->pauseSchedulerAndActions();
    ReleasePool::drain();  // the scene's references only, and the victim's extra one
    Stage::get().step(0.5);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"kill", "exit", "destroyed"}));
    for (int i = 0; i < count; ++i) {
        if (i == 14 || i == 20) continue;
        const float want = i == 30 ? 0.f : 5.f;
        EXPECT_FLOAT_EQ(nodes[static_cast<size_t>(i)]->getPositionX(), want) << "node " << i;
    }
    // Just the victim is gone from the 40. The paused target and the one that ran the hook still
    // count.
    EXPECT_EQ(Stage::get().actions().targetCount(), static_cast<size_t>(count - 1));
}

// A target's own actions keep their run order while its steps add more of
// them (past the two a target keeps in place), stop a later one, stop
// themselves and pause the target.
TEST_F(ActionTest, OneTargetsActionsKeepRunOrderWhileItsStepsChangeThem) {
    Recorder* r = addRecorder();
    bool grown = false, stopNow = false, pauseNow = false;
    // The hooks capture this test's locals by reference, so every step that runs them has to
    // happen before the test body returns. The `grown` flag makes a add x, y and z once instead of
    // in each step.
    r->runAction(StepMark::make("a", [&] {
        if (grown) return;
        grown = true;
        r->runAction(StepMark::make("x"));
        r->runAction(StepMark::make("y"))->setTag(2);
        r->runAction(StepMark::make("z", [&] {
            if (stopNow) r->stopActionByTag(3);
        }))->setTag(3);
    }));
    r->runAction(StepMark::make("b", [&] {
        if (stopNow) r->stopActionByTag(2);
        if (pauseNow) r->pauseSchedulerAndActions();
        // Clears the request once used; otherwise b would pause the target again in the first step
        // after the resume.
        pauseNow = false;
    }));
    Stage::get().step(0.1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a", "b"})) << "x, y and z wait for the next phase";
    g_trace.clear();
    Stage::get().step(0.1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a", "b", "x", "y", "z"}));
    EXPECT_EQ(r->numberOfRunningActions(), 5);

    stopNow = true;  // b stops y before its turn; z stops itself
    g_trace.clear();
    Stage::get().step(0.1);
    // z is in the trace because it writes its name before its hook stops it; y was stopped before
    // its turn. That leaves a, b and x.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a", "b", "x", "z"}));
    EXPECT_EQ(r->numberOfRunningActions(), 3);
    stopNow = false;

    pauseNow = true;  // b pauses its own target: x waits
    g_trace.clear();
    Stage::get().step(0.1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a", "b"}));
    g_trace.clear();
    Stage::get().step(0.1);
    EXPECT_TRUE(g_trace.empty());
    r->resumeSchedulerAndActions();
    Stage::get().step(0.1);
    // After the resume the walk starts again from a, not from x, where the pause had cut it off.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a", "b", "x"}));
}

// A target let go by its last owner during its own step and taken in again
// in the same step lives on with its new owner.
TEST_F(ActionTest, ATargetReparentedDuringItsOwnStepSurvivesTheDrain) {
    Recorder* r = addRecorder();
    Node* other = Node::create();
    scene->addChild(other);
    r->runAction(ActionCall::create([this, r, other] {
        // Drops the scene's reference, the last one from an owner, while the node's own action is
        // being stepped. Passing false leaves the node's actions alone. Until addChild below, the
        // step itself must keep the node alive.
        scene->removeChild(r, false);
        g_trace.push_back("removed");
        other->addChild(r);
    }));
    ReleasePool::drain();
    WeakRef<Recorder> weak(r);
    // The call fires in the first step alone. The second shows that no late release from the first
    // is still to come.
    Stage::get().step(0.1);
    Stage::get().step(0.1);
    ASSERT_NE(weak.get(), nullptr);
    EXPECT_EQ(r->getParent(), other);
    // Exactly one reference, that of the new parent: neither a leftover from the step nor one too
    // few. The removal below therefore destroys the node at once, without a drain.
    EXPECT_EQ(r->getReferenceCount(), 1);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "destroyed"), 0);
    other->removeChild(r, true);
    EXPECT_EQ(weak.get(), nullptr);
}
