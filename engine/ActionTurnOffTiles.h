// Turns the target's tiles off in an order drawn from the seed, over a tiled
// grid of the given size.
#pragma once

#include <cstdint>

#include "engine/ActionTiledGrid.h"

namespace engine {

class ActionTurnOffTiles : public ActionTiledGrid {
public:
    static ActionTurnOffTiles* create(float duration, const GridSize& size,
                                      uint32_t seed = 0);  // autoreleased
    ActionTurnOffTiles(double duration, const GridSize& size, uint32_t seed)
        : ActionTiledGrid(duration, size), m_seed(seed) {}

    uint32_t getSeed() const { return m_seed; }
    void update(float t) override;
    Object* copy() const override;

private:
    uint32_t m_seed;
};

}  // namespace engine
