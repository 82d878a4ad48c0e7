/*
 * Drives a progress timer's percentage in a straight line from m_start, which is settled at start,
 * to m_to. The target's type is checked at start and again at each update.
 */
#include "engine/ActionProgressTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ActionProgressTo* ActionProgressTo::create(float duration, float percentage) {
    ActionProgressTo* a = new ActionProgressTo(duration, percentage);
    a->autorelease();
    return a;
}

ActionProgressTo* ActionProgressTo::createFromTo(float duration, float from, float to) {
    ActionProgressTo* a = new ActionProgressTo(duration, from, to);
    a->autorelease();
    return a;
}

void ActionProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* p = dynamic_cast<ProgressTimer*>(target);
    // A given start value wins over the timer's current percentage.
    m_start = m_hasFrom ? m_from : (p ? p->getPercentage() : 0.f);
}

void ActionProgressTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(m_target)) p->setPercentage(m_start + (m_to - m_start) * t);
}

Object* ActionProgressTo::copy() const {
    // The same form is kept, so a copied to form reads its own start later.
    ActionProgressTo* a =
        m_hasFrom ? new ActionProgressTo(m_duration, m_from, m_to) : new ActionProgressTo(m_duration, m_to);
    a->setTag(m_tag);
    return a;
}

Action* ActionProgressTo::reverse() const {
    if (!m_hasFrom) return Action::reverse();
    // From 20 to 80 becomes from 80 to 20.
    return new ActionProgressTo(m_duration, m_to, m_from);
}

}  // namespace engine
