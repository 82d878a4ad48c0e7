/*
 * Moves the target in a straight line from where it stood at start to a fixed end point. The start
 * hook must run first: it fills in the start, the change and the setter choice that update and
 * lane both rely on.
 */
#include "engine/ActionMoveTo.h"

#include <typeinfo>

#include "engine/Node.h"

namespace engine {

ActionMoveTo* ActionMoveTo::create(float duration, const Vec2& position) {
    ActionMoveTo* a = new ActionMoveTo(duration, position);
    a->autorelease();
    return a;
}

ActionMoveTo::ActionMoveTo(double duration, const Vec2& position)
    : ActionInterval(duration), m_end(position) {
    stepDirectAs<ActionMoveTo>();
}

void ActionMoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getPosition() : Vec2();
    m_change = m_end - m_start;
    m_direct = target && target->keepsBaseSetters();
}

void ActionMoveTo::update(float t) {
    if (!m_target) return;
    if (__builtin_expect(m_direct, 1)) {
        // Each branch stores its own numbers: no shared temporary on the stack.
        if (t == 1.f)
            m_target->setPositionDirect(m_end.x, m_end.y);
        else
            m_target->setPositionDirect(m_start.x + m_change.x * t, m_start.y + m_change.y * t);
        return;
    }
    // At t = 1 the end point itself is used, since start + (end - start) can miss it by float
    // rounding.
    m_target->setPosition(t == 1.f ? m_end : m_start + m_change * t);
}

ActionLane ActionMoveTo::lane() {
    // Only this class: a subclass may step otherwise.
    if (typeid(*this) != typeid(ActionMoveTo) || !m_target || !m_direct) return {};
    // The lane holds copies of the numbers, so it is only right for the current run.
    ActionLane lane;
    lane.kind = ActionLane::kMove;
    lane.from[0] = m_start.x;
    lane.from[1] = m_start.y;
    lane.change[0] = m_change.x;
    lane.change[1] = m_change.y;
    lane.sink = m_target;
    lane.interval = this;
    return lane;
}

Object* ActionMoveTo::copy() const {
    // The start is not copied; the new action reads its own when it starts.
    ActionMoveTo* a = new ActionMoveTo(m_duration, m_end);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
