// The recorded GL state (main thread): the current program, the scissor
// test and box, the model-view matrix stack and a draw-call counter. Draw
// records capture scissorState() when they are made.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class ShaderProgram;

class GLState {
public:
    static constexpr unsigned kNoError = 0;  // GL_NO_ERROR

    using Matrix = std::array<float, 16>;  // column-major, identity by default

    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box& o) const {
            return x == o.x && y == o.y && width == o.width && height == o.height;
        }
        bool operator!=(const Box& o) const { return !(*this == o); }
    };
    struct ScissorState {
        bool enabled = false;
        Box box;
    };

    static GLState& get();

    // The GL error query: always "no error" here.
    unsigned getError() const { return kNoError; }

    // --- programs -------------------------------------------------------------
    // Returns the new use count (the program's "last used" mark).
    unsigned long useProgram(ShaderProgram* program);
    ShaderProgram* currentProgram() const { return m_current; }
    unsigned long useCount() const { return m_uses; }

    // --- scissor --------------------------------------------------------------
    void enableScissor() { m_scissor.enabled = true; }
    void disableScissor() { m_scissor.enabled = false; }
    bool isScissorEnabled() const { return m_scissor.enabled; }
    // Pixels.
    void setScissorBox(int x, int y, int width, int height);
    Box getScissorBox() const { return m_scissor.box; }
    // Design points, converted with the stage's view scale and viewport origin:
    // pixel x = x * scale x + viewport x (likewise y), width = width * scale x,
    // height = height * scale y; each truncated toward zero (NaN 0), clipped to the viewport.
    void setScissorInPoints(float x, float y, float width, float height);
    ScissorState scissorState() const { return m_scissor; }

    // --- model-view matrix stack ---------------------------------------------
    void pushMatrix();
    // Pushes the top times the plane transform (a, b, c, d, tx, ty; identity
    // in z): what a push, a multiply and a load do, without the copies.
    void pushAffine(float a, float b, float c, float d, float tx, float ty) {
        if (m_depth + 1 >= m_stack.size()) growStack();
        const Matrix& m = m_stack[m_depth];
        Matrix& out = m_stack[m_depth + 1];
        // The products by the transform's zeros and ones left out.
        for (int row = 0; row < 4; ++row) {
            const float x = m[row], y = m[4 + row];
            out[row] = x * a + y * b;
            out[4 + row] = x * c + y * d;
            out[8 + row] = m[8 + row];
            out[12 + row] = (x * tx + y * ty) + m[12 + row];
        }
        ++m_depth;
    }
    // On an empty stack: an assertion, nothing popped.
    void popMatrix() {
        if (m_depth == 0) {
            popEmpty();
            return;
        }
        --m_depth;
    }
    // Pushes not yet popped.
    size_t matrixDepth() const { return m_depth; }
    const Matrix& topMatrix() const { return m_stack[m_depth]; }
    void loadMatrix(const Matrix& m) { m_stack[m_depth] = m; }
    void loadIdentity();

    // --- draw calls -----------------------------------------------------------
    void addDrawCalls(unsigned n = 1) { m_draws += n; }
    unsigned long drawCallCount() const { return m_draws; }
    void resetDrawCalls() { m_draws = 0; }

    void resetForTest();

private:
    GLState();
    static Matrix identity();
    void popEmpty();
    // Doubles the room for levels above the top.
    void growStack();

    ShaderProgram* m_current = nullptr;  // not retained: identity only
    unsigned long m_uses = 0;
    ScissorState m_scissor;
    // The levels, the top at m_depth; entries above it are spare room kept
    // for the next pushes.
    std::vector<Matrix> m_stack;
    size_t m_depth = 0;
    unsigned long m_draws = 0;
};

}  // namespace engine
