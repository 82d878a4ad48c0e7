// The colour-and-opacity protocol: cascading, later children, chain ends,
// premultiplied draw colours, and the blend pair.
#include <gtest/gtest.h>

#include "engine/Blending.h"
#include "engine/ColorNode.h"
#include "engine/DrawRecorder.h"
#include "engine/Layer.h"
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
