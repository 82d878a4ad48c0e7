// The base of 3-D grid actions: the target is drawn through a Grid3D;
// subclasses move its vertices in update(t) with the vertex accessors.
#pragma once

#include "engine/ActionGrid.h"
#include "engine/Grid3D.h"

namespace engine {

class ActionGrid3D : public ActionGrid {
public:
    // Before a start these log an assertion; get gives a zero vertex.
    Vertex3 getVertex(int x, int y) const;
    Vertex3 getOriginalVertex(int x, int y) const;
    void setVertex(int x, int y, const Vertex3& vertex);
    Grid3D* getGrid3D() const { return static_cast<Grid3D*>(getGrid()); }

protected:
    ActionGrid3D(double duration, const GridSize& size) : ActionGrid(duration, size) {}

    Grid::Kind gridKind() const override { return Grid::Kind::Vertex; }
    Grid* newGrid(const Size2& contentSize) const override;
};

}  // namespace engine
