// Runs an action n times. Each pass ends with t = 1 and a stop; the next
// restarts the inner action from the current state. Repeat(0) ends at once
// without running it.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionRepeat : public ActionInterval {
public:
    // Autoreleased; null when the inner action is null or endless.
    static ActionRepeat* create(Action* inner, unsigned times);
    ~ActionRepeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

    Action* getInnerAction() const { return m_inner; }
    unsigned getTimes() const { return m_times; }

private:
    ActionRepeat(Action* inner, unsigned times);

    Action* m_inner;  // retained
    unsigned m_times;
    unsigned m_pass = 0;
    bool m_innerStarted = false;
};

}  // namespace engine
