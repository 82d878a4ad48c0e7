// A grid of vertices: per grid point its original (undistorted) and current
// vertex. A grid of x by y tiles has (x + 1) by (y + 1) points; point (i, j)
// lies at (i, j) times the step, at z 0.
#pragma once

#include <vector>

#include "engine/Grid.h"

namespace engine {

class Grid3D : public Grid {
public:
    // Autoreleased, inactive; a bad size is clamped (see Grid::checkedSize).
    static Grid3D* create(const GridSize& size, const Size2& contentSize);
    Grid3D(const GridSize& size, const Size2& contentSize);

    // A point outside [0, x] by [0, y] logs an assertion; get gives zero, set does nothing.
    Vertex3 getVertex(int x, int y) const;
    Vertex3 getOriginalVertex(int x, int y) const;
    void setVertex(int x, int y, const Vertex3& vertex);

private:
    // -1 outside the grid.
    int indexOf(int x, int y, const char* who) const;

    std::vector<Vertex3> m_original;
    std::vector<Vertex3> m_current;
};

}  // namespace engine
