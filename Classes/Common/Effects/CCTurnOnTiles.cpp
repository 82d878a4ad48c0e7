#include "Common/Effects/CCTurnOnTiles.h"

#include <cmath>
#include <cstdlib>
#include <utility>

CCTurnOnTiles* CCTurnOnTiles::create(float duration, const engine::GridSize& size) {
    return create(duration, size, 0);
}

CCTurnOnTiles* CCTurnOnTiles::create(float duration, const engine::GridSize& size, uint32_t seed) {
    CCTurnOnTiles* action = new CCTurnOnTiles();
    if (!action->initWithDuration(duration, size, seed)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CCTurnOnTiles::initWithDuration(float duration, const engine::GridSize& size, uint32_t seed) {
    m_duration = (std::isnan(duration) || duration < 0.f) ? 0.0 : duration;
    m_gridSize = engine::Grid::checkedSize(size, "CCTurnOnTiles::initWithDuration()");
    m_seed = seed;
    return true;
}

void CCTurnOnTiles::startWithTarget(engine::Node* target) {
    engine::ActionTiledGrid::startWithTarget(target);
    if (m_seed != kNoReseed) srand48(static_cast<long>(m_seed));
    m_tileCount = static_cast<uint32_t>(m_gridSize.x) * static_cast<uint32_t>(m_gridSize.y);
    m_tileOrder.resize(m_tileCount);
    for (uint32_t i = 0; i < m_tileCount; ++i) m_tileOrder[i] = i;
    shuffle(m_tileOrder.data(), m_tileCount);
}

void CCTurnOnTiles::shuffle(uint32_t* order, uint32_t count) {
    if (!order) return;
    for (uint32_t i = count; i-- > 0;) {
        const uint32_t j = static_cast<uint32_t>(static_cast<unsigned long>(lrand48()) % (i + 1u));
        std::swap(order[i], order[j]);
    }
}

void CCTurnOnTiles::turnOnTile(const engine::GridSize& position) {
    setTile(position.x, position.y, getOriginalTile(position.x, position.y));
}

void CCTurnOnTiles::turnOffTile(const engine::GridSize& position) {
    setTile(position.x, position.y, engine::Quad3());
}

void CCTurnOnTiles::update(float t) {
    if (!getTiledGrid() || m_tileOrder.size() != m_tileCount) return;
    // In float, like the share of tiles is meant: 100 x 0.89f shows 89.
    const float shown = static_cast<float>(m_tileCount) * (t > 0.f ? t : 0.f);
    const uint32_t k = shown >= static_cast<float>(m_tileCount) ? m_tileCount : static_cast<uint32_t>(shown);
    const uint32_t height = static_cast<uint32_t>(m_gridSize.y);
    for (uint32_t i = 0; i < m_tileCount; ++i) {
        const uint32_t n = m_tileOrder[i];
        const engine::GridSize position(static_cast<int>(n / height), static_cast<int>(n % height));
        if (i < k)
            turnOnTile(position);
        else
            turnOffTile(position);
    }
}

engine::Object* CCTurnOnTiles::copy() const {
    CCTurnOnTiles* action = new CCTurnOnTiles();
    action->initWithDuration(static_cast<float>(m_duration), m_gridSize, m_seed);
    action->setTag(m_tag);
    return action;
}
