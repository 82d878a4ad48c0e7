#include "engine/GLState.h"

#include "engine/Log.h"
#include "engine/Stage.h"

namespace engine {

GLState& GLState::get() {
    static GLState* instance = new GLState();
    return *instance;
}

GLState::GLState() : m_top(identity()) {}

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
    float sx = s.viewScaleX();
    float sy = s.viewScaleY();
    Rect2 vp = s.viewport();
    // Conversions to int truncate toward zero.
    setScissorBox(static_cast<int>(x * sx + vp.origin.x), static_cast<int>(y * sy + vp.origin.y),
                  static_cast<int>(width * sx), static_cast<int>(height * sy));
}

void GLState::pushMatrix() {
    m_stack.push_back(m_top);
}

void GLState::popMatrix() {
    if (m_stack.empty()) {
        ENGINE_ASSERT(false, "GLState::popMatrix() empty matrix stack");
        return;
    }
    m_top = m_stack.back();
    m_stack.pop_back();
}

void GLState::loadIdentity() {
    m_top = identity();
}

void GLState::resetForTest() {
    m_current = nullptr;
    m_uses = 0;
    m_scissor = ScissorState();
    m_stack.clear();
    m_top = identity();
    m_draws = 0;
}

}  // namespace engine
