/*
 * Keeps a layer's touch and key registrations in step with whether it is running. The setters
 * store their flag first and contact the dispatchers only while the layer runs; otherwise
 * onEnter() picks the stored values up later. onExit() takes back what the flags say was
 * registered, so flags and registrations have to change together.
 */
#include "engine/Layer.h"

#include "engine/KeyDispatcher.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Layer* Layer::create() {
    Layer* l = new Layer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

Layer::Layer() {
    visitDirectAs<Layer>();
    settersDirectAs<Layer>();
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
}

Layer::~Layer() = default;

bool Layer::init() {
    setContentSize(Stage::get().winSize());
    return true;
}

void Layer::onEnter() {
    // Touch is registered before the base class enters and keys after it; onExit() removes both
    // before the base class exits.
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
    if (m_keysEnabled) KeyDispatcher::get().addDelegate(this);
}

void Layer::onExit() {
    if (m_touchEnabled) unregisterTouch();
    if (m_keysEnabled) KeyDispatcher::get().removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& d = TouchDispatcher::get();
    if (m_touchMode == TouchMode::OneByOne)
        d.addTargetedDelegate(this, m_touchPriority, m_swallows);
    else
        d.addStandardDelegate(this, m_touchPriority);
}

bool Layer::isTouchRegistered() const {
    return TouchDispatcher::get().isRegistered(this);
}

void Layer::unregisterTouch() {
    TouchDispatcher::get().removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    // A layer that is not running only remembers the flag, and onEnter() registers it.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterTouch();
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == m_touchMode) return;
    m_touchMode = mode;
    // The mode decides which kind of delegate is added, so the layer is removed and added again.
    // Going through the virtual registerWithTouchDispatcher() keeps an override in effect.
    if (m_touchEnabled && isRunning()) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    if (m_touchEnabled && isRunning()) TouchDispatcher::get().setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == m_swallows) return;
    m_swallows = swallows;
    // Only one-by-one registration passes the swallow flag; in the other mode it is just stored
    // until the mode changes.
    if (m_touchEnabled && isRunning() && m_touchMode == TouchMode::OneByOne) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == m_keysEnabled) return;
    m_keysEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        KeyDispatcher::get().addDelegate(this);
    else
        KeyDispatcher::get().removeDelegate(this);
}

}  // namespace engine
