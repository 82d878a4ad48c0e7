// The base of tiled-grid actions: the target is drawn through a TiledGrid;
// subclasses move its tiles in update(t) with the tile accessors.
#pragma once

#include "engine/ActionGrid.h"
#include "engine/TiledGrid.h"

namespace engine {

class ActionTiledGrid : public ActionGrid {
public:
    // Before a start these log an assertion; get gives a zero quad.
    Quad3 getTile(int x, int y) const;
    Quad3 getOriginalTile(int x, int y) const;
    void setTile(int x, int y, const Quad3& quad);
    TiledGrid* getTiledGrid() const { return static_cast<TiledGrid*>(getGrid()); }

protected:
    ActionTiledGrid(double duration, const GridSize& size) : ActionGrid(duration, size) {}

    Grid::Kind gridKind() const override { return Grid::Kind::Tiled; }
    Grid* newGrid(const Size2& contentSize) const override;
};

}  // namespace engine
