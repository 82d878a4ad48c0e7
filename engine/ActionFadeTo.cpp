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
    if (auto* co = dynamic_cast<ColorOpacity*>(target)) m_start = co->getOpacity();
}

void ActionFadeTo::update(float t) {
    auto* co = dynamic_cast<ColorOpacity*>(m_target);
    if (!co) return;
    co->setOpacity(clampToByte(m_start + (static_cast<float>(m_end) - m_start) * t));
}

Object* ActionFadeTo::copy() const {
    ActionFadeTo* a = new ActionFadeTo(m_duration, m_end);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
