// The action catalogue: easing values, timelines at fine and coarse steps,
// absolute and relative actions, spawn, reverse and copy.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ActionBezierBy.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionFlipX.h"
#include "engine/ActionJumpBy.h"
#include "engine/ActionJumpTo.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionRotateTo.h"
#include "engine/ActionScaleBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/ActionTintBy.h"
#include "engine/ActionTintTo.h"
#include "engine/ColorNode.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class ActionCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Stage::get().runScene(scene);
    }
    Sprite* sprite() {
        Sprite* s = Sprite::create();
        scene->addChild(s);
        return s;
    }
    engine::testing::EngineGuard guard;
    Scene* scene = nullptr;
};

struct EaseCase {
    ActionEase::Kind kind;
    float parameter;
    float t;
    float want;
};

TEST_F(ActionCatalogueTest, EasingValues) {
    using K = ActionEase::Kind;
    const EaseCase cases[] = {
        {K::Out, 2, 0.25f, 0.5f},
        {K::In, 2, 0.5f, 0.25f},
        {K::In, 1.5f, 0.25f, 0.125f},
        {K::InOut, 2, 0.25f, 0.125f},
        {K::InOut, 2, 0.75f, 0.875f},
        {K::SineIn, 0, 1.f, 1.f},
        {K::SineOut, 0, 1.f / 3.f, 0.5f},
        {K::SineInOut, 0, 0.5f, 0.5f},
        {K::ElasticOut, 0.3f, 0.f, 0.f},
        {K::ElasticOut, 0.3f, 1.f, 1.f},
        {K::ElasticOut, 0.3f, 0.075f, 1.f},  // t = p/4: the sine is zero
        {K::ElasticIn, 0.4f, 0.9f, 0.f},     // t - 1 = -p/4
        {K::ElasticInOut, 0.45f, 0.5f, 0.5f},
        {K::ElasticInOut, 0.45f, 0.f, 0.f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_NEAR(ActionEase::apply(c.kind, c.parameter, c.t), c.want, 1e-5f);
    }
    EXPECT_FLOAT_EQ(ActionEase::defaultParameter(K::ElasticOut), 0.3f);
    EXPECT_FLOAT_EQ(ActionEase::defaultParameter(K::ElasticInOut), 0.45f);
}

// Eased moves follow the eased value past the end, as the same ease on a
// scale does; only the final step lands exactly on the end. An elastic-out
// at t = 0.5 gives 1 + sin(5 pi / 6) / 32 = 1.015625.
TEST_F(ActionCatalogueTest, EasedMovesOvershootAndEndExactly) {
    using K = ActionEase::Kind;
    struct MoveCase {
        const char* name;
        std::function<Action*()> make;
        K kind;
        float atHalf;  // x at 0.5 s
        float atEnd;
    };
    const MoveCase cases[] = {
        {"move-to", [] { return ActionMoveTo::create(1, Vec2(100, 0)); }, K::ElasticOut, 101.5625f, 100},
        {"move-by", [] { return ActionMoveBy::create(1, Vec2(100, 0)); }, K::ElasticOut, 101.5625f, 100},
        {"move back", [] { return ActionMoveTo::create(1, Vec2(-100, 0)); }, K::ElasticOut, -101.5625f, -100},
        {"reversed move-by",
         [] { return static_cast<Action*>(ActionMoveBy(1, Vec2(100, 0)).reverse()->autorelease()); },
         K::ElasticOut, -101.5625f, -100},
        {"jump-by", [] { return ActionJumpBy::create(1, Vec2(100, 0), 0, 1); }, K::ElasticOut, 101.5625f,
         100},
        {"jump-to", [] { return ActionJumpTo::create(1, Vec2(100, 0), 0, 1); }, K::ElasticOut, 101.5625f,
         100},
        // Elastic-in dips below the start before it reaches the end.
        {"elastic-in move-to", [] { return ActionMoveTo::create(1, Vec2(100, 0)); }, K::ElasticIn,
         100.f * ActionEase::apply(K::ElasticIn, 0.3f, 0.5f), 100},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = sprite();
        s->runAction(ActionEase::create(c.make(), c.kind));
        Stage::get().step(0.5);
        EXPECT_NEAR(s->getPosition().x, c.atHalf, 1e-3f);
        EXPECT_EQ(s->getPosition().y, 0.f);
        Stage::get().step(0.5);
        EXPECT_EQ(s->getPosition().x, c.atEnd) << "the final step lands on the end";
        EXPECT_EQ(s->numberOfRunningActions(), 0);
    }
    // The same ease on a scale from 0 to 100 reads the same value at 0.5 s.
    Sprite* moved = sprite();
    Sprite* scaled = sprite();
    scaled->setScale(0);
    moved->runAction(ActionEase::create(ActionMoveTo::create(1, Vec2(100, 0)), K::ElasticOut));
    scaled->runAction(ActionEase::create(ActionScaleTo::create(1, 100), K::ElasticOut));
    Stage::get().step(0.5);
    EXPECT_EQ(moved->getPosition().x, scaled->getScaleX());
    EXPECT_GT(moved->getPosition().x, 100.f);
}

// Steps until the predicate holds; returns the step count (0: never within the cap).
template <class Pred>
int stepsUntil(Pred done, double dt, int cap = 1000) {
    for (int i = 1; i <= cap; ++i) {
        Stage::get().step(dt);
        if (done()) return i;
    }
    return 0;
}

TEST_F(ActionCatalogueTest, PageSlideEndsOnTheSixthFrame) {
    Sprite* page = sprite();
    page->runAction(ActionEase::easeOut(ActionMoveTo::create(0.1f, Vec2(-960, 0)), 2));
    EXPECT_EQ(stepsUntil([&] { return page->getPosition() == Vec2(-960, 0); }, kFrame), 6);
    EXPECT_EQ(page->numberOfRunningActions(), 0);
}

TEST_F(ActionCatalogueTest, CallbackTimelineAtFineAndCoarseSteps) {
    struct Grain {
        double dt;
        std::vector<int> steps;
    } grains[] = {{kFrame, {1, 12, 48, 72, 90}}, {0.1, {1, 2, 8, 12, 15}}};
    for (const Grain& g : grains) {
        SCOPED_TRACE(g.dt);
        Sprite* s = sprite();
        std::vector<int> at;
        int step = 0;
        auto mark = [&] { at.push_back(step); };
        s->runAction(ActionSequence::create(
            {ActionCall::create(mark), ActionDelay::create(0.2f), ActionCall::create(mark),
             ActionDelay::create(0.6f), ActionCall::create(mark), ActionDelay::create(0.4f),
             ActionCall::create(mark), ActionDelay::create(0.3f), ActionCall::create(mark)}));
        for (step = 1; step <= 200; ++step) Stage::get().step(g.dt);
        EXPECT_EQ(at, g.steps);
        s->removeFromParent();
    }
}

TEST_F(ActionCatalogueTest, FourFadePassesThenCallbackDoneAt1_6s) {
    Sprite* s = sprite();
    bool done = false;
    Action* pass = ActionSequence::create(
        {ActionFadeTo::create(0.1f, 100), ActionFadeTo::create(0.1f, 255), ActionDelay::create(0.2f)});
    s->runAction(
        ActionSequence::create({ActionRepeat::create(pass, 4), ActionCall::create([&] { done = true; })}));
    EXPECT_EQ(stepsUntil([&] { return done; }, kFrame), 96);
    EXPECT_EQ(s->getOpacity(), 255);
}

TEST_F(ActionCatalogueTest, ZeroLengthScaleAppliesOnFirstStepAndEaseGivesOne) {
    Sprite* a = sprite();
    Sprite* b = sprite();
    a->runAction(ActionScaleTo::create(0, 2, 0.01f));
    b->runAction(ActionEase::create(ActionScaleTo::create(0, 3), ActionEase::Kind::ElasticOut));
    EXPECT_FLOAT_EQ(a->getScaleX(), 1.f) << "first advanced in the next action phase";
    Stage::get().step(kFrame);
    EXPECT_FLOAT_EQ(a->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(a->getScaleY(), 0.01f);
    EXPECT_FLOAT_EQ(b->getScale(), 3.f);
}

TEST_F(ActionCatalogueTest, SpawnLastsItsLongestChildEachEndingOnItsOwn) {
    Sprite* s = sprite();
    s->setOpacity(0);
    Action* spawn = s->runAction(
        ActionSpawn::create({ActionMoveBy::create(0.4f, Vec2(40, 0)), ActionFadeTo::create(0.2f, 200)}));
    EXPECT_NEAR(spawn->getDuration(), 0.4, 1e-6);
    Stage::get().stepFrames(12);
    EXPECT_EQ(s->getOpacity(), 200);
    EXPECT_NEAR(s->getPositionX(), 20.f, 1e-3f);
    s->setOpacity(10);  // the fade has stopped: no more writes
    Stage::get().stepFrames(11);
    EXPECT_EQ(s->getOpacity(), 10);
    EXPECT_EQ(s->numberOfRunningActions(), 1);
    Stage::get().step(kFrame);
    EXPECT_EQ(s->getPosition(), Vec2(40, 0));
    EXPECT_EQ(s->numberOfRunningActions(), 0);
}

TEST_F(ActionCatalogueTest, EasedFadeClampsInsteadOfWrapping) {
    Sprite* s = sprite();
    s->setOpacity(0);
    s->runAction(ActionEase::create(ActionFadeTo::create(1.f, 255), ActionEase::Kind::ElasticOut, 0.3f));
    bool reached = false;
    for (int i = 0; i < 60; ++i) {
        Stage::get().step(kFrame);
        if (s->getOpacity() == 255) reached = true;
        if (reached) {
            EXPECT_GE(s->getOpacity(), 180) << "step " << i;
        }
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(s->getOpacity(), 255);
}

TEST_F(ActionCatalogueTest, StoppingASequenceDropsItsCallbacks) {
    Sprite* s = sprite();
    int calls = 0;
    Action* seq = s->runAction(
        ActionSequence::create({ActionDelay::create(0.1f), ActionCall::create([&] { ++calls; })}));
    Stage::get().stepFrames(3);
    s->stopAction(seq);
    Stage::get().stepFrames(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionCatalogueTest, AbsoluteActionsReadTheirStartState) {
    Sprite* s = sprite();
    s->setRotation(350);
    s->runAction(ActionRotateTo::create(0.2f, 10));  // the short way: +20
    Stage::get().stepFrames(6);
    EXPECT_NEAR(s->getRotation(), 360.f, 1e-3f);
    Stage::get().stepFrames(6);
    EXPECT_NEAR(s->getRotation(), 370.f, 1e-3f);

    s->setColor(Color3B(0, 100, 200));
    s->runAction(ActionTintTo::create(0.1f, 255, 0, 200));
    Stage::get().stepFrames(6);
    EXPECT_EQ(s->getColor(), Color3B(255, 0, 200));

    s->setOpacity(100);
    s->runAction(ActionFadeIn::create(0.1f));  // from 0, whatever it was
    Stage::get().step(kFrame);
    EXPECT_LT(s->getOpacity(), 100);
    Stage::get().stepFrames(5);
    EXPECT_EQ(s->getOpacity(), 255);
}

TEST_F(ActionCatalogueTest, RelativeActionsAddUp) {
    Sprite* s = sprite();
    s->runAction(ActionMoveBy::create(1.f, Vec2(60, 0)));
    s->runAction(ActionJumpBy::create(1.f, Vec2(0, 0), 34, 1));
    Stage::get().stepFrames(30);
    EXPECT_NEAR(s->getPositionX(), 30.f, 1e-3f);
    EXPECT_NEAR(s->getPositionY(), 34.f, 1e-3f) << "4h f (1 - f) at f = 0.5";
    Stage::get().stepFrames(30);
    EXPECT_NEAR(s->getPositionX(), 60.f, 1e-3f);
    EXPECT_NEAR(s->getPositionY(), 0.f, 1e-3f);

    s->runAction(ActionRotateBy::create(0.5f, 90));
    s->runAction(ActionRotateBy::create(0.5f, -30));
    s->runAction(ActionScaleBy::create(0.5f, 3));
    s->runAction(ActionTintBy::create(0.5f, -300, 0, 0));
    s->runAction(ActionBezierBy::create(0.5f, BezierConfig{Vec2(0, 50), Vec2(50, 50), Vec2(50, 0)}));
    Stage::get().stepFrames(30);
    EXPECT_NEAR(s->getRotation(), 60.f, 1e-3f);
    EXPECT_NEAR(s->getScale(), 3.f, 1e-3f);
    EXPECT_EQ(s->getColor().r, 0) << "clamped";
    EXPECT_NEAR(s->getPositionX(), 110.f, 1e-3f);
    EXPECT_NEAR(s->getPositionY(), 0.f, 1e-3f);
}

TEST_F(ActionCatalogueTest, FadesAndTintsLeaveNodesWithoutTheProtocolAlone) {
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(ActionFadeOut::create(0.1f));
    plain->runAction(ActionTintTo::create(0.1f, 1, 2, 3));
    plain->runAction(ActionFlipX::create(true));
    Stage::get().stepFrames(10);
    EXPECT_EQ(plain->numberOfRunningActions(), 0);

    ColorNode* c = ColorNode::create();
    scene->addChild(c);
    c->runAction(ActionFadeTo::create(0.1f, 128));
    Stage::get().stepFrames(6);
    EXPECT_EQ(c->getOpacity(), 128);
}

TEST_F(ActionCatalogueTest, ReverseAndCopy) {
    EXPECT_EQ(ActionScaleTo::create(1, 2)->reverse(), nullptr);
    EXPECT_TRUE(Log::contains("has no reverse"));
    EXPECT_EQ(ActionSpawn::create({ActionMoveTo::create(1, Vec2())})->reverse(), nullptr);

    Action* r = ActionFadeIn::create(0.5f)->reverse();
    EXPECT_NE(dynamic_cast<ActionFadeOut*>(r), nullptr);
    r->release();

    auto* ease =
        static_cast<ActionEase*>(ActionEase::easeIn(ActionMoveBy::create(1, Vec2(10, 0)), 2)->reverse());
    ASSERT_NE(ease, nullptr);
    EXPECT_EQ(ease->getKind(), ActionEase::Kind::Out);
    Sprite* s = sprite();
    s->runAction(ease);
    ease->release();
    Stage::get().stepFrames(60);
    EXPECT_NEAR(s->getPositionX(), -10.f, 1e-3f);

    Action* flip = ActionFlipX::create(true)->reverse();
    s->runAction(flip);
    flip->release();
    s->setFlipX(true);
    Stage::get().step(kFrame);
    EXPECT_FALSE(s->isFlipX());

    // A copy is a fresh clone: it runs the full course on another node.
    Action* jump = ActionJumpBy::create(0.5f, Vec2(10, 0), 5, 2);
    Sprite* t = sprite();
    t->runAction(jump);
    Stage::get().stepFrames(10);
    Action* copy = jump->clone();
    Sprite* u = sprite();
    u->runAction(copy);
    copy->release();
    Stage::get().stepFrames(30);
    EXPECT_NEAR(u->getPositionX(), 10.f, 1e-3f);
    EXPECT_NEAR(u->getPositionY(), 0.f, 1e-3f);

    Sprite* p = sprite();
    p->runAction(ActionPlace::create(Vec2(7, 8)));
    Stage::get().step(kFrame);
    EXPECT_EQ(p->getPosition(), Vec2(7, 8));
}

}  // namespace
