// Runs an action until stopped. A step spanning several passes completes
// each in order; a zero-length inner action runs one pass a step.
#pragma once

#include "engine/Action.h"

namespace engine {

class ActionRepeatForever : public Action {
public:
    // Autoreleased; null when the inner action is null or endless.
    static ActionRepeatForever* create(Action* inner);
    ~ActionRepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return false; }
    Object* copy() const override;
    Action* reverse() const override;

    Action* getInnerAction() const { return m_inner; }

private:
    explicit ActionRepeatForever(Action* inner);
    static bool stepForever(Action* a, double dt);

    Action* m_inner;       // retained
    double m_elapsed = 0;  // within the current pass
    bool m_innerStarted = false;
};

}  // namespace engine
