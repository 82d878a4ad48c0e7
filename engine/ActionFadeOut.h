// Opacity from 255 to 0, whatever it was before; reverses into a fade-in.
#pragma once

#include "engine/ActionFadeTo.h"

namespace engine {

class ActionFadeOut : public ActionFadeTo {
public:
    static ActionFadeOut* create(float duration);  // autoreleased
    explicit ActionFadeOut(double duration);
    void startWithTarget(Node* target) override;
    Object* copy() const override;
    Action* reverse() const override;
};

}  // namespace engine
