// Adds signed deltas to the target's colour channels (clamped). Each step
// adds the change since the previous step.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionTintBy : public ActionInterval {
public:
    static ActionTintBy* create(float duration, int dr, int dg, int db);  // autoreleased
    ActionTintBy(double duration, int dr, int dg, int db);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

private:
    int m_dr, m_dg, m_db;
    int m_ar = 0, m_ag = 0, m_ab = 0;  // applied so far
};

}  // namespace engine
