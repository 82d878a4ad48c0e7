#include "engine/ActionJumpBy.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

ActionJumpBy* ActionJumpBy::create(float duration, const Vec2& offset, float height, unsigned jumps) {
    ActionJumpBy* a = new ActionJumpBy(duration, offset, height, jumps);
    a->autorelease();
    return a;
}

void ActionJumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_applied = Vec2();
}

void ActionJumpBy::update(float t) {
    if (!m_target) return;
    float f = std::fmod(t * static_cast<float>(m_jumps), 1.f);
    if (t == 1.f) f = 0.f;
    Vec2 now = m_offset * t + Vec2(0.f, 4.f * m_height * f * (1.f - f));
    m_target->setPosition(m_target->getPosition() + now - m_applied);
    m_applied = now;
}

Object* ActionJumpBy::copy() const {
    ActionJumpBy* a = new ActionJumpBy(m_duration, m_offset, m_height, m_jumps);
    a->setTag(m_tag);
    return a;
}

Action* ActionJumpBy::reverse() const {
    return new ActionJumpBy(m_duration, -m_offset, m_height, m_jumps);
}

}  // namespace engine
