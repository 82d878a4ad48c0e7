// The recorded GL state (main thread): the current program, the scissor
// test and box, the model-view matrix stack and a draw-call counter. Draw
// records capture scissorState() when they are made.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Geometry.h"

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
    // A level that is a plane transform (identity in z) is kept as its six
    // numbers, so a node's push is one plane product; its 4x4 form is written
    // out when it is read.
    void pushMatrix();
    // Pushes the top times the plane transform (a, b, c, d, tx, ty; identity
    // in z): what a push, a multiply and a load do, without the copies.
    // Answers the depth before the push: popTo(it) pops it without reading
    // the depth back from the store just made (a walk of many leaves).
    size_t pushAffine(float a, float b, float c, float d, float tx, float ty) {
        const size_t depth = m_depth;
        if (depth >= m_room) growStack();
        Level* levels = m_levels.data();
        m_depth = depth + 1;
        if (__builtin_expect(!levels[depth].plane, 0)) {
            pushAffineFull(a, b, c, d, tx, ty);
            return depth;
        }
        // Copied whole, and the new level written whole: the stores cannot
        // alias the top, so its numbers are read once.
        const Level m = levels[depth];
        // The 4x4 product's sums in the same order, the zeros left out.
        Level out;
        out.a = m.a * a + m.c * b;
        out.b = m.b * a + m.d * b;
        out.c = m.a * c + m.c * d;
        out.d = m.b * c + m.d * d;
        out.tx = (m.a * tx + m.c * ty) + m.tx;
        out.ty = (m.b * tx + m.d * ty) + m.ty;
        out.plane = true;
        out.written = false;
        levels[depth + 1] = out;
        return depth;
    }
    // On an empty stack: an assertion, nothing popped.
    void popMatrix() {
        if (m_depth == 0) {
            popEmpty();
            return;
        }
        --m_depth;
    }
    // Back to the depth a push answered, what was pushed since included.
    void popTo(size_t depth) { m_depth = depth; }
    // Pushes not yet popped.
    size_t matrixDepth() const { return m_depth; }
    // Valid until the stack next changes.
    const Matrix& topMatrix() const {
        const Level& top = m_levels[m_depth];
        if (!top.written) writeOut(m_depth);
        return m_stack[m_depth];
    }
    // The top's 4x4 form written into out (a draw's record) without being
    // kept: the same numbers topMatrix gives.
    void copyTopMatrix(Matrix& out) const {
        const Level& top = m_levels[m_depth];
        if (!top.plane || top.written) {
            out = m_stack[m_depth];
            return;
        }
        out = {top.a, top.b, 0.f, 0.f, top.c, top.d, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, top.tx, top.ty, 0.f, 1.f};
    }
    // The top's plane part (the 4x4 form's a, b, c, d, tx, ty), as a draw
    // converts its box with it.
    AffineTransform topAffine() const {
        const Level& top = m_levels[m_depth];
        if (top.plane) return AffineTransform(top.a, top.b, top.c, top.d, top.tx, top.ty);
        return AffineTransform::fromMatrix(m_stack[m_depth].data());
    }
    void loadMatrix(const Matrix& m);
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
    // The push of pushAffine onto a top that is not a plane transform (the
    // level is already counted).
    void pushAffineFull(float a, float b, float c, float d, float tx, float ty);
    // Writes the 4x4 form of a plane level.
    void writeOut(size_t level) const;

    ShaderProgram* m_current = nullptr;  // not retained: identity only
    unsigned long m_uses = 0;
    ScissorState m_scissor;
    // The levels, the top at m_depth; entries above it are spare room kept
    // for the next pushes. A plane level holds its transform; its 4x4 form
    // in m_stack is valid once written. Any other level is its 4x4 form.
    struct alignas(32) Level {  // a power of two: indexing is a shift
        float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
        bool plane = true;
        bool written = true;
    };
    std::vector<Level> m_levels;
    static constexpr size_t kFirstLevels = 32;
    size_t m_room = kFirstLevels - 1;  // m_levels.size() - 1: the deepest level a push may start from
    mutable std::vector<Matrix> m_stack;
    size_t m_depth = 0;
    unsigned long m_draws = 0;
};

}  // namespace engine
