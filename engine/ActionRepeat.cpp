/*
 * Maps one stretch of time onto a row of inner passes. Starting resets the pass count, and
 * advanceTo then completes each pass that the time has gone beyond and places the inner action
 * within the current one.
 */
#include "engine/ActionRepeat.h"

#include "engine/Log.h"

namespace engine {

ActionRepeat* ActionRepeat::create(Action* inner, unsigned times) {
    if (!inner || !inner->isFinite()) {
        ENGINE_ASSERT(false, "ActionRepeat::create() null or endless inner action");
        return nullptr;
    }
    ActionRepeat* a = new ActionRepeat(inner, times);
    a->autorelease();
    return a;
}

ActionRepeat::ActionRepeat(Action* inner, unsigned times)
    : ActionInterval(inner->getDuration() * times, true), m_inner(inner), m_times(times) {
    m_inner->retain();
    m_inner->settleStepFn();
}

ActionRepeat::~ActionRepeat() {
    m_inner->release();
}

void ActionRepeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_pass = 0;
    m_innerStarted = false;
    if (m_times > 0) {
        m_inner->startWithTarget(target);
        m_innerStarted = true;
    }
}

void ActionRepeat::stop() {
    // A completed pass has already stopped the inner action, so the flag keeps it from being
    // stopped twice.
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

void ActionRepeat::advanceTo(double time) {
    Node* target = m_target;
    const double d = m_inner->getDuration();
    while (m_pass < m_times) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(target);
            m_innerStarted = true;
        }
        double passStart = d * m_pass;
        // With d = 0.5, 3 passes and time 1.2, passes 0 and 1 complete and pass 2 advances to 0.2.
        // The epsilon keeps rounding from holding back a pass that is due.
        if (time + kTimeEpsilon >= passStart + d) {
            m_inner->advance(d);
            m_inner->stop();
            m_innerStarted = false;
            ++m_pass;
            continue;
        }
        m_inner->advance(time - passStart);
        break;
    }
}

void ActionRepeat::update(float t) {
    advanceTo(static_cast<double>(t) * m_duration);
}

Object* ActionRepeat::copy() const {
    Action* inner = m_inner->clone();
    ActionRepeat* a = new ActionRepeat(inner, m_times);
    // The constructor took its own reference, so the local one is given up.
    inner->release();
    a->setTag(m_tag);
    return a;
}

Action* ActionRepeat::reverse() const {
    Action* inner = m_inner->reverse();
    if (!inner) return nullptr;
    ActionRepeat* a = new ActionRepeat(inner, m_times);
    inner->release();
    return a;
}

}  // namespace engine
