// Splits the target into rows that slide out to alternate sides, over a
// tiled grid of one column and the given number of rows.
#pragma once

#include "engine/ActionTiledGrid.h"

namespace engine {

class ActionSplitRows : public ActionTiledGrid {
public:
    static ActionSplitRows* create(float duration, int rows);  // autoreleased
    ActionSplitRows(double duration, int rows) : ActionTiledGrid(duration, GridSize(1, rows)) {}

    // The row count (the grid's height, clamped to the grid limits).
    int getRows() const { return m_gridSize.y; }
    void update(float t) override;
    Object* copy() const override;
};

}  // namespace engine
