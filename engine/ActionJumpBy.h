// Jumps the target by an offset: offset x t plus a height of
// 4h * f * (1 - f), f the fractional part of t x jumps. Each step adds the
// change since the previous step, so concurrent moves add up.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class ActionJumpBy : public ActionInterval {
public:
    static ActionJumpBy* create(float duration, const Vec2& offset, float height,
                                unsigned jumps);  // autoreleased
    ActionJumpBy(double duration, const Vec2& offset, float height, unsigned jumps)
        : ActionInterval(duration), m_offset(offset), m_height(height), m_jumps(jumps) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

protected:
    Vec2 m_offset;
    float m_height;
    unsigned m_jumps;
    Vec2 m_applied;
};

}  // namespace engine
