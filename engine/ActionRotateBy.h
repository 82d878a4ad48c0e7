// Rotates the target by an angle (degrees, clockwise; both axes, or x and y
// apart). Each step adds the change since the previous step.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionRotateBy : public ActionInterval {
public:
    static ActionRotateBy* create(float duration, float degrees);  // autoreleased
    static ActionRotateBy* create(float duration, float degreesX, float degreesY);
    ActionRotateBy(double duration, float dx, float dy);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

private:
    float m_dx, m_dy;
    float m_appliedX = 0.f, m_appliedY = 0.f;
};

}  // namespace engine
