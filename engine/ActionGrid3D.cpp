#include "engine/ActionGrid3D.h"

#include "engine/Log.h"

namespace engine {

Grid* ActionGrid3D::newGrid(const Size2& contentSize) const {
    return new Grid3D(m_gridSize, contentSize);
}

Vertex3 ActionGrid3D::getVertex(int x, int y) const {
    Grid3D* g = getGrid3D();
    ENGINE_ASSERT(g, "ActionGrid3D::getVertex() the action has not started");
    return g ? g->getVertex(x, y) : Vertex3();
}

Vertex3 ActionGrid3D::getOriginalVertex(int x, int y) const {
    Grid3D* g = getGrid3D();
    ENGINE_ASSERT(g, "ActionGrid3D::getOriginalVertex() the action has not started");
    return g ? g->getOriginalVertex(x, y) : Vertex3();
}

void ActionGrid3D::setVertex(int x, int y, const Vertex3& vertex) {
    Grid3D* g = getGrid3D();
    ENGINE_ASSERT(g, "ActionGrid3D::setVertex() the action has not started");
    if (g) g->setVertex(x, y, vertex);
}

}  // namespace engine
