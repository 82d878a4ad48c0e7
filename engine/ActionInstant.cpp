#include "engine/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_fired = false;
}

void ActionInstant::step(double) {
    advanceTo(0);
}

void ActionInstant::advanceTo(double) {
    if (m_fired) return;
    m_fired = true;
    update(1.f);
}

}  // namespace engine
