// Clipping nodes, draw nodes and progress timers as the draw records see them.
#include <gtest/gtest.h>

#include "engine/ActionEase.h"
#include "engine/ActionProgressTo.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/DrawRecorder.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Builds small node trees, draws them with visit() or by stepping the stage, and checks the result
// through the nodes' getters and the records the recorder keeps for each node. Expected positions
// are in world space, so they include the node's own position and scale.
class SpecialNodesTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
    // Declared after guard, so the recorder is fetched once the guard has been constructed.
    DrawRecorder& rec = DrawRecorder::get();
};

TEST_F(SpecialNodesTest, ClippingRecordsStencilAndClipsAndNests) {
    DrawNode* shape = DrawNode::create();
    Vec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    shape->drawPolygon(square, 4, Color4F(1, 1, 1, 1), 0, Color4F());
    ClippingNode* clip = ClippingNode::create(shape);
    clip->setPosition(100, 50);
    clip->setAlphaThreshold(0.05f);
    Sprite* child = Sprite::create();
    clip->addChild(child);
    // The inner clip's stencil has no primitives. This clip is here for its inverted flag, which
    // tells it apart from the outer one in the list of clips.
    ClippingNode* inner = ClippingNode::create(DrawNode::create());
    inner->setInverted(true);
    Sprite* deep = Sprite::create();
    inner->addChild(deep);
    clip->addChild(inner);
    clip->visit();

    const DrawRecord* s = rec.recordOf(shape);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->stencil);
    ASSERT_EQ(s->points.size(), 4u);
    // Corner (10, 10) plus the clip's position (100, 50) gives (110, 60).
    EXPECT_EQ(s->points[2], Vec2(110, 60)) << "stencil in the clipping node's space, listed in world space";
    const DrawRecord* c = rec.recordOf(child);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->stencil);
    ASSERT_EQ(c->clips.size(), 1u);
    EXPECT_EQ(c->clips[0].node.get(), clip);
    EXPECT_FLOAT_EQ(c->clips[0].alphaThreshold, 0.05f);
    const DrawRecord* d = rec.recordOf(deep);
    ASSERT_NE(d, nullptr);
    // Clips are listed from the outside in: clip at index 0, the inverted inner at index 1.
    ASSERT_EQ(d->clips.size(), 2u);
    EXPECT_TRUE(d->clips[1].inverted);

    // Without clearing, wasDrawn() would still find the child's record from the first visit.
    rec.clear();
    shape->setVisible(false);
    clip->visit();
    EXPECT_FALSE(rec.wasDrawn(child)) << "a hidden stencil shows nothing unless inverted";
    clip->setInverted(true);
    // An inverted clip with no stencil has nothing to cut away, so the child shows. The recorder
    // needs no clearing here, because the line above proved the child had no record yet.
    clip->setStencil(nullptr);
    clip->visit();
    EXPECT_TRUE(rec.wasDrawn(child));
}

TEST_F(SpecialNodesTest, DrawNodeKeepsPrimitivesInOrder) {
    DrawNode* d = DrawNode::create();
    d->drawDot(Vec2(1, 2), 3, Color4F(1, 0, 0, 1));
    d->drawSegment(Vec2(0, 0), Vec2(5, 5), 1, Color4F(0, 1, 0, 1));
    // A polygon without points adds no primitive, so the count stays at two.
    d->drawPolygon(nullptr, 0, Color4F(), 0, Color4F());
    ASSERT_EQ(d->getPrimitives().size(), 2u);
    EXPECT_EQ(d->getPrimitives()[0].kind, DrawNode::Primitive::Kind::Dot);
    EXPECT_FLOAT_EQ(d->getPrimitives()[0].radius, 3.f);
    EXPECT_EQ(d->getPrimitives()[1].points[1], Vec2(5, 5));
    d->setBlendFunc(kBlendAdditive);
    d->setScale(2);
    d->visit();
    const DrawRecord* r = rec.recordOf(d);
    EXPECT_EQ(r->count, 2);
    // The record joins the points of the primitives in order: index 0 is the dot, 1 and 2 are the
    // segment's ends. The end (5, 5) at scale 2 becomes (10, 10).
    EXPECT_EQ(r->points[2], Vec2(10, 10));
    EXPECT_EQ(r->blend, kBlendAdditive);
    d->clear();
    EXPECT_TRUE(d->getPrimitives().empty());
}

