#include "engine/ActionTurnOffTiles.h"

namespace engine {

ActionTurnOffTiles* ActionTurnOffTiles::create(float duration, const GridSize& size, uint32_t seed) {
    ActionTurnOffTiles* a = new ActionTurnOffTiles(duration, size, seed);
    a->autorelease();
    return a;
}

// Timing and the active grid only; the per-step tile order is not modelled.
void ActionTurnOffTiles::update(float) {}

Object* ActionTurnOffTiles::copy() const {
    ActionTurnOffTiles* a = new ActionTurnOffTiles(m_duration, m_gridSize, m_seed);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
