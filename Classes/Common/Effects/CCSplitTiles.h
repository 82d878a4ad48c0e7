// A flickering reveal: the tile reveal of CCTurnOnTiles run on a bent time
// (t + 0.5 below 0.4, t - 0.4 above 0.8), so the visible share rises from a
// half, drops at 0.4, rises and drops again after 0.8, and ends at 0.6.
#pragma once

#include "Common/Effects/CCTurnOnTiles.h"

class CCSplitTiles : public CCTurnOnTiles {
public:
    // Autoreleased.
    static CCSplitTiles* create(float duration, const engine::GridSize& size);
    static CCSplitTiles* create(float duration, const engine::GridSize& size, uint32_t seed);

    void update(float t) override;
    engine::Object* copy() const override;

private:
    CCSplitTiles() = default;
};
