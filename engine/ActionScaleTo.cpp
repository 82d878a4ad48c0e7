/*
 * Start reads the target's scales, and update writes a blend between them and the end scales. The
 * result is absolute, so it overwrites whatever else changed the scale since the last step.
 */
#include "engine/ActionScaleTo.h"

#include "engine/Node.h"

namespace engine {

ActionScaleTo::ActionScaleTo(double duration, float sx, float sy)
    : ActionInterval(duration), m_endX(sx), m_endY(sy) {
    stepDirectAs<ActionScaleTo>();
}

ActionScaleTo* ActionScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ActionScaleTo* ActionScaleTo::create(float duration, float sx, float sy) {
    ActionScaleTo* a = new ActionScaleTo(duration, sx, sy);
    a->autorelease();
    return a;
}

void ActionScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ActionScaleTo::update(float t) {
    if (!m_target) return;
    // The end values are set as given, since the float blend below may round to a near miss.
    if (t == 1.f) {
        m_target->setScale(m_endX, m_endY);
        return;
    }
    // From 1 to 3, t = 0.25 gives 1.5.
    m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
}

Object* ActionScaleTo::copy() const {
    ActionScaleTo* a = new ActionScaleTo(m_duration, m_endX, m_endY);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
