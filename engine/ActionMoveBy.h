// Moves the target by an offset. Each step adds the offset change since the
// previous step to the current position, so concurrent moves add up.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class ActionMoveBy : public ActionInterval {
public:
    static ActionMoveBy* create(float duration, const Vec2& offset);  // autoreleased
    ActionMoveBy(double duration, const Vec2& offset);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

private:
    Vec2 m_offset;
    Vec2 m_applied;         // the part of the offset already added
    bool m_direct = false;  // the target keeps the base setter
};

}  // namespace engine
