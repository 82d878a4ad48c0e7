// Waits for its duration.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionDelay : public ActionInterval {
public:
    static ActionDelay* create(float duration);  // autoreleased
    explicit ActionDelay(double duration) : ActionInterval(duration) {}
    Object* copy() const override;
    Action* reverse() const override;
};

}  // namespace engine
