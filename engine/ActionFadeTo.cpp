#include "engine/ActionFadeTo.h"

#include "engine/ColorOpacity.h"
#include "engine/Node.h"

namespace engine {

ActionFadeTo* ActionFadeTo::create(float duration, uint8_t opacity) {
    ActionFadeTo* a = new ActionFadeTo(duration, opacity);
    a->autorelease();
    return a;
}

ActionFadeTo::ActionFadeTo(double duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {
    stepDirectAs<ActionFadeTo>();
}

void ActionFadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_opacityTarget = dynamic_cast<ColorOpacity*>(target);
    setStart(m_opacityTarget ? static_cast<float>(m_opacityTarget->getOpacity()) : m_start);
}

void ActionFadeTo::stop() {
    m_opacityTarget = nullptr;
    ActionInterval::stop();
}

void ActionFadeTo::update(float t) {
    // Set at start only for a target with the protocol, cleared by stop.
    ColorOpacity* co = m_opacityTarget;
    if (!co) return;
    co->setOpacity(clampToByte(m_start + m_change * t));
}

Object* ActionFadeTo::copy() const {
    ActionFadeTo* a = new ActionFadeTo(m_duration, m_end);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
