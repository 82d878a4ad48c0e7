/*
 * Records state in plain members and makes no GL call itself. The matrix stack is two arrays
 * indexed by the same depth: six-number levels and their 4x4 forms. Pushes make room first, then
 * fill the entry above the top; loads overwrite the top in place. Each change must leave the
 * level's flags true to both arrays, because the inline readers choose between them by those
 * flags.
 */
#include "engine/GLState.h"

#include <algorithm>
#include <cmath>

#include "engine/IntCast.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace engine {

GLState& GLState::get() {
    static GLState* instance = new GLState();
    return *instance;
}

GLState::GLState() : m_levels(kFirstLevels), m_stack(kFirstLevels, identity()) {}

GLState::Matrix GLState::identity() {
    Matrix m{};
    m[0] = m[5] = m[10] = m[15] = 1.f;
    return m;
}

unsigned long GLState::useProgram(ShaderProgram* program) {
    m_current = program;
    return ++m_uses;
}

void GLState::setScissorBox(int x, int y, int width, int height) {
    m_scissor.box = Box{x, y, width, height};
}

void GLState::setScissorInPoints(float x, float y, float width, float height) {
    const Stage& s = Stage::get();
    const float sx = s.viewScaleX();
    const float sy = s.viewScaleY();
    const Rect2 vp = s.viewport();
    // Edges truncated toward zero (in range), then clipped to the viewport's
    // pixels; NaN reads 0.
    auto edge = [](double v) { return static_cast<long long>(clampToInt(v)); };
    // With x 10, scale 2 and viewport origin 5, left is 25; a width of 100 puts right at 225, and
    // a viewport ending at 205 cuts the box to 180 pixels.
    long long left = edge(x * sx + vp.origin.x);
    long long bottom = edge(y * sy + vp.origin.y);
    long long right = left + std::max<long long>(0, edge(width * sx));
    long long top = bottom + std::max<long long>(0, edge(height * sy));
    const long long vpLeft = edge(std::floor(vp.origin.x));
    const long long vpBottom = edge(std::floor(vp.origin.y));
    const long long vpRight = edge(std::ceil(static_cast<double>(vp.origin.x) + vp.size.width));
    const long long vpTop = edge(std::ceil(static_cast<double>(vp.origin.y) + vp.size.height));
    left = std::min(std::max(left, vpLeft), vpRight);
    bottom = std::min(std::max(bottom, vpBottom), vpTop);
    // Bounded below by the clipped left, so a box wholly outside gets zero width, not a negative
    // one.
    right = std::min(std::max(right, left), vpRight);
    top = std::min(std::max(top, bottom), vpTop);
    setScissorBox(static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left),
                  static_cast<int>(top - bottom));
}

void GLState::growStack() {
    const size_t size = std::max(kFirstLevels, m_levels.size() * 2);
    m_levels.resize(size);
    m_stack.resize(size, identity());
    // One below the size, since a push writes the entry after the top.
    m_room = size - 1;
}

void GLState::writeOut(size_t level) const {
    const Level& l = m_levels[level];
    Matrix& m = m_stack[level];
    // The slot may still hold an older matrix, so the entries a level does not store are reset
    // too.
    m = identity();
    m[0] = l.a, m[1] = l.b, m[4] = l.c, m[5] = l.d, m[12] = l.tx, m[13] = l.ty;
    const_cast<Level&>(l).written = true;
}

void GLState::pushAffineFull(float a, float b, float c, float d, float tx, float ty) {
    const Matrix& m = m_stack[m_depth - 1];  // not a plane level: its 4x4 form holds
    Matrix& out = m_stack[m_depth];
    // The products by the transform's zeros and ones left out.
    for (int row = 0; row < 4; ++row) {
        const float x = m[row], y = m[4 + row];
        out[row] = x * a + y * b;
        out[4 + row] = x * c + y * d;
        out[8 + row] = m[8 + row];
        out[12 + row] = (x * tx + y * ty) + m[12 + row];
    }
    Level& l = m_levels[m_depth];
    // The six numbers stay stale here; these flags send readers to the 4x4 form.
    l.plane = false;
    l.written = true;
}

void GLState::pushMatrix() {
    if (m_depth >= m_room) growStack();
    m_levels[m_depth + 1] = m_levels[m_depth];
    // An unwritten form is not copied: the copied flag makes the new level write its own when
    // read.
    if (m_levels[m_depth].written) m_stack[m_depth + 1] = m_stack[m_depth];
    ++m_depth;
}

void GLState::loadMatrix(const Matrix& m) {
    m_stack[m_depth] = m;
    Level& l = m_levels[m_depth];
    l.written = true;
    // A plane transform stays one: its pushes take the short product.
    l.plane = m[2] == 0.f && m[3] == 0.f && m[6] == 0.f && m[7] == 0.f && m[8] == 0.f && m[9] == 0.f &&
              m[10] == 1.f && m[11] == 0.f && m[14] == 0.f && m[15] == 1.f;
    if (l.plane) l.a = m[0], l.b = m[1], l.c = m[4], l.d = m[5], l.tx = m[12], l.ty = m[13];
}

void GLState::popEmpty() {
    ENGINE_ASSERT(false, "GLState::popMatrix() empty matrix stack");
}

void GLState::loadIdentity() {
    // Level() is marked written, so the 4x4 form must be identity as well.
    m_stack[m_depth] = identity();
    m_levels[m_depth] = Level();
}

void GLState::resetForTest() {
    m_current = nullptr;
    m_uses = 0;
    m_scissor = ScissorState();
    m_levels.assign(kFirstLevels, Level());
    m_stack.assign(kFirstLevels, identity());
    // Must shrink with the arrays: left at 63 after one growth, it would let a push from depth 31
    // write past the end.
    m_room = kFirstLevels - 1;
    m_depth = 0;
    m_draws = 0;
}

}  // namespace engine
