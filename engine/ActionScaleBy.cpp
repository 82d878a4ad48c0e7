/*
 * Start turns each factor into an offset, the scale read then times (factor - 1). Each update
 * works out how much of that offset is due at t and adds to the target's present scale only what
 * has not been added yet. Start must therefore run before the first update.
 */
#include "engine/ActionScaleBy.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionScaleBy::ActionScaleBy(double duration, float fx, float fy)
    : ActionInterval(duration), m_fx(fx), m_fy(fy) {
    stepDirectAs<ActionScaleBy>();
}

ActionScaleBy* ActionScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ActionScaleBy* ActionScaleBy::create(float duration, float fx, float fy) {
    ActionScaleBy* a = new ActionScaleBy(duration, fx, fy);
    a->autorelease();
    return a;
}

void ActionScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared for each run, or a second run would first subtract what the earlier one had added.
    m_appliedX = m_appliedY = 0.f;
    if (!target) return;
    // From a scale of 2, a factor of 1.5 gives a delta of 1.
    m_deltaX = target->getScaleX() * (m_fx - 1.f);
    m_deltaY = target->getScaleY() * (m_fy - 1.f);
}

void ActionScaleBy::update(float t) {
    if (!m_target) return;
    float nowX = m_deltaX * t;
    float nowY = m_deltaY * t;
    m_target->setScale(m_target->getScaleX() + nowX - m_appliedX, m_target->getScaleY() + nowY - m_appliedY);
    m_appliedX = nowX;
    m_appliedY = nowY;
}

Object* ActionScaleBy::copy() const {
    ActionScaleBy* a = new ActionScaleBy(m_duration, m_fx, m_fy);
    a->setTag(m_tag);
    return a;
}

Action* ActionScaleBy::reverse() const {
    if (m_fx == 0.f || m_fy == 0.f) {
        Log::print("ActionScaleBy::reverse() a zero factor has no reverse");
        return nullptr;
    }
    return new ActionScaleBy(m_duration, 1.f / m_fx, 1.f / m_fy);
}

}  // namespace engine
