/*
 * Exercises the engine's recorded graphics state and its shader programs by calling them directly
 * and reading the results back, with assertions checked through the log's counter. State, program
 * store, stage and log are shared by the whole process, so the fixture resets them around each
 * test. The scissor tests go from points through the stage's scale to pixel boxes, the matrix
 * tests compare the stack with products worked out by hand, and the program tests follow a program
 * from its sources through linking and uniform writes to its place in the store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GLState.h"
#include "engine/Log.h"
#include "engine/ProgramStore.h"
#include "engine/ReleasePool.h"
#include "engine/ShaderProgram.h"
#include "engine/Stage.h"

using engine::GLState;
using engine::ProgramStore;
using engine::ShaderProgram;
using Box = engine::GLState::Box;

namespace {

class GLTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Stage::get().resetForTest();
        GLState::get().resetForTest();
        ProgramStore::get().resetForTest();
        // Cleared last, so that anything the resets log is not counted by a test that checks the
        // messages or the number of assertions.
        engine::Log::clear();
    }
    void TearDown() override {
        // Drained first: programs created by a test sit in the pool, and they are let go before
        // the store and the state they were used with are reset.
        engine::ReleasePool::drain();
        ProgramStore::get().resetForTest();
        GLState::get().resetForTest();
        engine::Stage::get().resetForTest();
    }
};

// The clipping widgets' nested scissor, built on the recorded state.
struct ScissorStack {
    // One entry per push, holding the scissor state from before it. The entry is both the box to
    // intersect with and the state to restore.
    std::vector<GLState::ScissorState> saved;
    // Sets the new box first and then narrows it to the enclosing one. Reading the new box back
    // gives it in pixels, so both sides of the intersection are in the same units whatever the
    // view scale.
    void push(float x, float y, float w, float h) {
        GLState& gl = GLState::get();
        // Has to come before the calls below, which switch the scissor on and overwrite the box.
        saved.push_back(gl.scissorState());
        gl.pushMatrix();
        gl.enableScissor();
        gl.setScissorInPoints(x, y, w, h);
        const GLState::ScissorState& before = saved.back();
        // With no enclosing scissor there is nothing to intersect, and the box stays as set. A box
        // left over from a disabled scissor must not clip it.
        if (!before.enabled) return;
        Box now = gl.getScissorBox(), old = before.box;
        // The comparisons are strict, so boxes that only touch do not meet: with an old box from 0
        // to 100, a new one starting at 100 fails 100 < 100.
        bool meet = now.x < old.x + old.width && old.x < now.x + now.width && now.y < old.y + old.height &&
                    old.y < now.y + now.height;
        if (!meet) {
            // The scissor stays enabled with an empty box, so nothing is drawn inside. Disabling
            // it would let everything through.
            gl.setScissorBox(0, 0, 0, 0);
            return;
        }
        // For old {0,0,100,100} and new {50,50,100,100}, the corner is 50 and the width is
        // min(150, 100) - 50 = 50. The test above guarantees that the sizes are positive.
        int nx = std::max(now.x, old.x), ny = std::max(now.y, old.y);
        gl.setScissorBox(nx, ny, std::min(now.x + now.width, old.x + old.width) - nx,
                         std::min(now.y + now.height, old.y + old.height) - ny);
    }
    // Undoes one push: the scissor goes off, the matrix comes back, and the scissor returns only
    // if it was on before. In that case the saved box is already an intersection, so it is set as
    // it is.
    void pop() {
        GLState& gl = GLState::get();
        gl.disableScissor();
        gl.popMatrix();
        if (saved.empty()) return;
        GLState::ScissorState s = saved.back();
        saved.pop_back();
        if (s.enabled) {
            gl.enableScissor();
            gl.setScissorBox(s.box.x, s.box.y, s.box.width, s.box.height);
        }
    }
};

TEST_F(GLTest, NestedScissorIntersectsAndPopsRestore) {
    GLState& gl = GLState::get();
    ScissorStack st;
    st.push(0, 0, 100, 100);
    EXPECT_TRUE(gl.isScissorEnabled());
    EXPECT_EQ(gl.getScissorBox(), (Box{0, 0, 100, 100}));
    EXPECT_EQ(gl.matrixDepth(), 1u);

    st.push(50, 50, 100, 100);
    EXPECT_EQ(gl.getScissorBox(), (Box{50, 50, 50, 50}));
    EXPECT_EQ(gl.matrixDepth(), 2u);
    st.pop();
    EXPECT_TRUE(gl.isScissorEnabled());
    EXPECT_EQ(gl.getScissorBox(), (Box{0, 0, 100, 100}));

    // The inner clip must be empty, and the pop after it must still bring back the outer box: the
    // saved copy is not touched by the narrowing.
    st.push(200, 200, 10, 10);  // disjoint
    EXPECT_EQ(gl.getScissorBox(), (Box{0, 0, 0, 0}));
    st.pop();
    EXPECT_EQ(gl.getScissorBox(), (Box{0, 0, 100, 100}));

    st.pop();
    EXPECT_FALSE(gl.isScissorEnabled());
    EXPECT_EQ(gl.matrixDepth(), 0u);
    EXPECT_EQ(engine::Log::assertCount(), 0);
}

TEST_F(GLTest, ScissorInPointsUsesTheViewScaleAndViewportOrigin) {
    engine::Stage& stage = engine::Stage::get();
    GLState& gl = GLState::get();
    struct Case {
        float frameW, frameH, designW, designH;
        float x, y, w, h;
        Box expected;
    };
    // Values are scaled first and truncated after: 10.7 * 2 = 21.4 gives 21, where truncating
    // first would give 20. Width is truncated by itself and not from the right edge, so 5.3 * 2 =
    // 10.6 gives 10. In the last case the height is 640 * 1000 / 960 = 666.67, the origin (640 -
    // 666.67) / 2 = -13.33, and the cut goes towards zero, to -13.
    const Case cases[] = {
        {960, 640, 0, 0, 10.9f, 20.2f, 30.7f, 40.5f, {10, 20, 30, 40}},  // no design: scale 1
        {1920, 1280, 960, 640, 10.7f, 0, 5.3f, 3, {21, 0, 10, 6}},       // scale 2
        // scale 1000/960 on both axes; the viewport's origin is (0, -13.33).
        {1000, 640, 960, 640, 0, 0, 96, 96, {0, -13, 100, 100}},
    };
    for (const Case& c : cases) {
        stage.resetForTest();
        stage.setFrameSize(c.frameW, c.frameH);
        // A design width of 0 keeps the stage as the reset left it.
        if (c.designW > 0) stage.setDesignResolution(c.designW, c.designH);
        gl.setScissorInPoints(c.x, c.y, c.w, c.h);
        EXPECT_EQ(gl.getScissorBox(), c.expected) << c.frameW << "x" << c.frameH;
    }
}

TEST_F(GLTest, ScissorInPointsOutOfRangeIsHeldToTheViewport) {
    engine::Stage& stage = engine::Stage::get();
    GLState& gl = GLState::get();
    stage.resetForTest();
    stage.setFrameSize(960, 640);
    const float nan = std::nanf("");
    struct Case {
        float x, y, w, h;
        Box expected;
    };
    // Converting a float beyond the int range is undefined in C++, so the limits must be applied
    // before the conversion. Both edges are held: x from -20 to 30 becomes 0 to 30, and y from 600
    // to 700 becomes 600 to 640. NaN counts as 0 for a position, and NaN or a negative number as 0
    // for a size.
    const Case cases[] = {
        {3e9f, 0, 10, 10, {960, 0, 0, 10}},  // a node at Position="{3e9,0}"
        {-3e9f, 0, 10, 10, {0, 0, 0, 10}},
        {0, 0, 1e30f, 1e30f, {0, 0, 960, 640}},  // RelSize="{1e30,1}"
        {100, 100, 2147483648.f, 40, {100, 100, 860, 40}},
        {nan, nan, 10, 10, {0, 0, 10, 10}},
        {10, 10, nan, -5, {10, 10, 0, 0}},
        {-20, 600, 50, 100, {0, 600, 30, 40}},
    };
    for (const Case& c : cases) {
        gl.setScissorInPoints(c.x, c.y, c.w, c.h);
        EXPECT_EQ(gl.getScissorBox(), c.expected) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

TEST_F(GLTest, MatrixStackPopOnEmptyAssertsAndKeepsGoing) {
    GLState& gl = GLState::get();
    GLState::Matrix m = gl.topMatrix();
    // Element 12 is the x translation in column-major order, used here as a mark to tell the
    // levels apart.
    m[12] = 5.f;
    gl.pushMatrix();
    gl.loadMatrix(m);
    gl.pushMatrix();
    // Changes the top level only; the mark in the level below must come back with the pop.
    gl.loadIdentity();
    gl.popMatrix();
    EXPECT_EQ(gl.topMatrix()[12], 5.f);
    gl.popMatrix();
    EXPECT_EQ(gl.topMatrix()[12], 0.f);
    gl.popMatrix();  // empty
    EXPECT_EQ(engine::Log::assertCount(), 1);
    EXPECT_TRUE(engine::Log::has("Assert failed: GLState::popMatrix() empty matrix stack"));
    // The depth is unsigned, so a pop that still counted down would wrap to a huge number.
    EXPECT_EQ(gl.matrixDepth(), 0u);
}

// Deeper than the stack's first room: every level comes back as it was
// pushed, and an affine push equals a push, the 4x4 product and a load.
TEST_F(GLTest, DeepAffinePushesMatchTheFullProductAndPopBack) {
    GLState& gl = GLState::get();
    constexpr int kLevels = 100;
    std::vector<GLState::Matrix> pushed;
    for (int i = 0; i < kLevels; ++i) {
        // A small rotation with slightly different scales on the two axes makes the four plane
        // terms differ, so swapped elements would show up from the second level on.
        const float r = 0.01f * static_cast<float>(i);
        const float a = std::cos(r) * 1.01f, b = -std::sin(r), c = std::sin(r), d = std::cos(r) * 0.99f;
        const float tx = static_cast<float>(i % 7), ty = -static_cast<float>(i % 5);
        GLState::Matrix t{};  // column-major: the plane transform in x, y; identity in z
        t[0] = a, t[1] = b, t[4] = c, t[5] = d, t[10] = 1.f, t[12] = tx, t[13] = ty, t[15] = 1.f;
        // Copied by value before the push, since afterwards the top is another level.
        const GLState::Matrix below = gl.topMatrix();
        // The expected result is the old top times the new transform, so the new translation is
        // applied in the coordinates of the level below.
        GLState::Matrix want{};
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 4; ++k) want[col * 4 + row] += below[k * 4 + row] * t[col * 4 + k];
        ASSERT_EQ(gl.pushAffine(a, b, c, d, tx, ty), static_cast<size_t>(i));  // the depth before
        ASSERT_EQ(gl.matrixDepth(), static_cast<size_t>(i + 1));
        // The tolerance grows with the value, as large entries carry larger float errors. The
        // expected matrix starts from the real top each time, so errors do not add up over the 100
        // levels.
        for (int k = 0; k < 16; ++k)
            ASSERT_NEAR(gl.topMatrix()[k], want[k], 1e-3f * (1.f + std::fabs(want[k]))) << i << " " << k;
        // Entry i is the top at depth i, which is what must reappear once level i has been popped.
        pushed.push_back(below);
    }
    // Pops half of the levels, from 99 down to 50, which leaves the depth at 50. The comparison is
    // exact because a pop should bring back a stored matrix and not compute one.
    for (int i = kLevels - 1; i >= kLevels / 2; --i) {
        gl.popMatrix();
        ASSERT_EQ(gl.topMatrix(), pushed[static_cast<size_t>(i)]) << i;
    }
    // popTo goes back to a depth a push answered, over whatever was pushed since.
    const size_t half = gl.pushAffine(2.f, 0.f, 0.f, 2.f, 1.f, 1.f);
    gl.pushMatrix();
    gl.pushAffine(1.f, 0.f, 0.f, 1.f, 3.f, 3.f);
    // The push answered 50 and two more levels followed, so this drops from 53 to 50 in one call.
    gl.popTo(half);
    EXPECT_EQ(gl.matrixDepth(), static_cast<size_t>(kLevels / 2));
    EXPECT_EQ(gl.topMatrix(), pushed[kLevels / 2]);
    for (int i = kLevels / 2 - 1; i >= 0; --i) {
        gl.popMatrix();
        ASSERT_EQ(gl.topMatrix(), pushed[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(gl.matrixDepth(), 0u);
    EXPECT_EQ(engine::Log::assertCount(), 0);
}

// Loaded tops of both shapes (a plane transform, and one with depth and
// perspective): an affine push on each, and on a copy pushed from it, equals
// the full product, and the loaded top reads back unchanged after the pops.
TEST_F(GLTest, AffinePushesOnLoadedTopsMatchTheFullProduct) {
    GLState& gl = GLState::get();
    GLState::Matrix plane{};
    plane[0] = 2.f, plane[1] = 0.5f, plane[4] = -0.5f, plane[5] = 3.f, plane[10] = 1.f;
    plane[12] = 10.f, plane[13] = -4.f, plane[15] = 1.f;
    GLState::Matrix deep = plane;
    // With element 11 at -1 and element 15 at 0, w comes from z, as in a perspective projection. A
    // product that assumed the identity in z and w would give 1 and 0 for elements 10 and 11 in
    // place of 0.25 and -1.
    deep[10] = 0.25f, deep[11] = -1.f, deep[14] = 7.f, deep[15] = 0.f;
    const float a = 0.8f, b = -0.6f, c = 0.6f, d = 0.8f, tx = 5.f, ty = -2.f;
    GLState::Matrix t{};
    t[0] = a, t[1] = b, t[4] = c, t[5] = d, t[10] = 1.f, t[12] = tx, t[13] = ty, t[15] = 1.f;
    for (const GLState::Matrix& base : {plane, deep}) {
        GLState::Matrix want{};
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 4; ++k) want[col * 4 + row] += base[k * 4 + row] * t[col * 4 + k];
        gl.pushMatrix();
        gl.loadMatrix(base);
        // The second pass puts a plain copy of the loaded top in between, so the affine push has
        // to treat a copied level just like the loaded one.
        for (bool copied : {false, true}) {
            if (copied) gl.pushMatrix();
            gl.pushAffine(a, b, c, d, tx, ty);
            for (int k = 0; k < 16; ++k)
                EXPECT_NEAR(gl.topMatrix()[k], want[k], 1e-4f * (1.f + std::fabs(want[k]))) << k << " " << copied;
            gl.popMatrix();
            EXPECT_EQ(gl.topMatrix(), base);
            // Removes the copy of the second pass, so that the pop after the loop takes off the
            // loaded level in either case.
            if (copied) gl.popMatrix();
        }
        gl.popMatrix();
        EXPECT_EQ(gl.matrixDepth(), 0u);
    }
    EXPECT_EQ(engine::Log::assertCount(), 0);
}

TEST_F(GLTest, EmptySourceFailsToLinkAndUndeclaredUniformsAnswerMinusOne) {
    ShaderProgram* p = ShaderProgram::createWithSources(ProgramStore::standardVertexSource(), "");
    EXPECT_FALSE(p->link());
    EXPECT_FALSE(p->isLinked());
    EXPECT_TRUE(engine::Log::contains("ShaderProgram::link() cannot link: empty fragment source"));
    EXPECT_EQ(p->getUniformLocation("u_MVPMatrix"), -1);  // unlinked: nothing

    // The source mixes what a search for uniforms can trip over: two comment styles, a precision
    // word, two names in one declaration, an array and a varying.
    const std::string frag =
        "// uniform float u_commented;\n"
        "varying vec2 v_texCoord;\n"
        "uniform lowp float SpriteOpacity, u_extra;\n"
        "uniform vec4 u_colors[4];\n"
        "/* uniform vec2 u_blocked; */\n"
        "uniform sampler2D u_alphaTexture;\n"
        "void main() { gl_FragColor = vec4(SpriteOpacity); }\n";
    ShaderProgram* q = ShaderProgram::createWithSources(ProgramStore::standardVertexSource(), frag);
    // Attributes are bound before linking, as in GL, where a binding takes effect at the next
    // link.
    q->addAttribute("a_position", ShaderProgram::kAttribPosition);
    ASSERT_TRUE(q->link());
    // The array answers to its bare name, and u_MVPMatrix is found although this fragment source
    // lacks it, so the vertex source counts too.
    for (const char* name : {"SpriteOpacity", "u_extra", "u_colors", "u_alphaTexture", "u_MVPMatrix"})
        EXPECT_GE(q->getUniformLocation(name), 0) << name;
    // A commented-out name, a varying, a type and the mere beginning of a real name must all be
    // unknown; the whole name has to match.
    for (const char* name : {"u_commented", "u_blocked", "v_texCoord", "Sprite", "vec4"})
        EXPECT_EQ(q->getUniformLocation(name), -1) << name;
    EXPECT_NE(q->getUniformLocation("SpriteOpacity"), q->getUniformLocation("u_extra"));
    EXPECT_EQ(q->attributeIndex("a_position"), 0);
    // Only a_position was added to this program, so another attribute name gets -1.
    EXPECT_EQ(q->attributeIndex("a_color"), -1);
}

