// Rotates the target to an angle (degrees, clockwise) the short way: the
// difference from the start angle is normalised into [-180, 180].
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionRotateTo : public ActionInterval {
public:
    static ActionRotateTo* create(float duration, float degrees);  // autoreleased
    ActionRotateTo(double duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;

private:
    float m_end;
    float m_start = 0.f;
    float m_diff = 0.f;
};

}  // namespace engine
