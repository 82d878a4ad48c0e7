#include "engine/ActionInterval.h"

#include <cmath>

namespace engine {

ActionInterval::ActionInterval(double duration) {
    m_duration = (std::isnan(duration) || duration < 0) ? 0 : duration;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(double dt) {
    m_elapsed += dt;
    advanceTo(isDone() ? m_duration : m_elapsed);
}

bool ActionInterval::isDone() const {
    return m_elapsed + kTimeEpsilon >= m_duration;
}

}  // namespace engine
