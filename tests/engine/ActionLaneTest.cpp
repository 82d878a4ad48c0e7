// Plain moves and fades the runner steps itself, in its lanes: the same
// numbers as the actions' own steps, run order within a target, pause,
// stop, removal and the time the actions report.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ActionCall.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionInterval.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRunner.h"
#include "engine/ActionSequence.h"
#include "engine/ColorOpacity.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// A kind that keeps the base setters: its plain moves and fades go to lanes.
class Plain : public Node, public ColorOpacity {
public:
    Plain() { settersDirectAs<Plain>(); }
};

// Subclasses that change nothing: the runner leaves them to their own step,
// which is what the lanes must match.
class OwnMove : public ActionMoveTo {
public:
    using ActionMoveTo::ActionMoveTo;
};
class OwnFade : public ActionFadeTo {
public:
    using ActionFadeTo::ActionFadeTo;
};
class OwnFadeIn : public ActionFadeIn {
public:
    using ActionFadeIn::ActionFadeIn;
};
class OwnFadeOut : public ActionFadeOut {
public:
    using ActionFadeOut::ActionFadeOut;
};

// An action that is no interval and answers a lane anyway, naming another
// action as its interval: the runner must not take it.
class Pretender : public Action {
public:
    explicit Pretender(ActionInterval* other) : m_other(other) {}
    ActionLane lane() override {
        ActionLane lane;
        lane.kind = ActionLane::kMove;
        lane.sink = getTarget();
        lane.interval = m_other;
        return lane;
    }
    Object* copy() const override { return new Pretender(m_other); }

private:
    ActionInterval* m_other;
};

ActionRunner& runner() {
    return Stage::get().actions();
}

class ActionLaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Stage::get().runScene(scene);
        Stage::get().step(0);
    }
    Plain* add(float x = 0, float y = 0) {
        auto* n = new Plain();
        n->setPosition(x, y);
        scene->addChild(n);
        n->release();
        return n;
    }
    // Runs an action made with new (count 1) and keeps that reference.
    template <class A>
    A* run(Node* n, A* action) {
        n->runAction(action);
        return action;
    }
    engine::testing::EngineGuard guard;
    Scene* scene = nullptr;
};

}  // namespace

struct LaneCase {
    const char* name;
    double duration;
    std::vector<double> steps;
};

// Each case runs a laned action beside its own-step twin on another node:
// position, opacity, time and end match bit for bit at every step.
TEST_F(ActionLaneTest, LanedStepsMatchTheActionsOwnStepExactly) {
    const std::vector<LaneCase> cases = {
        {"sixtieths", 0.5, std::vector<double>(40, 1.0 / 60)},
        {"zero length", 0, {1.0 / 60, 1.0 / 60}},
        {"inside the tolerance", 1e-7, {0.0, 1e-9, 1.0}},
        {"uneven", 1.0, {0.1, 0.0, 0.35, 0.2, 0.3499995, 0.3}},
        // t rounds to 1 in float while the end is still ahead.
        {"rounds to the end early", 1000, {999.99998, 1e-6, 1}},
        {"long", 1e6, {1.0 / 60, 1.0 / 30, 250000, 1e6}},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        Plain* laned[4];
        Plain* own[4];
        Action* lanedActions[4];
        Action* ownActions[4];
        for (int i = 0; i < 4; ++i) {
            // From far to near 0, so that start + (end - start) is not the end.
            laned[i] = add(1e8f, 4);
            own[i] = add(1e8f, 4);
            laned[i]->setOpacity(200);
            own[i]->setOpacity(200);
        }
        lanedActions[0] = run(laned[0], new ActionMoveTo(c.duration, Vec2(0.1f, 1e4f)));
        ownActions[0] = run(own[0], new OwnMove(c.duration, Vec2(0.1f, 1e4f)));
        lanedActions[1] = run(laned[1], new ActionFadeTo(c.duration, 7));
        ownActions[1] = run(own[1], new OwnFade(c.duration, 7));
        lanedActions[2] = run(laned[2], new ActionFadeIn(c.duration));
        ownActions[2] = run(own[2], new OwnFadeIn(c.duration));
        lanedActions[3] = run(laned[3], new ActionFadeOut(c.duration));
        ownActions[3] = run(own[3], new OwnFadeOut(c.duration));
        EXPECT_EQ(runner().laneCount(), 4u);
        for (size_t s = 0; s < c.steps.size(); ++s) {
            Stage::get().step(c.steps[s]);
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(::testing::Message() << "step " << s << " action " << i);
                EXPECT_EQ(laned[i]->getPositionX(), own[i]->getPositionX());
                EXPECT_EQ(laned[i]->getPositionY(), own[i]->getPositionY());
                EXPECT_EQ(laned[i]->getOpacity(), own[i]->getOpacity());
                EXPECT_EQ(laned[i]->getDisplayedOpacity(), own[i]->getDisplayedOpacity());
                auto* l = static_cast<ActionInterval*>(lanedActions[i]);
                auto* o = static_cast<ActionInterval*>(ownActions[i]);
                EXPECT_EQ(l->getElapsed(), o->getElapsed());
                EXPECT_EQ(l->isDone(), o->isDone());
                EXPECT_EQ(l->getTarget(), o->getTarget() ? laned[i] : nullptr);
                EXPECT_EQ(runner().numberOfRunningActionsInTarget(laned[i]),
                          runner().numberOfRunningActionsInTarget(own[i]));
            }
        }
        EXPECT_EQ(laned[0]->getPosition(), Vec2(0.1f, 1e4f));
        EXPECT_EQ(laned[3]->getOpacity(), 0);
        EXPECT_EQ(runner().laneCount(), 0u);
        for (int i = 0; i < 4; ++i) {
            lanedActions[i]->release();
            ownActions[i]->release();
            laned[i]->removeFromParent();
            own[i]->removeFromParent();
        }
    }
}

