/*
 * Keeps two quads per tile, the flat original and a current copy that setTile replaces, so an
 * effect can compute from the original and write the result. All access goes through indexOf,
 * which turns a bad position into -1.
 */
#include "engine/TiledGrid.h"

#include "engine/Log.h"

namespace engine {

TiledGrid* TiledGrid::create(const GridSize& size, const Size2& contentSize) {
    TiledGrid* g = new TiledGrid(size, contentSize);
    g->autorelease();
    return g;
}

TiledGrid::TiledGrid(const GridSize& size, const Size2& contentSize) : Grid(Kind::Tiled, size, contentSize) {
    m_original.resize(static_cast<size_t>(m_size.x) * static_cast<size_t>(m_size.y));
    for (int x = 0; x < m_size.x; ++x)
        for (int y = 0; y < m_size.y; ++y) {
            float x0 = static_cast<float>(x) * m_step.x, x1 = static_cast<float>(x + 1) * m_step.x;
            float y0 = static_cast<float>(y) * m_step.y, y1 = static_cast<float>(y + 1) * m_step.y;
            // Tiles have their own four corners, so moving one leaves its neighbours in place.
            // This index must match indexOf.
            Quad3& q = m_original[static_cast<size_t>(x * m_size.y + y)];
            q.bl = Vertex3(x0, y0, 0.f);
            q.br = Vertex3(x1, y0, 0.f);
            q.tl = Vertex3(x0, y1, 0.f);
            q.tr = Vertex3(x1, y1, 0.f);
        }
    m_current = m_original;
}

// Column by column: in a 4 x 3 grid, tile (2, 1) is 2 * 3 + 1 = 7. The return after the assertion
// covers builds or handlers that carry on.
int TiledGrid::indexOf(int x, int y, const char* who) const {
    if (x < 0 || y < 0 || x >= m_size.x || y >= m_size.y) {
        ENGINE_ASSERT(false, who);
        return -1;
    }
    return x * m_size.y + y;
}

Quad3 TiledGrid::getTile(int x, int y) const {
    int i = indexOf(x, y, "TiledGrid::getTile() tile outside the grid");
    return i < 0 ? Quad3() : m_current[static_cast<size_t>(i)];
}

Quad3 TiledGrid::getOriginalTile(int x, int y) const {
    int i = indexOf(x, y, "TiledGrid::getOriginalTile() tile outside the grid");
    return i < 0 ? Quad3() : m_original[static_cast<size_t>(i)];
}

void TiledGrid::setTile(int x, int y, const Quad3& quad) {
    int i = indexOf(x, y, "TiledGrid::setTile() tile outside the grid");
    if (i >= 0) m_current[static_cast<size_t>(i)] = quad;
}

}  // namespace engine
