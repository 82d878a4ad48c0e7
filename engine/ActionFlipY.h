// Instant: sets a sprite's flip on the Y axis (other kinds: no effect).
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class ActionFlipY : public ActionInstant {
public:
    static ActionFlipY* create(bool flip);  // autoreleased
    explicit ActionFlipY(bool flip) : m_flip(flip) {}
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;  // the opposite flip

private:
    bool m_flip;
};

}  // namespace engine
