// Instant: sets the target's position.
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Geometry.h"

namespace engine {

class ActionPlace : public ActionInstant {
public:
    static ActionPlace* create(const Vec2& position);  // autoreleased
    explicit ActionPlace(const Vec2& position) : m_position(position) {}
    void update(float t) override;
    Object* copy() const override;

private:
    // Held by value, so the vector given to the constructor need not outlive the action.
    Vec2 m_position;
};

}  // namespace engine
