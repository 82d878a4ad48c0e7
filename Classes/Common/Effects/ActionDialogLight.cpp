/*
 * Moves one shared light node between the dialog nodes that want to show it. The first successful
 * init builds the light with two endlessly repeating sprites. onEnter takes it from whichever
 * instance holds it, and onExit pauses and detaches it if it is still held there. Because these
 * moves skip cleanup, the sprites' actions survive them. The light lives on without a parent until
 * purgeSharedLight drops it.
 */
#include "Common/Effects/ActionDialogLight.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionPlace.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/Sprite.h"

// Null until the first init and again after a purge; otherwise it holds one retained reference.
engine::Node* ActionDialogLight::s_light = nullptr;

namespace {

// A move while fading in over the first half and out over the second.
engine::Action* glint(float duration, const engine::Vec2& by) {
    // The two fades together last as long as the move: a 1.4 s glint fades in for 0.7 s and out
    // for 0.7 s.
    const float half = duration / 2.f;
    return engine::ActionSpawn::create(
        {engine::ActionMoveBy::create(duration, by),
         engine::ActionSequence::create(
             {engine::ActionFadeIn::create(half), engine::ActionFadeOut::create(half)})});
}

}  // namespace

ActionDialogLight* ActionDialogLight::create() {
    ActionDialogLight* node = new ActionDialogLight();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ActionDialogLight::init() {
    if (!SActionNode::init()) return false;
    if (!s_light) {
        s_light = getActionNode();
        if (!s_light) return false;
        // Keeps the light alive while no instance has it as a child.
        s_light->retain();
    }
    return true;
}

engine::Node* ActionDialogLight::getActionNode() {
    engine::Node* light = engine::Node::create();
    engine::Sprite* a = ZurEvadi::createSprite("act_dialog_light.png");
    engine::Sprite* b = ZurEvadi::createSprite("act_dialog_light.png");
    if (!light || !a || !b) return nullptr;
    light->addChild(a);
    light->addChild(b);
    // Travels x 86 to 236, then 330 to 870. Each jump to a new place comes when the sprite has
    // faded out, so it isn't seen. One round takes 0.4 + 1.4 + 3 = 4.8 s.
    a->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create({
        engine::ActionShow::create(),
        engine::ActionPlace::create(engine::Vec2(86.f, 43.f)),
        glint(0.4f, engine::Vec2(150.f, 0.f)),
        engine::ActionPlace::create(engine::Vec2(330.f, 84.f)),
        glint(1.4f, engine::Vec2(540.f, 0.f)),
        engine::ActionHide::create(),
        engine::ActionDelay::create(3.f),
    })));
    // Runs right to left in three strokes. A round takes 0.3 + 1.2 + 0.3 + 3 = 4.8 s, the same as
    // the first sprite's, so the two stay in step.
    b->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create({
        engine::ActionShow::create(),
        engine::ActionPlace::create(engine::Vec2(890.f, 552.f)),
        glint(0.3f, engine::Vec2(-110.f, 0.f)),
        engine::ActionPlace::create(engine::Vec2(685.f, 601.f)),
        glint(1.2f, engine::Vec2(-410.f, 0.f)),
        engine::ActionPlace::create(engine::Vec2(180.f, 552.f)),
        glint(0.3f, engine::Vec2(-110.f, 0.f)),
        engine::ActionHide::create(),
        engine::ActionDelay::create(3.f),
    })));
    return light;
}

// Instances that outlive the purge show no light until a later init builds a new one.
void ActionDialogLight::purgeSharedLight() {
    if (!s_light) return;
    engine::Node* light = s_light;
    s_light = nullptr;
    light->removeFromParentAndCleanup(true);
    light->release();
}

void ActionDialogLight::onEnter() {
    SActionNode::onEnter();
    if (!s_light) return;
    // The last entered instance shows the light: take it from its holder.
    if (s_light->getParent() && s_light->getParent() != this) s_light->removeFromParentAndCleanup(false);
    if (!s_light->getParent()) addChild(s_light);
    // Undoes the pause made in onExit, so the glints go on from where they stopped.
    s_light->resumeSchedulerAndActions();
}

void ActionDialogLight::onExit() {
    // If another instance has taken the light meanwhile, it is left there, still running.
    if (s_light && s_light->getParent() == this) {
        s_light->pauseSchedulerAndActions();
        removeChild(s_light, false);
    }
    SActionNode::onExit();
}
