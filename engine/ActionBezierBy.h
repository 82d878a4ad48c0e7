// Moves the target along a cubic bezier from its position: two control
// points and an end, relative to the start. Each step adds the change since
// the previous step.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

struct BezierConfig {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

class ActionBezierBy : public ActionInterval {
public:
    static ActionBezierBy* create(float duration, const BezierConfig& config);  // autoreleased
    ActionBezierBy(double duration, const BezierConfig& config)
        : ActionInterval(duration), m_config(config) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

protected:
    BezierConfig m_config;  // relative to the start
    Vec2 m_applied;
};

}  // namespace engine
