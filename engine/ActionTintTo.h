// Tints the target's colour to a value, per channel from the colour read at
// start. Targets without the colour protocol are left alone.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class ActionTintTo : public ActionInterval {
public:
    static ActionTintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);  // autoreleased
    ActionTintTo(double duration, const Color3B& to);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;

private:
    Color3B m_end;
    Color3B m_start;
};

}  // namespace engine
