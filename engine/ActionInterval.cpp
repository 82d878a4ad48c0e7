#include "engine/ActionInterval.h"

#include <cmath>

#include "engine/ActionRunner.h"

namespace engine {

ActionInterval::ActionInterval(double duration, bool ownTimeline) : m_ownTimeline(ownTimeline) {
    m_stepFn = ownTimeline ? &stepTimeline : &stepPlain;
    m_duration = (std::isnan(duration) || duration < 0) ? 0 : duration;
}

bool ActionInterval::stepTimeline(Action* a, double dt) {
    auto* ai = static_cast<ActionInterval*>(a);
    ai->step(dt);
    return ai->isDone();
}

double ActionInterval::lanedElapsed() const {
    return m_laneRunner->laneElapsed(m_laneSlot);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

}  // namespace engine
