// Instant: sets a sprite's flip on the X axis (other kinds: no effect).
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class ActionFlipX : public ActionInstant {
public:
    static ActionFlipX* create(bool flip);  // autoreleased
    explicit ActionFlipX(bool flip) : m_flip(flip) {}
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;  // the opposite flip

private:
    bool m_flip;
};

}  // namespace engine
