// Reveals its target tile by tile in a random order over a tiled grid: at t
// the first (tile count x t) tiles of the order show their undistorted quad,
// the others none. The order is shuffled with the C library's 48-bit
// generator, reseeded with the seed when started (a seed of 0xFFFFFFFF runs
// on from the generator's state), so one seed reveals the same order on
// every run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ActionTiledGrid.h"

class CCTurnOnTiles : public engine::ActionTiledGrid {
public:
    static constexpr uint32_t kNoReseed = 0xFFFFFFFFu;

    // Autoreleased.
    static CCTurnOnTiles* create(float duration, const engine::GridSize& size);
    static CCTurnOnTiles* create(float duration, const engine::GridSize& size, uint32_t seed);

    virtual bool initWithDuration(float duration, const engine::GridSize& size, uint32_t seed);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    // Shuffles count tile numbers in place.
    static void shuffle(uint32_t* order, uint32_t count);
    // The tile at (column, row): its undistorted quad / a quad of zeros.
    void turnOnTile(const engine::GridSize& position);
    void turnOffTile(const engine::GridSize& position);

    uint32_t getSeed() const { return m_seed; }
    uint32_t getTileCount() const { return m_tileCount; }
    const std::vector<uint32_t>& getTileOrder() const { return m_tileOrder; }

protected:
    CCTurnOnTiles() : engine::ActionTiledGrid(0, engine::GridSize(1, 1)) {}

    uint32_t m_seed = 0;
    uint32_t m_tileCount = 0;
    std::vector<uint32_t> m_tileOrder;
};
