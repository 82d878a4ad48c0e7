#include "engine/ActionMoveBy.h"

#include "engine/Node.h"

namespace engine {

ActionMoveBy::ActionMoveBy(double duration, const Vec2& offset) : ActionInterval(duration), m_offset(offset) {
    stepDirectAs<ActionMoveBy>();
}

ActionMoveBy* ActionMoveBy::create(float duration, const Vec2& offset) {
    ActionMoveBy* a = new ActionMoveBy(duration, offset);
    a->autorelease();
    return a;
}

void ActionMoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_applied = Vec2();
}

void ActionMoveBy::update(float t) {
    if (!m_target) return;
    Vec2 now = t == 1.f ? m_offset : m_offset * t;
    Vec2 change = now - m_applied;
    m_applied = now;
    m_target->setPosition(m_target->getPosition() + change);
}

Object* ActionMoveBy::copy() const {
    ActionMoveBy* a = new ActionMoveBy(m_duration, m_offset);
    a->setTag(m_tag);
    return a;
}

Action* ActionMoveBy::reverse() const {
    return new ActionMoveBy(m_duration, -m_offset);
}

}  // namespace engine
