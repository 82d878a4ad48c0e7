/*
 * Converts absolute curve points to offsets from the target's position at each start, then leaves
 * the movement to the inherited update.
 */
#include "engine/ActionBezierTo.h"

#include "engine/Node.h"

namespace engine {

ActionBezierTo* ActionBezierTo::create(float duration, const BezierConfig& config) {
    ActionBezierTo* a = new ActionBezierTo(duration, config);
    a->autorelease();
    return a;
}

void ActionBezierTo::startWithTarget(Node* target) {
    ActionBezierBy::startWithTarget(target);
    Vec2 start = target ? target->getPosition() : Vec2();
    m_config = BezierConfig{m_absolute.control1 - start, m_absolute.control2 - start, m_absolute.end - start};
}

Object* ActionBezierTo::copy() const {
    // Built from the absolute points, since m_config holds offsets from one particular start once
    // the action has run.
    ActionBezierTo* a = new ActionBezierTo(m_duration, m_absolute);
    a->setTag(m_tag);
    return a;
}

Action* ActionBezierTo::reverse() const {
    return Action::reverse();
}

}  // namespace engine
