#include "engine/ActionWaves.h"

namespace engine {

ActionWaves* ActionWaves::create(float duration, const GridSize& size, int waves, float amplitude,
                                 bool horizontal, bool vertical) {
    ActionWaves* a = new ActionWaves(duration, size, waves, amplitude, horizontal, vertical);
    a->autorelease();
    return a;
}

// Timing and the active grid only; the per-step vertex geometry is not modelled.
void ActionWaves::update(float) {}

Object* ActionWaves::copy() const {
    ActionWaves* a = new ActionWaves(m_duration, m_gridSize, m_waves, m_amplitude, m_horizontal, m_vertical);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
