/*
 * Clamps a requested grid size to the limits and derives one tile's extent from the clamped
 * result, so the step divides by at least 1.
 */
#include "engine/Grid.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

GridSize Grid::checkedSize(const GridSize& size, const char* who) {
    GridSize out(std::clamp(size.x, 1, kMaxSide), std::clamp(size.y, 1, kMaxSide));
    // Clamping each side is not enough: 4096 x 4096 passes it, so y drops to 65536 / 4096 = 16
    // while x is kept.
    if (static_cast<long long>(out.x) * out.y > kMaxTiles) out.y = std::max(1, kMaxTiles / out.x);
    if (out != size) Log::print("%s bad grid size %d x %d, using %d x %d", who, size.x, size.y, out.x, out.y);
    return out;
}

Grid::Grid(Kind kind, const GridSize& size, const Size2& contentSize)
    : m_kind(kind), m_size(checkedSize(size, "Grid::Grid()")), m_contentSize(contentSize) {
    m_step = Vec2(contentSize.width / static_cast<float>(m_size.x),
                  contentSize.height / static_cast<float>(m_size.y));
}

}  // namespace engine
