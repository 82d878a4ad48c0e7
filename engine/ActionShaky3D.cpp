#include "engine/ActionShaky3D.h"

namespace engine {

ActionShaky3D* ActionShaky3D::create(float duration, const GridSize& size, int range, bool shakeZ) {
    ActionShaky3D* a = new ActionShaky3D(duration, size, range, shakeZ);
    a->autorelease();
    return a;
}

// Timing and the active grid only; the per-step vertex geometry is not modelled.
void ActionShaky3D::update(float) {}

Object* ActionShaky3D::copy() const {
    ActionShaky3D* a = new ActionShaky3D(m_duration, m_gridSize, m_range, m_shakeZ);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
