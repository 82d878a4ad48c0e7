// Instant: makes the target visible.
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class ActionShow : public ActionInstant {
public:
    static ActionShow* create();  // autoreleased
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;  // a hide
};

}  // namespace engine
