#include "engine/ActionSplitRows.h"

namespace engine {

ActionSplitRows* ActionSplitRows::create(float duration, int rows) {
    ActionSplitRows* a = new ActionSplitRows(duration, rows);
    a->autorelease();
    return a;
}

// Timing and the active grid only; the per-step row geometry is not modelled.
void ActionSplitRows::update(float) {}

Object* ActionSplitRows::copy() const {
    ActionSplitRows* a = new ActionSplitRows(m_duration, m_gridSize.y);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
