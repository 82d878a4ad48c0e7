#include "engine/ActionFadeOutUpTiles.h"

namespace engine {

ActionFadeOutUpTiles* ActionFadeOutUpTiles::create(float duration, const GridSize& size) {
    ActionFadeOutUpTiles* a = new ActionFadeOutUpTiles(duration, size);
    a->autorelease();
    return a;
}

// Timing and the active grid only; the per-step tile geometry is not modelled.
void ActionFadeOutUpTiles::update(float) {}

Object* ActionFadeOutUpTiles::copy() const {
    ActionFadeOutUpTiles* a = new ActionFadeOutUpTiles(m_duration, m_gridSize);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
