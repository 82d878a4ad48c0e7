// The base of grid actions. When started it gives the target a grid of the
// action's kind and size: the target's own grid when that one is active and
// of the same kind and size, else a new one, made over the target's content
// size, that replaces it. The grid is activated and stays on the target,
// active, when the action ends: the node keeps the last geometry until a
// later action or the game replaces or deactivates it.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Grid.h"

namespace engine {

class ActionGrid : public ActionInterval {
public:
    ~ActionGrid() override;

    void startWithTarget(Node* target) override;

    // The size asked for, clamped to the grid limits (a bad size logs once).
    const GridSize& getGridSize() const { return m_gridSize; }
    // The grid given to the target at the last start (null before a start).
    Grid* getGrid() const { return m_grid; }

protected:
    ActionGrid(double duration, const GridSize& size);

    virtual Grid::Kind gridKind() const = 0;
    // A fresh grid of the action's kind and size (count 1).
    virtual Grid* newGrid(const Size2& contentSize) const = 0;

    GridSize m_gridSize;

private:
    Grid* m_grid = nullptr;  // retained
};

}  // namespace engine
