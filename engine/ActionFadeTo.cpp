#include "engine/ActionFadeTo.h"

#include "engine/ColorOpacity.h"
#include "engine/Node.h"

namespace engine {

ActionFadeTo* ActionFadeTo::create(float duration, uint8_t opacity) {
    ActionFadeTo* a = new ActionFadeTo(duration, opacity);
    a->autorelease();
    return a;
}

void ActionFadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_opacityTarget = dynamic_cast<ColorOpacity*>(target);
    if (m_opacityTarget) m_start = m_opacityTarget->getOpacity();
}

void ActionFadeTo::stop() {
    m_opacityTarget = nullptr;
    ActionInterval::stop();
}

void ActionFadeTo::update(float t) {
    ColorOpacity* co = m_target ? m_opacityTarget : nullptr;
    if (!co) return;
    co->setOpacity(clampToByte(m_start + (static_cast<float>(m_end) - m_start) * t));
}

Object* ActionFadeTo::copy() const {
    ActionFadeTo* a = new ActionFadeTo(m_duration, m_end);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
