/*
 * Builds the tiled grid that the target is drawn through and forwards tile reads and writes to it.
 * Each accessor fetches the current grid anew, and without one a read gives a default quad and a
 * write does nothing.
 */
#include "engine/ActionTiledGrid.h"

#include "engine/Log.h"

namespace engine {

Grid* ActionTiledGrid::newGrid(const Size2& contentSize) const {
    return new TiledGrid(m_gridSize, contentSize);
}

Quad3 ActionTiledGrid::getTile(int x, int y) const {
    TiledGrid* g = getTiledGrid();
    ENGINE_ASSERT(g, "ActionTiledGrid::getTile() the action has not started");
    return g ? g->getTile(x, y) : Quad3();
}

Quad3 ActionTiledGrid::getOriginalTile(int x, int y) const {
    TiledGrid* g = getTiledGrid();
    ENGINE_ASSERT(g, "ActionTiledGrid::getOriginalTile() the action has not started");
    return g ? g->getOriginalTile(x, y) : Quad3();
}

void ActionTiledGrid::setTile(int x, int y, const Quad3& quad) {
    TiledGrid* g = getTiledGrid();
    ENGINE_ASSERT(g, "ActionTiledGrid::setTile() the action has not started");
    if (g) g->setTile(x, y, quad);
}

}  // namespace engine
