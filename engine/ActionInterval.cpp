#include "engine/ActionInterval.h"

#include <cmath>

namespace engine {

ActionInterval::ActionInterval(double duration, bool ownTimeline) : m_ownTimeline(ownTimeline) {
    m_stepKind = ownTimeline ? StepKind::Interval : StepKind::PlainInterval;
    m_duration = (std::isnan(duration) || duration < 0) ? 0 : duration;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

}  // namespace engine
