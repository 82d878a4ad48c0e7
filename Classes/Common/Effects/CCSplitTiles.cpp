#include "Common/Effects/CCSplitTiles.h"

CCSplitTiles* CCSplitTiles::create(float duration, const engine::GridSize& size) {
    return create(duration, size, 0);
}

CCSplitTiles* CCSplitTiles::create(float duration, const engine::GridSize& size, uint32_t seed) {
    CCSplitTiles* action = new CCSplitTiles();
    if (!action->initWithDuration(duration, size, seed)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

void CCSplitTiles::update(float t) {
    float bent = t;
    if (t < 0.4f)
        bent = t + 0.5f;
    else if (t > 0.8f)
        bent = t - 0.4f;
    CCTurnOnTiles::update(bent);
}

engine::Object* CCSplitTiles::copy() const {
    CCSplitTiles* action = new CCSplitTiles();
    action->initWithDuration(static_cast<float>(m_duration), m_gridSize, m_seed);
    action->setTag(m_tag);
    return action;
}
