/*
 * Puts the target at a fixed point whatever the time passed in; a copy keeps the point and the
 * tag.
 */
#include "engine/ActionPlace.h"

#include "engine/Node.h"

namespace engine {

ActionPlace* ActionPlace::create(const Vec2& position) {
    ActionPlace* a = new ActionPlace(position);
    a->autorelease();
    return a;
}

void ActionPlace::update(float) {
    if (m_target) m_target->setPosition(m_position);
}

Object* ActionPlace::copy() const {
    ActionPlace* a = new ActionPlace(m_position);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
