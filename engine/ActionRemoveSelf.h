// Instant: removes the target from its parent, with or without cleanup.
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class ActionRemoveSelf : public ActionInstant {
public:
    static ActionRemoveSelf* create(bool cleanup = true);  // autoreleased
    explicit ActionRemoveSelf(bool cleanup = true) : m_cleanup(cleanup) {}
    void update(float t) override;
    Object* copy() const override;

private:
    bool m_cleanup;
};

}  // namespace engine
