/*
 * Checks ZurEvadi's clip stack, the conversion between grid cells and diamond points, random
 * ranges, and the layout and scale helpers. The clip tests push corner pairs and read the box back
 * from the shared GLState: a push intersects its box with the one in force, and a pop restores the
 * earlier one, so the two must come in pairs. The random helpers take their seed from the engine
 * clock, so those tests set or advance it between draws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Clock.h"
#include "engine/GLState.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

namespace {

using Box = engine::GLState::Box;

class ZurEvadiGeometryTest : public ::testing::Test {
protected:
    // GLState is one shared object, so a clip or matrix left from before would change the boxes
    // and depths expected here.
    void SetUp() override { engine::GLState::get().resetForTest(); }
    void TearDown() override {
        while (ZurEvadi::scissorDepth()) ZurEvadi::popScissor();
        // This comes after the pops, because popScissor() itself changes the clip and matrix
        // state.
        engine::GLState::get().resetForTest();
    }
    static Box box(int x, int y, int w, int h) {
        Box b;
        b.x = x;
        b.y = y;
        b.width = w;
        b.height = h;
        return b;
    }
    engine::testing::EngineGuard m_guard;
};

TEST_F(ZurEvadiGeometryTest, NestedScissorsIntersectAndPopsRestore) {
    engine::GLState& gl = engine::GLState::get();
    struct Case {
        engine::Vec2 from, to;
        Box inner;
    };
    // The outer box covers 0..100 on both axes, so the first row keeps 50..100, which is 50 by 50.
    // Where no area is shared the box becomes all zeros, never a negative size.
    const Case cases[] = {
        {{50, 50}, {150, 150}, box(50, 50, 50, 50)},
        {{200, 200}, {210, 210}, box(0, 0, 0, 0)},      // no overlap
        {{100, 0}, {120, 100}, box(0, 0, 0, 0)},        // touching edge only
        {{-10, -10}, {200, 200}, box(0, 0, 100, 100)},  // covers the outer clip
        {{10, 20}, {30, 90}, box(10, 20, 20, 70)},      // inside
    };
    for (const Case& c : cases) {
        ZurEvadi::pushScissor(engine::Vec2(0, 0), engine::Vec2(100, 100));
        EXPECT_TRUE(gl.isScissorEnabled());
        EXPECT_EQ(box(0, 0, 100, 100), gl.getScissorBox());
        ZurEvadi::pushScissor(c.from, c.to);
        // The clip must stay on with an empty box, since that draws nothing; switching it off
        // would let everything through.
        EXPECT_TRUE(gl.isScissorEnabled());
        EXPECT_EQ(c.inner, gl.getScissorBox()) << c.from.x << "," << c.from.y;
        // A push also saves a matrix, so two levels of clip mean two matrices.
        EXPECT_EQ(2u, gl.matrixDepth());
        ZurEvadi::popScissor();
        EXPECT_TRUE(gl.isScissorEnabled());
        EXPECT_EQ(box(0, 0, 100, 100), gl.getScissorBox());
        ZurEvadi::popScissor();
        // Clipping was off before the first push, and the last pop brings that state back.
        EXPECT_FALSE(gl.isScissorEnabled());
        EXPECT_EQ(0u, gl.matrixDepth());
        EXPECT_EQ(0u, ZurEvadi::scissorDepth());
    }
}

TEST_F(ZurEvadiGeometryTest, ThreeLevelsAndReversedCorners) {
    engine::GLState& gl = engine::GLState::get();
    // The second corner left of and below the first: the absolute extent from the first corner.
    ZurEvadi::pushScissor(engine::Vec2(100, 100), engine::Vec2(20.7f, 40.2f));
    // Extents are cut to whole pixels: 100 - 20.7 = 79.3 gives 79 and 100 - 40.2 = 59.8 gives 59.
    // The box covers x 100..179 and y 100..159.
    EXPECT_EQ(box(100, 100, 79, 59), gl.getScissorBox());
    ZurEvadi::pushScissor(engine::Vec2(120, 90), engine::Vec2(300, 300));
    // The intersection is x 120..179 and y 100..159, so both sides are 59.
    EXPECT_EQ(box(120, 100, 59, 59), gl.getScissorBox());
    ZurEvadi::pushScissor(engine::Vec2(150, 150), engine::Vec2(160, 500));
    // Here x 150..160 lies inside the box above, but y is stopped at 159, which leaves 10 by 9.
    EXPECT_EQ(box(150, 150, 10, 9), gl.getScissorBox());
    ZurEvadi::popScissor();
    EXPECT_EQ(box(120, 100, 59, 59), gl.getScissorBox());
    ZurEvadi::popScissor();
    EXPECT_EQ(box(100, 100, 79, 59), gl.getScissorBox());
    ZurEvadi::popScissor();
    EXPECT_FALSE(gl.isScissorEnabled());
}

TEST_F(ZurEvadiGeometryTest, ScissorSavesAnOuterClipItDidNotSet) {
    engine::GLState& gl = engine::GLState::get();
    // This clip is set without pushScissor(), so the helper has to read it from GLState: 10..40
    // intersected with 0..20 leaves 10..20.
    gl.enableScissor();
    gl.setScissorBox(10, 10, 30, 30);
    ZurEvadi::pushScissor(engine::Vec2(0, 0), engine::Vec2(20, 20));
    EXPECT_EQ(box(10, 10, 10, 10), gl.getScissorBox());
    ZurEvadi::popScissor();
    EXPECT_TRUE(gl.isScissorEnabled());
    EXPECT_EQ(box(10, 10, 30, 30), gl.getScissorBox());
    // A pop on an empty stack only switches the test off.
    ZurEvadi::pushScissor(engine::Vec2(0, 0), engine::Vec2(1, 1));
    ZurEvadi::popScissor();
    EXPECT_TRUE(gl.isScissorEnabled());
    // The next pop has no push of its own but still takes a matrix off, so one is put there for it
    // and the depth ends at 0.
    gl.pushMatrix();
    ZurEvadi::popScissor();
    EXPECT_FALSE(gl.isScissorEnabled());
    EXPECT_EQ(0u, gl.matrixDepth());
}

TEST_F(ZurEvadiGeometryTest, ScissorInDesignPoints) {
    engine::Stage& stage = engine::Stage::get();
    stage.setFrameSize(1920, 1280);
    stage.setDesignResolution(960, 640);  // scale 2
    engine::GLState& gl = engine::GLState::get();
    ZurEvadi::pushScissor(engine::Vec2(10, 10), engine::Vec2(110, 60));
    // Boxes are in frame pixels, so the corners are doubled: 10..110 becomes 20..220 and 10..60
    // becomes 20..120.
    EXPECT_EQ(box(20, 20, 200, 100), gl.getScissorBox());
    ZurEvadi::pushScissor(engine::Vec2(60, 0), engine::Vec2(200, 40));
    // In pixels the new area is 120..400 by 0..80; the outer box leaves 120..220 by 20..80. The
    // outer box is already in pixels and must not be scaled again.
    EXPECT_EQ(box(120, 20, 100, 60), gl.getScissorBox());
    ZurEvadi::popScissor();
    ZurEvadi::popScissor();
}

TEST_F(ZurEvadiGeometryTest, DiamondGrid) {
    struct Case {
        engine::Vec2 cell, point;
    };
    // The rows follow x = 2600 + 100 * (cell.x - cell.y) and y = 2700 - 50 * (cell.x + cell.y), so
    // cell (1, 0) gives 2700 and 2650.
    const Case cases[] = {
        {{26, 26}, {2600, 100}}, {{0, 0}, {2600, 2700}},   {{26, 0}, {5200, 1400}},
        {{0, 26}, {0, 1400}},    {{13, 13}, {2600, 1400}}, {{1, 0}, {2700, 2650}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.point, ZurEvadi::convertGridToRhombus(c.cell)) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(c.cell, ZurEvadi::convertRhombusToGrid(c.point)) << c.point.x << "," << c.point.y;
    }
    // All 27 by 27 cells must come back unchanged, which also means that no two of them may share
    // a point.
    for (int x = 0; x <= 26; ++x)
        for (int y = 0; y <= 26; ++y) {
            engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
            EXPECT_EQ(cell, ZurEvadi::convertRhombusToGrid(ZurEvadi::convertGridToRhombus(cell)))
                << x << "," << y;
        }
    // Fractions are cut toward zero on the way in.
    EXPECT_EQ(ZurEvadi::convertGridToRhombus(engine::Vec2(13, 13)),
              ZurEvadi::convertGridToRhombus(engine::Vec2(12.6f, 12.6f)));
}

TEST_F(ZurEvadiGeometryTest, RandomNumbers) {
    engine::Clock::set(1700000000, 250);
    int a = ZurEvadi::getRand();
    int b = ZurEvadi::getRand();
    EXPECT_EQ(a, b);  // reseeded from the same microsecond
    EXPECT_GE(a, 0);
    engine::Clock::set(1700000000, 251);
    EXPECT_NE(a, ZurEvadi::getRand());

    // Equal bounds leave an empty range; the bound itself comes back, and nothing is logged.
    EXPECT_EQ(10, ZurEvadi::randomBetweenInt(10, 10));
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // This is a step of one microsecond; without it each turn would repeat the same draw.
        engine::Clock::advance(0.000001);
        // The upper bound comes first and is excluded, the lower is included. That leaves 5 to 9,
        // and 400 draws are expected to show all five.
        int v = ZurEvadi::randomBetweenInt(10, 5);
        EXPECT_GE(v, 5);
        EXPECT_LT(v, 10);
        seen.insert(v);
    }
    EXPECT_EQ(5u, seen.size());
    EXPECT_TRUE(engine::Log::texts().empty());
}

TEST_F(ZurEvadiGeometryTest, RandomBoundsOutOfOrderOrWide) {
    for (int i = 0; i < 200; ++i) {
        engine::Clock::advance(0.000001);
        int v = ZurEvadi::randomBetweenInt(5, 10);  // swapped: 5 .. 9
        EXPECT_GE(v, 5);
        EXPECT_LT(v, 10);
        // INT_MAX - INT_MIN is 4294967295, so the span needs a type wider than int. The lower side
        // needs no check, as any int is at least INT_MIN.
        int w = ZurEvadi::randomBetweenInt(INT_MAX, INT_MIN);  // span beyond int
        EXPECT_LT(w, INT_MAX);
        int n = ZurEvadi::randomBetweenInt(-3, -8);
        EXPECT_GE(n, -8);
        EXPECT_LT(n, -3);
    }
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::randomBetweenInt() upper 5 below lower 10"));
}

TEST_F(ZurEvadiGeometryTest, RelativeLayoutAndRects) {
    // The first argument is added to a share of the third: 10 + 0.5 * 100 = 60, and 5 - 0.25 * 80
    // = -15.
    EXPECT_FLOAT_EQ(60.f, ZurEvadi::getSizeXByRel(10, 0.5f, 100));
    EXPECT_FLOAT_EQ(-15.f, ZurEvadi::getPosYByRel(5, -0.25f, 80));
    EXPECT_EQ(engine::Size2(60, 30), ZurEvadi::getSizeByRel({10, 10}, {0.5f, 0.25f}, {100, 80}));
    EXPECT_EQ(engine::Vec2(60, 30), ZurEvadi::getPosByRel({10, 10}, {0.5f, 0.25f}, {100, 80}));

    engine::Rect2 r(10, 10, 100, 50);
    // The centre (60, 35) stays in place while the size doubles, so the origin moves to 60 - 100 =
    // -40 and 35 - 50 = -15.
    ZurEvadi::scaleRectRelativeToCenter(r, 2, 2);
    EXPECT_EQ(engine::Rect2(-40, -15, 200, 100), r);
    engine::Rect2 s(0, 0, 100, 100);
    ZurEvadi::scaleRectRelativeToCenter(s, 0.5f, 1);
    EXPECT_EQ(engine::Rect2(25, 0, 50, 100), s);
}

TEST_F(ZurEvadiGeometryTest, ContentSizeOnScreen) {
    engine::Node* parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    parent->addChild(child);
    child->setContentSize(engine::Size2(100, 100));
    child->setScale(0.5f);
    parent->setScale(2.f);
    // The scales of node and parent multiply: 100 * 0.5 * 2 = 100. With 3 and 0.5 on the parent
    // the axes differ: 150 and 25.
    EXPECT_EQ(engine::Size2(100, 100), ZurEvadi::getContentSizeScaled(child));
    parent->setScale(3.f, 0.5f);
    EXPECT_EQ(engine::Size2(150, 25), ZurEvadi::getContentSizeScaled(child));
    EXPECT_EQ(engine::Size2(), ZurEvadi::getContentSizeScaled(nullptr));
}

TEST_F(ZurEvadiGeometryTest, FrameScaleAndScaleMode) {
    engine::Stage& stage = engine::Stage::get();
    stage.setFrameSize(480, 320);
    EXPECT_FLOAT_EQ(0.5f, ZurEvadi::getFrameScale());
    // The results fit a base of 960 by 640 with the smaller ratio taken: 1920 / 960 is 2, 960 /
    // 640 is 1.5, and 1.5 is expected.
    stage.setFrameSize(1920, 960);
    EXPECT_FLOAT_EQ(1.5f, ZurEvadi::getFrameScale());
    stage.setDesignResolution(960, 640);  // the view scales: 1
    EXPECT_FLOAT_EQ(1.f, ZurEvadi::getFrameScale());

    ZurEvadi::setScaleMode(false);
    // This is expected to be true although the flag is off; getScaleModeFlag() is the one that
    // follows the setter.
    EXPECT_TRUE(ZurEvadi::getScaleMode());
    EXPECT_FALSE(ZurEvadi::getScaleModeFlag());
    ZurEvadi::setScaleMode(true);
    EXPECT_TRUE(ZurEvadi::getScaleModeFlag());
    // The flag is not part of the fixture, so it is switched off again for later tests.
    ZurEvadi::setScaleMode(false);
}

}  // namespace
