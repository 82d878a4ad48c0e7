// Moves a progress timer's percentage to a value (from the percentage read
// at start); the from-to form starts from a given value. Results are clamped
// to 0..100 (eases overshoot). Other targets are left alone.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionProgressTo : public ActionInterval {
public:
    static ActionProgressTo* create(float duration, float percentage);  // autoreleased
    static ActionProgressTo* createFromTo(float duration, float from, float to);
    ActionProgressTo(double duration, float to) : ActionInterval(duration), m_to(to) {}
    ActionProgressTo(double duration, float from, float to)
        : ActionInterval(duration), m_from(from), m_to(to), m_hasFrom(true) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;
    // The from-to form reverses into to-from; the to form has none.
    Action* reverse() const override;

private:
    float m_from = 0.f;
    float m_to;
    bool m_hasFrom = false;
    float m_start = 0.f;
};

}  // namespace engine
