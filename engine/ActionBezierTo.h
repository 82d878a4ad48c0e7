// A bezier whose control points and end are absolute positions (made
// relative at start).
#pragma once

#include "engine/ActionBezierBy.h"

namespace engine {

class ActionBezierTo : public ActionBezierBy {
public:
    static ActionBezierTo* create(float duration, const BezierConfig& config);  // autoreleased
    ActionBezierTo(double duration, const BezierConfig& config)
        : ActionBezierBy(duration, config), m_absolute(config) {}

    void startWithTarget(Node* target) override;
    Object* copy() const override;
    Action* reverse() const override;  // absolute: none

private:
    BezierConfig m_absolute;
};

}  // namespace engine
