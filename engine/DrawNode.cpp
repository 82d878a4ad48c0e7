/*
 * Collects shapes in node space and, on each draw, writes them out as one record of world-space
 * points. The primitives stay until clear, so a shape added once is drawn in every pass. Radii,
 * fills and borders are not put in the record; they are read through getPrimitives.
 */
#include "engine/DrawNode.h"

#include "engine/DrawRecorder.h"
#include "engine/Log.h"

namespace engine {

DrawNode* DrawNode::create() {
    DrawNode* d = new DrawNode();
    d->init();
    d->autorelease();
    return d;
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    Primitive p{Primitive::Kind::Dot, {centre}, radius, color, 0.f, Color4F()};
    m_primitives.push_back(p);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Primitive p{Primitive::Kind::Segment, {from, to}, radius, color, 0.f, Color4F()};
    m_primitives.push_back(p);
}

void DrawNode::drawPolygon(const Vec2* vertices, unsigned count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count == 0) {
        Log::print("DrawNode::drawPolygon() no vertices");
        return;
    }
    Primitive p{Primitive::Kind::Polygon,
                std::vector<Vec2>(vertices, vertices + count),
                0.f,
                fill,
                borderWidth,
                borderColor};
    m_primitives.push_back(p);
}

void DrawNode::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    DrawRecord& r = rec.start(this, DrawRecorder::kinds().drawNode);
    // The record's matrix is read straight after start, and finish comes once the points and count
    // are in.
    AffineTransform t = AffineTransform::fromMatrix(r.transform.data());
    std::vector<Vec2> points;
    for (const Primitive& p : m_primitives)
        for (const Vec2& v : p.points) points.push_back(t.apply(v));
    r.points = SharedVector<Vec2>(std::move(points));
    // Counts primitives, not points: a dot and a triangle give 2 here and 4 points.
    r.count = static_cast<int>(m_primitives.size());
    rec.finish(r);
}

}  // namespace engine
