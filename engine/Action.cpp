/*
 * Gives actions their default behaviour: timing is mapped to update(t), while step and update do
 * nothing until a subclass overrides them.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::step(double) {}

bool Action::stepVirtual(Action* a, double dt) {
    a->step(dt);
    return a->isDone();
}

void Action::fallBackToVirtualStep() {
    // Only ActionInterval::stepDirectAs makes a step for one class.
    m_stepFn = &ActionInterval::stepPlain;
    m_advanceFn = &advanceVirtual;
    m_stepFor = nullptr;
}

void Action::update(float) {}

// With duration 2, time 0.5 gives t = 0.25. A time within the tolerance of the end gives exactly
// 1, and a zero duration skips the division.
void Action::advanceTo(double time) {
    double t = 1.0;
    if (m_duration > 0 && time + kTimeEpsilon < m_duration) t = std::max(0.0, time / m_duration);
    update(static_cast<float>(t));
}

Action* Action::reverse() const {
    Log::print("Action::reverse() this action has no reverse");
    return nullptr;
}

}  // namespace engine
