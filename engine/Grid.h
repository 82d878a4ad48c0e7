// A grid a node is drawn through while it is active: the base of the tiled
// grid (a quad per tile) and the 3-D grid (a vertex per grid point). The
// undistorted geometry is laid over the content size given when the grid is
// made; grid actions move the current geometry. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

// A grid size in tiles: x columns, y rows.
struct GridSize {
    int x = 0;
    int y = 0;

    constexpr GridSize() = default;
    constexpr GridSize(int x_, int y_) : x(x_), y(y_) {}
    bool operator==(const GridSize& o) const { return x == o.x && y == o.y; }
    bool operator!=(const GridSize& o) const { return !(*this == o); }
};

struct Vertex3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vertex3() = default;
    constexpr Vertex3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    bool operator==(const Vertex3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vertex3& o) const { return !(*this == o); }
};

// The four corners of a tile: bottom left, bottom right, top left, top right.
struct Quad3 {
    Vertex3 bl, br, tl, tr;

    bool operator==(const Quad3& o) const { return bl == o.bl && br == o.br && tl == o.tl && tr == o.tr; }
    bool operator!=(const Quad3& o) const { return !(*this == o); }
};

class Grid : public Object {
public:
    enum class Kind { Tiled, Vertex };

    // Limits on a grid size: each axis in [1, kMaxSide], at most kMaxTiles tiles.
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxTiles = 65536;
    // The size clamped to the limits; a size outside them logs a line naming `who`.
    static GridSize checkedSize(const GridSize& size, const char* who);

    Kind getKind() const { return m_kind; }
    const GridSize& getGridSize() const { return m_size; }
    // The content size the undistorted geometry covers.
    const Size2& getContentSize() const { return m_contentSize; }
    // One tile's extent in points: the content size over the grid size.
    const Vec2& getStep() const { return m_step; }

    // Draws of the node (and its subtree) are marked while it is active.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

protected:
    Grid(Kind kind, const GridSize& size, const Size2& contentSize);

    Kind m_kind;
    GridSize m_size;
    Size2 m_contentSize;
    Vec2 m_step;
    bool m_active = false;
};

}  // namespace engine
