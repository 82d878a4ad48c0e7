/*
 * Sets the layer up for single touches and decides at touch-down whether to claim one.
 */
#include "Common/PopupLayer.h"

#include "engine/Touch.h"

PopupLayer* PopupLayer::create() {
    PopupLayer* layer = new PopupLayer();
    layer->init();
    layer->autorelease();
    return layer;
}

PopupLayer::PopupLayer() {}

bool PopupLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void PopupLayer::setTouchOutFunc(engine::Object* target, engine::CallNDFn fn) {
    // Held weakly: the target may die first, and outside touches are then still swallowed, without
    // a call.
    m_outTarget.reset(target);
    m_outFn = fn;
}

bool PopupLayer::onTouchBegan(engine::Touch* touch) {
    if (touch == nullptr || !isVisibleWithAncestors()) return false;
    if (m_fullWindow) return true;
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    const engine::Size2& s = getContentSize();
    // The right and top edges count as outside.
    if (p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height) return false;
    // The callback may remove this layer, so it is kept alive until the autorelease pool drains.
    retain();
    if (engine::Object* target = m_outTarget.get(); target && m_outFn) (target->*m_outFn)(this, nullptr);
    autorelease();
    return true;
}
