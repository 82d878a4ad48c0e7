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

GLState::GLState() : m_stack(32, identity()) {}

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
    right = std::min(std::max(right, left), vpRight);
    top = std::min(std::max(top, bottom), vpTop);
    setScissorBox(static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left),
                  static_cast<int>(top - bottom));
}

void GLState::growStack() {
    m_stack.resize(std::max<size_t>(32, m_stack.size() * 2));
}

void GLState::pushMatrix() {
    if (m_depth + 1 >= m_stack.size()) growStack();
    m_stack[m_depth + 1] = m_stack[m_depth];
    ++m_depth;
}

void GLState::popEmpty() {
    ENGINE_ASSERT(false, "GLState::popMatrix() empty matrix stack");
}

void GLState::loadIdentity() {
    m_stack[m_depth] = identity();
}

void GLState::resetForTest() {
    m_current = nullptr;
    m_uses = 0;
    m_scissor = ScissorState();
    m_stack.assign(32, identity());
    m_depth = 0;
    m_draws = 0;
}

}  // namespace engine
