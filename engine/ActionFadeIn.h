// Opacity from 0 to 255, whatever it was before; reverses into a fade-out.
#pragma once

#include "engine/ActionFadeTo.h"

namespace engine {

class ActionFadeIn : public ActionFadeTo {
public:
    static ActionFadeIn* create(float duration);  // autoreleased
    explicit ActionFadeIn(double duration);
    void startWithTarget(Node* target) override;
    Object* copy() const override;
    Action* reverse() const override;
};

}  // namespace engine