TEST_F(GLTest, UniformWritesUseAndBuiltinsAreRecorded) {
    ShaderProgram* p = ProgramStore::get().programForKey(ProgramStore::kPositionTextureColorEtc);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isLinked());
    int alpha = p->getUniformLocation("u_alphaTexture");
    ASSERT_GE(alpha, 0);
    EXPECT_EQ(p->uniformValue(alpha), std::vector<float>{1.f});  // texture unit 1

    EXPECT_EQ(p->lastUseMark(), 0u);
    p->use();
    EXPECT_EQ(GLState::get().currentProgram(), p);
    // Using a program stamps it with the state's running use count; the 0 checked before meant
    // that it had not been used yet.
    EXPECT_EQ(p->lastUseMark(), GLState::get().useCount());
    p->setUniformsForBuiltins();
    EXPECT_EQ(p->builtinUpdates(), 1);
    p->setUniformLocationWith4f(alpha, 1, 2, 3, 4);
    // Location -1 enters the history, but no value is stored under it, as the empty answer below
    // shows.
    p->setUniformLocationWith1f(-1, 9.f);  // ignored like GL, still recorded
    const auto& w = p->uniformWrites();
    ASSERT_GE(w.size(), 3u);
    EXPECT_EQ(w[w.size() - 2].kind, ShaderProgram::WriteKind::Float4);
    EXPECT_EQ(w.back().location, -1);
    EXPECT_EQ(p->uniformValue(alpha), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_TRUE(p->uniformValue(-1).empty());
    // A program drawn every frame keeps only its latest writes.
    for (int i = 0; i < 10000; ++i) p->setUniformLocationWith1f(alpha, static_cast<float>(i));
    // The history is bounded but not held at one fixed length: after 10000 writes it lies between
    // half the limit and the limit. The last write and the current value must survive the
    // trimming.
    EXPECT_LE(p->uniformWrites().size(), ShaderProgram::kWritesKept);
    EXPECT_GE(p->uniformWrites().size(), ShaderProgram::kWritesKept / 2);
    EXPECT_EQ(p->uniformWrites().back().values, std::vector<float>{9999.f});
    EXPECT_EQ(p->uniformValue(alpha), std::vector<float>{9999.f});

    GLState::get().addDrawCalls();
    // Adds to the single call counted by the default argument, giving 3; the count starts from the
    // fixture's reset.
    GLState::get().addDrawCalls(2);
    EXPECT_EQ(GLState::get().drawCallCount(), 3u);
    EXPECT_EQ(GLState::get().getError(), GLState::kNoError);
}

