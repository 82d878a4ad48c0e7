// A grid of tiles: per tile its original (undistorted) and current quad.
// Tile (x, y) counts columns from the left and rows from the bottom; its
// original quad spans (x, y) to (x + 1, y + 1) times the step, at z 0.
#pragma once

#include <vector>

#include "engine/Grid.h"

namespace engine {

class TiledGrid : public Grid {
public:
    // Autoreleased, inactive; a bad size is clamped (see Grid::checkedSize).
    static TiledGrid* create(const GridSize& size, const Size2& contentSize);
    TiledGrid(const GridSize& size, const Size2& contentSize);

    // A position outside the grid logs an assertion; get gives a zero quad, set does nothing.
    Quad3 getTile(int x, int y) const;
    Quad3 getOriginalTile(int x, int y) const;
    void setTile(int x, int y, const Quad3& quad);

private:
    // -1 outside the grid.
    int indexOf(int x, int y, const char* who) const;

    std::vector<Quad3> m_original;
    std::vector<Quad3> m_current;
};

}  // namespace engine
