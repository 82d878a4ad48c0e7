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
    m_direct = target && target->keepsBaseSetters();
}

void ActionMoveBy::update(float t) {
    if (!m_target) return;
    Vec2 now = t == 1.f ? m_offset : m_offset * t;
    Vec2 change = now - m_applied;
    m_applied = now;
    const Vec2 p = m_target->getPosition() + change;
    if (__builtin_expect(m_direct, 1)) {
        m_target->setPositionDirect(p.x, p.y);
        return;
    }
    m_target->setPosition(p);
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
