// Multiplies the target's scales by factors. Each step adds the change since
// the previous step, so concurrent scale actions add up.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionScaleBy : public ActionInterval {
public:
    static ActionScaleBy* create(float duration, float factor);  // autoreleased
    static ActionScaleBy* create(float duration, float fx, float fy);
    ActionScaleBy(double duration, float fx, float fy);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;
    // Scales by the inverse factors (a zero factor has none: logs, null).
    Action* reverse() const override;

private:
    float m_fx, m_fy;
    float m_deltaX = 0.f, m_deltaY = 0.f;
    float m_appliedX = 0.f, m_appliedY = 0.f;
};

}  // namespace engine
