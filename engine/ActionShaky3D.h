// Shakes the target's grid points by up to a range (points), in depth too
// when asked, over a 3-D grid of the given size.
#pragma once

#include "engine/ActionGrid3D.h"

namespace engine {

class ActionShaky3D : public ActionGrid3D {
public:
    static ActionShaky3D* create(float duration, const GridSize& size, int range,
                                 bool shakeZ);  // autoreleased
    ActionShaky3D(double duration, const GridSize& size, int range, bool shakeZ)
        : ActionGrid3D(duration, size), m_range(range), m_shakeZ(shakeZ) {}

    int getRange() const { return m_range; }
    bool shakesZ() const { return m_shakeZ; }
    void update(float t) override;
    Object* copy() const override;

private:
    int m_range;
    bool m_shakeZ;
};

}  // namespace engine
