#include "engine/ActionGrid.h"

#include "engine/Node.h"

namespace engine {

ActionGrid::ActionGrid(double duration, const GridSize& size)
    : ActionInterval(duration), m_gridSize(Grid::checkedSize(size, "ActionGrid::ActionGrid()")) {}

ActionGrid::~ActionGrid() {
    if (m_grid) m_grid->release();
}

void ActionGrid::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    Grid* grid = target->getGrid();
    if (grid && grid->isActive() && grid->getKind() == gridKind() && grid->getGridSize() == m_gridSize) {
        grid->retain();
    } else {
        grid = newGrid(target->getContentSize());
        target->setGrid(grid);
    }
    grid->setActive(true);
    if (m_grid) m_grid->release();
    m_grid = grid;
}

}  // namespace engine
