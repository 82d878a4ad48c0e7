// The base of actions that last a duration; subclass and override update(t)
// (and startWithTarget to read a start state, copy and reverse).
#pragma once

#include "engine/Action.h"

namespace engine {

class ActionInterval : public Action {
public:
    explicit ActionInterval(double duration);

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;

    double getElapsed() const { return m_elapsed; }

protected:
    double m_elapsed = 0;
};

}  // namespace engine
