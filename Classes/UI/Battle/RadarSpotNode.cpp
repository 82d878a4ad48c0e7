/*
 * Places one red spot on the radar at a random fixed point and plays the animation of its kind.
 * The sprite is made in create, but the animation starts in onEnter, so a spot does nothing until
 * it is added to a running layer. The final callback removes a blip and leaves a target in place.
 */
#include "UI/Battle/RadarSpotNode.h"

#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/Sprite.h"

namespace {
// Built once, at start-up.
const engine::Vec2 kSpots[RadarSpotNode::kSpotCount] = {
    {237, -62}, {250, -18}, {122, -71}, {222, -125}, {199, -48},
    {167, -31}, {92, -48},  {136, -16}, {178, -78},  {219, -23},
};
}  // namespace

engine::Vec2 RadarSpotNode::spotPosition(int i) {
    // An index outside the table gives the origin instead of reading past the array.
    if (i < 0 || i >= kSpotCount) return engine::Vec2();
    return kSpots[i];
}

RadarSpotNode* RadarSpotNode::create(int kind) {
    RadarSpotNode* node = new RadarSpotNode(kind);
    // A node whose sprite failed is released here, so the caller gets either a complete spot or
    // null.
    if (!node->initSpot()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool RadarSpotNode::initSpot() {
    if (!init()) return false;
    ZurEvadi::seedRand();
    const int spot = ZurEvadi::randomBetweenInt(kSpotCount, 0);
    m_sprite = ZurEvadi::createSprite(kFrame);
    if (!m_sprite) return false;
    m_sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_sprite->setPosition(spotPosition(spot));
    // The parent holds the sprite from here on; m_sprite is a plain pointer, valid while it stays
    // a child.
    addChild(m_sprite);
    return true;
}

void RadarSpotNode::onEnter() {
    engine::Node::onEnter();
    if (m_kind == kKindBlip)
        startAnimate();
    else
        startAnimate2();
}

void RadarSpotNode::onExit() {
    // The sprite's sequence ends in a call on this node, so it must not go on once the node has
    // left the stage.
    if (m_sprite) m_sprite->stopAllActions();
    engine::Node::onExit();
}

void RadarSpotNode::startAnimate() {
    if (!m_sprite) return;
    AudioPlayer::getInstance()->play(kBlipSound);
    m_sprite->stopAllActions();
    m_sprite->setOpacity(200);
    m_sprite->setScale(0.5f);
    // 0.1 s growing, 0.3 s waiting and 1.0 s fading make the 1.4 s of kBlipSeconds; change them
    // together.
    m_sprite->runAction(engine::ActionSequence::create(
        {engine::ActionSpawn::create(
             {engine::ActionScaleTo::create(0.1f, 1.2f), engine::ActionFadeTo::create(0.1f, 255)}),
         engine::ActionDelay::create(0.3f),
         engine::ActionSpawn::create(
             {engine::ActionScaleTo::create(1.0f, 0.2f), engine::ActionFadeTo::create(1.0f, 0)}),
         engine::ActionCall::create(this, ENGINE_CALL(RadarSpotNode::onAnimateFinished))}));
}

void RadarSpotNode::startAnimate2() {
    if (!m_sprite) return;
    m_sprite->stopAllActions();
    m_sprite->setOpacity(255);
    m_sprite->setScale(1.4f);
    // One pulse takes 0.6 s down and 0.4 s back up and ends at the starting scale and opacity, so
    // the 20 repeats join smoothly and last 20 s.
    engine::Action* pulse = engine::ActionSequence::create(
        {engine::ActionSpawn::create(
             {engine::ActionScaleTo::create(0.6f, 1.1f), engine::ActionFadeTo::create(0.6f, 224)}),
         engine::ActionSpawn::create(
             {engine::ActionScaleTo::create(0.4f, 1.4f), engine::ActionFadeTo::create(0.4f, 255)})});
    m_sprite->runAction(engine::ActionSequence::create(
        {engine::ActionRepeat::create(pulse, 20),
         engine::ActionCall::create(this, ENGINE_CALL(RadarSpotNode::onAnimateFinished))}));
}

void RadarSpotNode::onAnimateFinished() {
    // A faded blip leaves its layer, so a long search does not pile them up.
    if (m_kind == kKindBlip && getParent()) {
        // This runs from an action of the node's own sprite, and removal may drop the last
        // reference. The extra one, left to the pool, keeps the node alive until the call has
        // returned.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}
