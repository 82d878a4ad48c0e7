#include "engine/ActionJumpTo.h"

#include "engine/Node.h"

namespace engine {

ActionJumpTo* ActionJumpTo::create(float duration, const Vec2& position, float height, unsigned jumps) {
    ActionJumpTo* a = new ActionJumpTo(duration, position, height, jumps);
    a->autorelease();
    return a;
}

void ActionJumpTo::startWithTarget(Node* target) {
    ActionJumpBy::startWithTarget(target);
    if (target) m_offset = m_end - target->getPosition();
}

Object* ActionJumpTo::copy() const {
    ActionJumpTo* a = new ActionJumpTo(m_duration, m_end, m_height, m_jumps);
    a->setTag(m_tag);
    return a;
}

Action* ActionJumpTo::reverse() const {
    return Action::reverse();
}

}  // namespace engine