TEST_F(ActionLaneTest, OnlyPlainMovesAndFadesOnKindsWithTheBaseSettersGoToLanes) {
    Plain* plain = add();
    plain->runAction(ActionMoveTo::create(1, Vec2(1, 1)));
    plain->runAction(ActionFadeTo::create(1, 0));
    EXPECT_EQ(runner().laneCount(), 2u);
    // A node without the opacity protocol still moves in a lane; its fade
    // does nothing and stays with the walk, as do other kinds and actions.
    Node* bare = Node::create();
    scene->addChild(bare);
    bare->runAction(ActionMoveTo::create(1, Vec2(1, 1)));
    bare->runAction(ActionFadeTo::create(1, 0));
    EXPECT_EQ(runner().laneCount(), 3u);
    // A kind that does not declare the base setters steps through its own.
    struct Own : Node, ColorOpacity {};
    auto* own = new Own();
    scene->addChild(own);
    own->release();
    own->runAction(ActionMoveTo::create(1, Vec2(1, 1)));
    own->runAction(ActionFadeTo::create(1, 0));
    EXPECT_EQ(runner().laneCount(), 3u);
    Plain* other = add();
    other->runAction(ActionMoveBy::create(1, Vec2(1, 1)));
    auto* ownMove = new OwnMove(1, Vec2(1, 1));
    ownMove->autorelease();
    other->runAction(ownMove);
    other->runAction(ActionMoveTo::create(1, Vec2(1, 1)));  // after actions that are not
    EXPECT_EQ(runner().laneCount(), 3u);
    Stage::get().step(0.5);
    EXPECT_EQ(plain->getPosition(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bare->getPosition(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(own->getPosition(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(own->getOpacity(), 127);
    auto* pretender = new Pretender(ActionMoveTo::create(1, Vec2(1, 1)));
    add()->runAction(pretender);
    pretender->release();
    EXPECT_EQ(runner().laneCount(), 3u);
    Stage::get().step(0.5);
}

// A lane steps before the walk, so an action goes to one only when every
// action its target ran before it did: the later of two that set one value wins.
TEST_F(ActionLaneTest, RunOrderWithinATargetHolds) {
    // The move-by first: the move-to is walked after it and sets x outright.
    Plain* byThenTo = add();
    byThenTo->runAction(ActionMoveBy::create(1, Vec2(10, 0)));
    byThenTo->runAction(ActionMoveTo::create(1, Vec2(100, 0)));
    // The move-to first: in a lane, then the move-by adds its part.
    Plain* toThenBy = add();
    toThenBy->runAction(ActionMoveTo::create(1, Vec2(100, 0)));
    toThenBy->runAction(ActionMoveBy::create(1, Vec2(10, 0)));
    // Two move-tos in lanes: the later one wins.
    Plain* twoTos = add();
    twoTos->runAction(ActionMoveTo::create(1, Vec2(100, 0)));
    twoTos->runAction(ActionMoveTo::create(1, Vec2(-100, 0)));
    EXPECT_EQ(runner().laneCount(), 3u);
    Stage::get().step(0.5);
    EXPECT_FLOAT_EQ(byThenTo->getPositionX(), 50.f);
    EXPECT_FLOAT_EQ(toThenBy->getPositionX(), 55.f);
    EXPECT_FLOAT_EQ(twoTos->getPositionX(), -50.f);
    Stage::get().step(0.5);
    EXPECT_FLOAT_EQ(byThenTo->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(toThenBy->getPositionX(), 105.f);
    EXPECT_FLOAT_EQ(twoTos->getPositionX(), -100.f);
}

// Targets whose actions are all in lanes are not walked; one that then gets
// another action is walked from the next step, in first-action order.
TEST_F(ActionLaneTest, ATargetWithOnlyLanesJoinsTheWalkInItsPlace) {
    std::vector<int> calls;
    auto call = [&calls](int n) {
        return ActionSequence::create({ActionCall::create([&calls, n] { calls.push_back(n); })});
    };
    Plain* first = add();
    Plain* second = add();
    Plain* later = add();
    first->runAction(ActionMoveTo::create(10, Vec2(10, 0)));
    second->runAction(call(2));
    later->runAction(ActionMoveBy::create(10, Vec2(0, 10)));  // walked
    Stage::get().step(0.1);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    later->runAction(call(3));
    first->runAction(call(1));
    second->runAction(call(2));
    Stage::get().step(0.1);
    EXPECT_EQ(calls, (std::vector<int>{2, 1, 3, 2}));
    EXPECT_FLOAT_EQ(first->getPositionX(), 0.2f);
    // Its other actions done, the first leaves the walk and its lanes go on.
    first->runAction(ActionFadeTo::create(0.1f, 0));
    EXPECT_EQ(runner().laneCount(), 2u);
    Stage::get().step(0.1);
    Stage::get().step(0.1);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_FLOAT_EQ(first->getPositionX(), 0.4f);
    EXPECT_EQ(runner().numberOfRunningActionsInTarget(first), 1u);
}

TEST_F(ActionLaneTest, PausedStoppedAndRemovedLanesKeepTheirTime) {
    // Nine targets; every other one loses its lane, so the rest move in the list.
    std::vector<Plain*> nodes;
    std::vector<ActionMoveTo*> moves;
    for (int i = 0; i < 9; ++i) {
        nodes.push_back(add());
        moves.push_back(run(nodes.back(), new ActionMoveTo(1, Vec2(100, 0))));
    }
    Stage::get().step(0.25);
    for (int i = 0; i < 9; i += 2) nodes[i]->stopAction(moves[i]);
    EXPECT_EQ(moves[0]->getElapsed(), 0.25);
    EXPECT_FALSE(moves[0]->isDone());
    EXPECT_EQ(moves[0]->getTarget(), nullptr);
    runner().pauseTarget(nodes[3]);
    nodes[7]->removeFromParent();  // destroyed with its lane
    Stage::get().step(0.25);
    EXPECT_EQ(moves[7]->getElapsed(), 0.25);
    EXPECT_EQ(runner().laneCount(), 3u);
    EXPECT_EQ(moves[3]->getElapsed(), 0.25);
    EXPECT_FLOAT_EQ(nodes[3]->getPositionX(), 25.f);
    EXPECT_EQ(moves[5]->getElapsed(), 0.5);
    EXPECT_FLOAT_EQ(nodes[5]->getPositionX(), 50.f);
    EXPECT_FLOAT_EQ(nodes[4]->getPositionX(), 25.f);
    runner().resumeTarget(nodes[3]);
    Stage::get().step(0.25);
    EXPECT_FLOAT_EQ(nodes[3]->getPositionX(), 50.f);
    // A stopped action runs again from its start, in a lane again.
    nodes[0]->runAction(moves[0]);
    EXPECT_EQ(moves[0]->getElapsed(), 0.0);
    EXPECT_EQ(runner().laneCount(), 4u);
    Stage::get().step(0.5);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 62.5f);  // from 25
    EXPECT_TRUE(moves[1]->isDone());
    EXPECT_EQ(nodes[1]->getPositionX(), 100.f);
    EXPECT_EQ(runner().laneCount(), 1u);  // the first; the rest are done
    // An action kept past a reset of the runner keeps its time.
    runner().reset();
    EXPECT_EQ(moves[0]->getElapsed(), 0.5);
    EXPECT_EQ(runner().laneCount(), 0u);
    for (ActionMoveTo* m : moves) m->release();
}

namespace {
// A child whose reaction to its parent's fade stops that fade, inside the
// fade's own step.
class StopsParentFade : public Node, public ColorOpacity {
public:
    Action* fade = nullptr;
    int seen = 0;

protected:
    void displayedChanged() override {
        ++seen;
        if (fade && getParent() && getDisplayedOpacity() < 200) getParent()->stopAction(fade);
    }
};
}  // namespace

TEST_F(ActionLaneTest, AFadeThatCascadesStepsItselfAndMayBeStoppedInItsStep) {
    Plain* parent = add();
    parent->setCascadeOpacityEnabled(true);
    auto* child = new StopsParentFade();
    parent->addChild(child);
    child->release();
    auto* fade = run(parent, new ActionFadeTo(1, 0));
    child->fade = fade;
    EXPECT_EQ(runner().laneCount(), 1u);
    Stage::get().step(0.1);
    Stage::get().step(0.1);
    EXPECT_GT(child->getDisplayedOpacity(), 200);
    EXPECT_EQ(child->getDisplayedOpacity(), parent->getOpacity());
    EXPECT_EQ(fade->getTarget(), parent);
    Stage::get().step(0.1);  // below 200: the child stops the fade
    const uint8_t stoppedAt = parent->getOpacity();
    EXPECT_LT(stoppedAt, 200);
    EXPECT_EQ(child->getDisplayedOpacity(), stoppedAt);
    EXPECT_EQ(fade->getTarget(), nullptr);
    EXPECT_DOUBLE_EQ(fade->getElapsed(), 0.3);
    EXPECT_EQ(runner().numberOfRunningActionsInTarget(parent), 0u);
    EXPECT_EQ(runner().laneCount(), 0u);
    const int seen = child->seen;
    Stage::get().step(0.1);
    EXPECT_EQ(parent->getOpacity(), stoppedAt);
    EXPECT_EQ(child->seen, seen);
    fade->release();
}
