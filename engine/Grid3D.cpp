/*
 * Keeps a grid's points in two flat arrays that start out equal, sends each access by point
 * through one index check, and writes only to the current array after construction.
 */
#include "engine/Grid3D.h"

#include "engine/Log.h"

namespace engine {

Grid3D* Grid3D::create(const GridSize& size, const Size2& contentSize) {
    Grid3D* g = new Grid3D(size, contentSize);
    g->autorelease();
    return g;
}

Grid3D::Grid3D(const GridSize& size, const Size2& contentSize) : Grid(Kind::Vertex, size, contentSize) {
    // The sizes come from m_size, which the base has already clamped, not from the size argument.
    m_original.resize(static_cast<size_t>(m_size.x + 1) * static_cast<size_t>(m_size.y + 1));
    for (int x = 0; x <= m_size.x; ++x)
        for (int y = 0; y <= m_size.y; ++y)
            m_original[static_cast<size_t>(x * (m_size.y + 1) + y)] =
                Vertex3(static_cast<float>(x) * m_step.x, static_cast<float>(y) * m_step.y, 0.f);
    m_current = m_original;
}

int Grid3D::indexOf(int x, int y, const char* who) const {
    if (x < 0 || y < 0 || x > m_size.x || y > m_size.y) {
        // Callers test for the negative index, so a bad point never reaches the arrays.
        ENGINE_ASSERT(false, who);
        return -1;
    }
    // Points are stored column by column, as the constructor fills them: with 3 rows of tiles a
    // column has 4 points, so (1, 2) is at 1 * 4 + 2 = 6.
    return x * (m_size.y + 1) + y;
}

Vertex3 Grid3D::getVertex(int x, int y) const {
    int i = indexOf(x, y, "Grid3D::getVertex() point outside the grid");
    return i < 0 ? Vertex3() : m_current[static_cast<size_t>(i)];
}

Vertex3 Grid3D::getOriginalVertex(int x, int y) const {
    int i = indexOf(x, y, "Grid3D::getOriginalVertex() point outside the grid");
    return i < 0 ? Vertex3() : m_original[static_cast<size_t>(i)];
}

void Grid3D::setVertex(int x, int y, const Vertex3& vertex) {
    int i = indexOf(x, y, "Grid3D::setVertex() point outside the grid");
    if (i >= 0) m_current[static_cast<size_t>(i)] = vertex;
}

}  // namespace engine
