// Primitives kept in node space, in order: dots, segments and polygons. Its
// draw appends one "drawNode" record whose points are every primitive's
// points in world space, in order. Blend as any drawable.
#pragma once

#include <vector>

#include "engine/Blending.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

class DrawNode : public Node, public Blending {
public:
    struct Primitive {
        enum class Kind { Dot, Segment, Polygon };
        Kind kind;
        std::vector<Vec2> points;  // dot: centre; segment: two ends; polygon: vertices
        float radius = 0.f;        // dot and segment
        Color4F fill;
        float borderWidth = 0.f;
        Color4F border;
    };

    static DrawNode* create();  // autoreleased

    void clear() { m_primitives.clear(); }
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A null or empty vertex list is ignored.
    void drawPolygon(const Vec2* vertices, unsigned count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    const std::vector<Primitive>& getPrimitives() const { return m_primitives; }

    void draw() override;

private:
    std::vector<Primitive> m_primitives;
};

}  // namespace engine
