// A jump that lands on a position (the offset is read at start).
#pragma once

#include "engine/ActionJumpBy.h"

namespace engine {

class ActionJumpTo : public ActionJumpBy {
public:
    static ActionJumpTo* create(float duration, const Vec2& position, float height,
                                unsigned jumps);  // autoreleased
    ActionJumpTo(double duration, const Vec2& position, float height, unsigned jumps)
        : ActionJumpBy(duration, Vec2(), height, jumps), m_end(position) {}

    void startWithTarget(Node* target) override;
    Object* copy() const override;
    Action* reverse() const override;  // absolute: none

private:
    Vec2 m_end;
};

}  // namespace engine
