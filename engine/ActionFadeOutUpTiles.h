// Fades the target's tiles out upwards over a tiled grid of the given size.
#pragma once

#include "engine/ActionTiledGrid.h"

namespace engine {

class ActionFadeOutUpTiles : public ActionTiledGrid {
public:
    static ActionFadeOutUpTiles* create(float duration, const GridSize& size);  // autoreleased
    ActionFadeOutUpTiles(double duration, const GridSize& size) : ActionTiledGrid(duration, size) {}

    void update(float t) override;
    Object* copy() const override;
};

}  // namespace engine
