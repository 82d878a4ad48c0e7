// The base of instant actions: update(1) once, in the first step. Subclass
// and override update(t).
#pragma once

#include "engine/Action.h"

namespace engine {

class ActionInstant : public Action {
public:
    ActionInstant() = default;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void advanceTo(double time) override;
    bool isDone() const override { return m_fired; }

protected:
    bool m_fired = false;
};

}  // namespace engine
