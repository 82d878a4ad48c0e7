// Moves the target from its position at start to a point.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class ActionMoveTo : public ActionInterval {
public:
    static ActionMoveTo* create(float duration, const Vec2& position);  // autoreleased
    ActionMoveTo(double duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionLane lane() override;
    Object* copy() const override;

private:
    Vec2 m_start;
    Vec2 m_end;
    Vec2 m_change;         // end - start
    bool m_direct = false;  // the target keeps the base setter
};

}  // namespace engine