// One row of the bar table. want is x, y, width and height within the 200 by 40 sprite.
struct BarCase {
    Vec2 midpoint;
    Vec2 rate;
    float percentage;
    Rect2 want;
};

TEST_F(SpecialNodesTest, ProgressBarVisiblePartTable) {
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect2(0, 0, 200, 40));
    ProgressTimer* p = ProgressTimer::create(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getContentSize(), Size2(200, 40));
    p->setType(ProgressTimer::Type::Bar);
    // The rate picks the axis that shrinks with the percentage, and the midpoint decides where the
    // remaining part sits. For midpoint x 1 at 25 percent, the width is 50 and the left edge 1 *
    // (200 - 50) = 150. For midpoint x 0.5 at 50 percent, the width is 100 and the left edge 50.
    const BarCase cases[] = {
        {{0, 0}, {1, 0}, 25, {0, 0, 50, 40}},      {{1, 0}, {1, 0}, 25, {150, 0, 50, 40}},
        {{0.5f, 0}, {1, 0}, 50, {50, 0, 100, 40}}, {{0, 0}, {0, 1}, 50, {0, 0, 200, 20}},
        {{0, 1}, {0, 1}, 50, {0, 20, 200, 20}},    {{0, 0}, {1, 0}, 150, {0, 0, 200, 40}},  // clamped to 100
    };
    for (const BarCase& c : cases) {
        p->setMidpoint(c.midpoint);
        p->setBarChangeRate(c.rate);
        p->setPercentage(c.percentage);
        EXPECT_EQ(p->visibleBarRect(), c.want);
    }
    // The timer still has the settings of the last row, 150 percent clamped to 100, so the
    // recorded part is the whole sprite.
    p->visit();
    EXPECT_EQ(rec.recordOf(p)->part, Rect2(0, 0, 200, 40));

    p->setType(ProgressTimer::Type::Radial);
    p->setPercentage(25);
    // A quarter of 360 degrees; reversing the direction changes only the sign.
    EXPECT_FLOAT_EQ(p->radialSweep(), 90.f);
    p->setReverseDirection(true);
    EXPECT_FLOAT_EQ(p->radialSweep(), -90.f);
    p->setOpacity(50);
    EXPECT_EQ(s->getDisplayedOpacity(), 50) << "passed to the sprite";
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(SpecialNodesTest, ProgressActionsClampEasedValues) {
    Scene* scene = Scene::create();
    Stage::get().runScene(scene);
    ProgressTimer* p = ProgressTimer::create(Sprite::create());
    scene->addChild(p);
    p->setPercentage(40);
    // An elastic ease overshoots its end value before settling, which would carry the percentage
    // past 100. The loop therefore checks the range after every step, not just at the end.
    p->runAction(ActionEase::create(ActionProgressTo::create(0.5f, 100), ActionEase::Kind::ElasticOut));
    // Thirty steps of 1/60 s make up the 0.5 s duration.
    for (int i = 0; i < 30; ++i) {
        Stage::get().step(1.0 / 60);
        EXPECT_LE(p->getPercentage(), 100.f);
        EXPECT_GE(p->getPercentage(), 0.f);
    }
    EXPECT_FLOAT_EQ(p->getPercentage(), 100.f);
    // The given start of 10 replaces the current 100. Six frames cover the 0.1 s.
    p->runAction(ActionProgressTo::createFromTo(0.1f, 10, 30));
    Stage::get().stepFrames(6);
    EXPECT_FLOAT_EQ(p->getPercentage(), 30.f);
    // With both ends known the action can be reversed, and the caller releases the result. An
    // action given only its target has no start to go back to, so its reverse() is null.
    Action* back = ActionProgressTo::createFromTo(0.1f, 10, 30)->reverse();
    ASSERT_NE(back, nullptr);
    back->release();
    EXPECT_EQ(ActionProgressTo::create(1, 5)->reverse(), nullptr);
}

}  // namespace
