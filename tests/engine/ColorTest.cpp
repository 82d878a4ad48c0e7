// The colour-and-opacity protocol: cascading, later children, chain ends,
// premultiplied draw colours, and the blend pair.
#include <gtest/gtest.h>

#include "engine/Blending.h"
#include "engine/ColorNode.h"
#include "engine/DrawRecorder.h"
#include "engine/Layer.h"
#include "engine/ReleasePool.h"
#include "engine/Sprite.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

class ColorTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
};

TEST_F(ColorTest, CascadeOpacityReachesChildrenAlsoAddedLater) {
    ColorNode* parent = ColorNode::create();
    Sprite* early = Sprite::create();
    parent->addChild(early);
    parent->setOpacity(128);
    EXPECT_EQ(early->getDisplayedOpacity(), 255) << "cascade is off by default";

    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(early->getDisplayedOpacity(), 128);
    EXPECT_EQ(early->getOpacity(), 255);

    Sprite* later = Sprite::create();
    later->setOpacity(128);
    parent->addChild(later);
    EXPECT_EQ(later->getDisplayedOpacity(), 64);

    parent->setOpacity(255);
    EXPECT_EQ(early->getDisplayedOpacity(), 255);
    EXPECT_EQ(later->getDisplayedOpacity(), 128);

    parent->setOpacity(0);
    parent->removeChild(later);
    EXPECT_EQ(later->getDisplayedOpacity(), 128) << "a removed child shows its own opacity again";

    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(early->getDisplayedOpacity(), 255);
}

TEST_F(ColorTest, CascadeColorPerChannelAndThroughColourChildren) {
    ColorNode* top = ColorNode::create();
    ColorNode* mid = ColorNode::create();
    Sprite* leaf = Sprite::create();
    top->addChild(mid);
    mid->addChild(leaf);
    top->setCascadeColorEnabled(true);
    mid->setCascadeColorEnabled(true);
    top->setColor(Color3B(255, 128, 0));
    leaf->setColor(Color3B(128, 255, 255));
    EXPECT_EQ(mid->getDisplayedColor(), Color3B(255, 128, 0));
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B(128, 128, 0));
}

// A kind whose base adds a child while it is built, before the class has the
// protocol; and one that has the protocol from a class above that.
class AddsWhileBuilt : public Node {
public:
    AddsWhileBuilt() { addChild(Node::create()); }
};
class TintedAfterwards : public AddsWhileBuilt, public ColorOpacity {};

// The node's protocol part is found again once its class is whole, so a
// cascade still reaches children added after the node was built.
TEST_F(ColorTest, ProtocolPartIsFoundForTheWholeClass) {
    TintedAfterwards* parent = new TintedAfterwards();
    EXPECT_EQ(parent->colorOpacity(), static_cast<ColorOpacity*>(parent));
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(100);
    Sprite* child = Sprite::create();
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    EXPECT_EQ(child->colorOpacity(), static_cast<ColorOpacity*>(child));
    EXPECT_EQ(Node::create()->colorOpacity(), nullptr);
    parent->removeChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->release();
}

// A colour node that cascades both, showing the opacity and colour given.
ColorNode* cascading(uint8_t opacity, const Color3B& color) {
    ColorNode* n = ColorNode::create();
    n->setCascadeOpacityEnabled(true);
    n->setCascadeColorEnabled(true);
    n->setOpacity(opacity);
    n->setColor(color);
    return n;
}

// A node that does not cascade leaves its children white and opaque through
// its own changes, after cascading is switched off, and for a child that
// comes from a cascading parent, removed from it or outliving it.
TEST_F(ColorTest, NonCascadingParentLeavesChildrenWhiteAndOpaque) {
    ColorNode* tinting = cascading(100, Color3B(10, 20, 30));
    Sprite* child = Sprite::create();
    tinting->addChild(child);
    ASSERT_EQ(child->getDisplayedOpacity(), 100);
    ASSERT_EQ(child->getDisplayedColor(), Color3B(10, 20, 30));

    tinting->setCascadeOpacityEnabled(false);
    tinting->setCascadeColorEnabled(false);
    tinting->setOpacity(50);
    tinting->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 255, 255));

    tinting->setCascadeOpacityEnabled(true);
    tinting->setCascadeColorEnabled(true);
    ColorNode* plain = ColorNode::create();
    plain->setOpacity(20);
    plain->setColor(Color3B(9, 9, 9));
    child->retain();
    tinting->removeChild(child);
    plain->addChild(child);
    child->release();
    plain->setOpacity(30);
    plain->setColor(Color3B(8, 8, 8));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 255, 255));
    plain->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 30);

    // A child that outlives its cascading parent goes to one that does not.
    ColorNode* dying = cascading(40, Color3B(7, 7, 7));
    Sprite* survivor = Sprite::create();
    survivor->retain();
    dying->addChild(survivor);
    ASSERT_EQ(survivor->getDisplayedOpacity(), 40);
    ReleasePool::drain();  // the pool held the parent's only reference
    ColorNode* next = ColorNode::create();
    next->addChild(survivor);
    survivor->release();
    EXPECT_EQ(survivor->getDisplayedOpacity(), 255);
    EXPECT_EQ(survivor->getDisplayedColor(), Color3B(255, 255, 255));
}

TEST_F(ColorTest, PlainNodeEndsTheChain) {
    ColorNode* top = ColorNode::create();
    top->setCascadeOpacityEnabled(true);
    Node* plain = Node::create();
    Sprite* below = Sprite::create();
    top->addChild(plain);
    plain->addChild(below);
    top->setOpacity(10);
    EXPECT_EQ(below->getDisplayedOpacity(), 255);
    EXPECT_EQ(dynamic_cast<ColorOpacity*>(plain), nullptr);
    EXPECT_EQ(dynamic_cast<ColorOpacity*>(static_cast<Node*>(Layer::create())), nullptr);
    EXPECT_NE(dynamic_cast<Blending*>(static_cast<Node*>(below)), nullptr);
}

TEST_F(ColorTest, DrawRecordsDisplayedAndPremultipliedColour) {
    Sprite* s = Sprite::create();
    s->setColor(Color3B(200, 100, 50));
    s->setOpacity(128);
    s->setBlendFunc(BlendPair(1, 0x0301));
    s->visit();
    const DrawRecord* r = DrawRecorder::get().recordOf(s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->color, Color4B(200, 100, 50, 128));
    EXPECT_EQ(r->blend, BlendPair(1, 0x0301)) << "stored exactly as given";

    DrawRecorder::get().clear();
    s->setOpacityModifyRGB(true);
    s->visit();
    EXPECT_EQ(DrawRecorder::get().recordOf(s)->color, Color4B(100, 50, 25, 128));
}

}  // namespace
