// Instant: hides the target.
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class ActionHide : public ActionInstant {
public:
    static ActionHide* create();  // autoreleased
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;  // a show
};

}  // namespace engine
