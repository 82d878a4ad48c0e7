/*
 * Turns the target along the shorter arc, worked out once at start; updates then follow that arc
 * without looking at the target's angle again.
 */
#include "engine/ActionRotateTo.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

ActionRotateTo::ActionRotateTo(double duration, float degrees) : ActionInterval(duration), m_end(degrees) {
    stepDirectAs<ActionRotateTo>();
}

ActionRotateTo* ActionRotateTo::create(float duration, float degrees) {
    ActionRotateTo* a = new ActionRotateTo(duration, degrees);
    a->autorelease();
    return a;
}

void ActionRotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_start = target->getRotation();
    // From 350 to 10 the difference -340 becomes 20, so the last angle set is 370, not 10. A half
    // turn keeps its sign.
    float diff = std::fmod(m_end - m_start, 360.f);
    if (diff > 180.f) diff -= 360.f;
    if (diff < -180.f) diff += 360.f;
    m_diff = diff;
}

void ActionRotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_diff * t);
}

Object* ActionRotateTo::copy() const {
    ActionRotateTo* a = new ActionRotateTo(m_duration, m_end);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