TEST_F(GLTest, ProgramStoreKeepsStandardProgramsAndAddedOnes) {
    ProgramStore& store = ProgramStore::get();
    ShaderProgram* plain = store.programForKey("ShaderPositionTextureColor");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, store.programForKey("ShaderPositionTextureColorEtc"));
    EXPECT_EQ(plain->vertexSource(), ProgramStore::standardVertexSource());
    EXPECT_EQ(plain->attributeIndex("a_texCoord"), 2);
    EXPECT_EQ(store.programForKey("GrayEffect"), nullptr);

    ShaderProgram* gray = ShaderProgram::createWithSources(ProgramStore::standardVertexSource(),
                                                           "uniform sampler2D u_Texture0; void main(){}");
    ASSERT_TRUE(gray->link());
    store.addProgram(gray, "GrayEffect");
    engine::ReleasePool::drain();  // the store keeps it
    EXPECT_EQ(store.programForKey("GrayEffect"), gray);
    // After the drain a single reference is left, the store's own. Removing the program gives that
    // up, so gray is not used again below.
    EXPECT_EQ(gray->getReferenceCount(), 1);
    store.removeProgram("GrayEffect");
    EXPECT_EQ(store.programForKey("GrayEffect"), nullptr);

    store.reloadDefaultPrograms();
    // Code that holds a program pointer across a reload keeps working only if the same object is
    // relinked, so the address is compared and not just the key.
    EXPECT_EQ(store.programForKey("ShaderPositionTextureColor"), plain);  // rebuilt in place
    EXPECT_TRUE(plain->isLinked());
}

}  // namespace
