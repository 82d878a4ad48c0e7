// Node placement: anchor, ignore-anchor, mirroring scales and clockwise
// rotation; conversions both ways, bounding boxes and non-invertible nodes.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

class TransformTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
};

void expectNear(const Vec2& got, const Vec2& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

void expectNear(const Rect2& got, const Rect2& want) {
    EXPECT_NEAR(got.origin.x, want.origin.x, 1e-3f);
    EXPECT_NEAR(got.origin.y, want.origin.y, 1e-3f);
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3f);
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3f);
}

struct Case {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX, scaleY;
    float rotation;
    Vec2 localOrigin;  // where local (0, 0) lands
    Vec2 localCorner;  // where local (100, 50) lands
    Rect2 box;
};

TEST_F(TransformTest, PlacementTable) {
    // A 100 x 50 node at (200, 100).
    const Case cases[] = {
        {"plain", {0, 0}, false, 1, 1, 0, {200, 100}, {300, 150}, {200, 100, 100, 50}},
        {"centre anchor", {0.5f, 0.5f}, false, 1, 1, 0, {150, 75}, {250, 125}, {150, 75, 100, 50}},
        {"ignore anchor", {0.5f, 0.5f}, true, 1, 1, 0, {200, 100}, {300, 150}, {200, 100, 100, 50}},
        {"mirrored x", {0.5f, 0.5f}, false, -1, 1, 0, {250, 75}, {150, 125}, {150, 75, 100, 50}},
        {"mirrored y", {0, 0}, false, 1, -1, 0, {200, 100}, {300, 50}, {200, 50, 100, 50}},
        // Clockwise: the x axis points down, the y axis right.
        {"rotated 90", {0, 0}, false, 1, 1, 90, {200, 100}, {250, 0}, {200, 0, 50, 100}},
        {"ignore, scale 2, rotated 90",
         {0.5f, 0.5f},
         true,
         2,
         2,
         90,
         {200, 225},
         {300, 25},
         {200, 25, 100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize(Size2(100, 50));
        n->setPosition(200, 100);
        n->setAnchorPoint(c.anchor);
        n->ignoreAnchorPointForPosition(c.ignoreAnchor);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        expectNear(n->convertToWorldSpace(Vec2(0, 0)), c.localOrigin);
        expectNear(n->convertToWorldSpace(Vec2(100, 50)), c.localCorner);
        expectNear(n->boundingBox(), c.box);
        // to-node undoes to-world
        expectNear(n->convertToNodeSpace(c.localCorner), Vec2(100, 50));
        expectNear(n->convertToNodeSpace(n->convertToWorldSpace(Vec2(17, -3))), Vec2(17, -3));
    }
}

TEST_F(TransformTest, DifferentAxisRotationsTurnEachAxisByItsOwn) {
    Node* n = Node::create();
    n->setRotationX(90);
    n->setRotationY(0);
    expectNear(n->convertToWorldSpace(Vec2(1, 0)), Vec2(0, -1));
    expectNear(n->convertToWorldSpace(Vec2(0, 1)), Vec2(0, 1));
}

TEST_F(TransformTest, ParentChainAnchorRelativeAndNodeToNode) {
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(5, 5);
    child->setContentSize(Size2(10, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->addChild(child);
    // child's (0,0) lies at (0,0) of the parent: (5,5) - anchor (5,5).
    expectNear(child->convertToWorldSpace(Vec2(6, 6)), Vec2(22, 32));
    expectNear(child->convertToWorldSpaceAR(Vec2(1, 1)), Vec2(22, 32));
    expectNear(child->convertToNodeSpaceAR(Vec2(22, 32)), Vec2(1, 1));
    Touch t(1, Vec2(22, 32));
    expectNear(child->convertTouchToNodeSpace(&t), Vec2(6, 6));
    expectNear(child->convertRectToWorldSpace(Rect2(0, 0, 10, 10)), Rect2(10, 20, 20, 20));

    Node* other = Node::create();
    other->setPosition(100, 100);
    expectNear(other->convertFromNodeSpace(child, Vec2(6, 6)), Vec2(-78, -68));

    // The 4x4 column-major form carries the same transform.
    std::array<float, 16> m = child->nodeToWorldMatrix();
    EXPECT_FLOAT_EQ(m[0], 2.f);
    EXPECT_FLOAT_EQ(m[12], 10.f);
    EXPECT_FLOAT_EQ(m[13], 20.f);
    EXPECT_FLOAT_EQ(m[15], 1.f);
}

TEST_F(TransformTest, ZeroScaleMapsIntoNodeSpaceAsZero) {
    Node* n = Node::create();
    n->setContentSize(Size2(40, 40));
    n->setPosition(50, 50);
    n->setScale(0);
    Vec2 p = n->convertToNodeSpace(Vec2(60, 70));
    EXPECT_EQ(p, Vec2(0, 0));
    EXPECT_FALSE(Rect2(10, 10, 20, 20).containsPoint(p));
    Node* child = Node::create();
    child->setScaleX(4);
    child->setScaleY(0);
    n->addChild(child);
    EXPECT_EQ(child->convertToNodeSpace(Vec2(1, 2)), Vec2(0, 0));
    Rect2 box = n->boundingBox();
    EXPECT_EQ(box.size, Size2(0, 0));
}

TEST_F(TransformTest, IgnoreAnchorDefaultsAndVisibleWithAncestors) {
    EXPECT_FALSE(Node::create()->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(Layer::create()->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(Scene::create()->isIgnoreAnchorPointForPosition());

    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    EXPECT_TRUE(c->isVisibleWithAncestors());
    a->setVisible(false);
    EXPECT_FALSE(c->isVisibleWithAncestors());
    EXPECT_TRUE(c->isVisible());
}

}  // namespace
