// Grids and grid actions: tile and vertex geometry, reuse or replacement of
// the target's grid, draw marks, the engine's grid actions, custom actions
// written on the bases; the orbit camera state.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ActionFadeOutUpTiles.h"
#include "engine/ActionGrid3D.h"
#include "engine/ActionOrbitCamera.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShaky3D.h"
#include "engine/ActionSplitRows.h"
#include "engine/ActionTiledGrid.h"
#include "engine/ActionTurnOffTiles.h"
#include "engine/ActionWaves.h"
#include "engine/DrawRecorder.h"
#include "engine/Grid3D.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TiledGrid.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Runs grid and camera actions on sprites in a live scene and checks the geometry, lifetime and
// timing they produce. An action that starts on a node gives it a grid or takes over a matching
// active one, and its updates then write tiles or vertices derived from the grid's stored
// originals. The grid stays on the node after the action ends, which the reuse, replacement and
// draw-mark tests depend on. Time advances only through Stage, so durations can be checked as step
// counts.
constexpr double kFrame = 1.0 / 60.0;

// The scene is made the running one before each test, since sprites must hang below it for Stage
// steps to drive their actions and draw them.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Stage::get().runScene(scene);
    }
    // The default 200 by 90 divides evenly into 4 by 3 tiles of 50 by 30, which keeps expected
    // coordinates whole.
    Sprite* sprite(const Size2& size = Size2(200, 90)) {
        Sprite* s = Sprite::create();
        s->setContentSize(size);
        scene->addChild(s);
        return s;
    }
    // Steps until the node has no running action; the step count (0: not within the cap).
    static int stepsUntilIdle(Node* n, double dt, int cap = 1000) {
        // The step comes before the check, so the result includes the step that finishes the
        // action, and a node that was already idle gives 1.
        for (int i = 1; i <= cap; ++i) {
            Stage::get().step(dt);
            if (n->numberOfRunningActions() == 0) return i;
        }
        return 0;
    }
    engine::testing::EngineGuard guard;
    Scene* scene = nullptr;
};

// Takes the low corner and then the high corner; all four vertices get z = 0, as in an undistorted
// tile.
Quad3 quad(float x0, float y0, float x1, float y1) {
    Quad3 q;
    q.bl = Vertex3(x0, y0, 0);
    q.br = Vertex3(x1, y0, 0);
    q.tl = Vertex3(x0, y1, 0);
    q.tr = Vertex3(x1, y1, 0);
    return q;
}

// --- geometry -----------------------------------------------------------------

struct GeometryCase {
    Grid::Kind kind;
    GridSize size;
    Size2 content;
    GridSize at;
    Quad3 tile;      // tiled grids: the original quad of tile `at`
    Vertex3 vertex;  // 3-D grids: the original vertex of point `at`
};

TEST_F(GridTest, UndistortedGeometryFollowsTheContentSize) {
    using K = Grid::Kind;
    // A tile's corner is its index times content size over grid size: tile (3, 2) of 4 by 3 on 200
    // by 90 starts at (150, 60). A vertex grid has one more point than tiles per side, so (2, 2)
    // is valid in a 2 by 2 grid and lies at the far corner. Empty content collapses every tile to
    // zero.
    const GeometryCase cases[] = {
        {K::Tiled, {4, 3}, {200, 90}, {0, 0}, quad(0, 0, 50, 30), {}},
        {K::Tiled, {4, 3}, {200, 90}, {3, 2}, quad(150, 60, 200, 90), {}},
        {K::Tiled, {4, 3}, {200, 90}, {1, 2}, quad(50, 60, 100, 90), {}},
        {K::Tiled, {1, 1}, {100, 40}, {0, 0}, quad(0, 0, 100, 40), {}},
        {K::Tiled, {2, 2}, {0, 0}, {1, 1}, quad(0, 0, 0, 0), {}},
        {K::Vertex, {2, 2}, {100, 50}, {2, 2}, {}, {100, 50, 0}},
        {K::Vertex, {2, 2}, {100, 50}, {1, 0}, {}, {50, 0, 0}},
        {K::Vertex, {1, 1}, {64, 32}, {1, 1}, {}, {64, 32, 0}},
        {K::Vertex, {10, 10}, {200, 100}, {3, 7}, {}, {60, 70, 0}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.kind == K::Tiled ? "tiled " : "3-D ") << c.size.x << "x"
                                          << c.size.y << " at " << c.at.x << "," << c.at.y);
        if (c.kind == K::Tiled) {
            TiledGrid* g = TiledGrid::create(c.size, c.content);
            EXPECT_EQ(g->getOriginalTile(c.at.x, c.at.y), c.tile);
            EXPECT_EQ(g->getTile(c.at.x, c.at.y), c.tile);
            Quad3 gone;  // all twelve coordinates 0
            g->setTile(c.at.x, c.at.y, gone);
            EXPECT_EQ(g->getTile(c.at.x, c.at.y), gone);
            // Writing a tile changes only the current geometry; the original must survive because
            // actions compute each update from it.
            EXPECT_EQ(g->getOriginalTile(c.at.x, c.at.y), c.tile);
        } else {
            Grid3D* g = Grid3D::create(c.size, c.content);
            EXPECT_EQ(g->getOriginalVertex(c.at.x, c.at.y), c.vertex);
            EXPECT_EQ(g->getVertex(c.at.x, c.at.y), c.vertex);
            Vertex3 moved(c.vertex.x + 1, c.vertex.y - 2, 5);
            g->setVertex(c.at.x, c.at.y, moved);
            EXPECT_EQ(g->getVertex(c.at.x, c.at.y), moved);
            EXPECT_EQ(g->getOriginalVertex(c.at.x, c.at.y), c.vertex);
        }
    }
    // Every position in the table is in range, including the far vertices, so none may trip an
    // assert.
    EXPECT_EQ(Log::assertCount(), 0);
}

TEST_F(GridTest, PositionsOutsideTheGridAssertAndGiveZero) {
    TiledGrid* t = TiledGrid::create({2, 2}, {100, 100});
    Grid3D* v = Grid3D::create({2, 2}, {100, 100});
    // Cleared after both grids are made, so the count at the end covers only the calls below.
    Log::clear();
    EXPECT_EQ(t->getTile(2, 0), Quad3());
    EXPECT_EQ(t->getOriginalTile(0, -1), Quad3());
    t->setTile(5, 5, quad(1, 1, 2, 2));
    // Points run from 0 to 2 here, so 3 is the first x outside; for tiles the first outside is
    // already 2.
    EXPECT_EQ(v->getVertex(3, 0), Vertex3());
    v->setVertex(-1, 0, Vertex3(1, 1, 1));
    EXPECT_EQ(v->getVertex(2, 2), Vertex3(100, 100, 0));  // the last point is inside
    EXPECT_TRUE(Log::contains("TiledGrid::setTile() tile outside the grid"));
    EXPECT_TRUE(Log::contains("Grid3D::setVertex() point outside the grid"));
    // One assert for each of the five bad calls: two tile reads, one tile write, one vertex read
    // and one vertex write. The read at (2, 2) adds none.
    EXPECT_EQ(Log::count("Assert failed"), 5u);
}

TEST_F(GridTest, BadGridSizesAreClampedWithALogLine) {
    struct Case {
        // Sides below 1 are raised to 1, and oversized grids lose rows rather than columns: 1000
        // by 1000 keeps x = 1000 and y drops to 65, while 100 by 100 passes unchanged.
        GridSize in, want;
    } cases[] = {
        {{0, 5}, {1, 5}},         {{-3, -3}, {1, 1}},         {{100, 100}, {100, 100}},
        {{1, 100000}, {1, 4096}}, {{1000, 1000}, {1000, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << "x" << c.in.y);
        // Without this, the message from an earlier row would still be found for a row that needs
        // no clamping.
        Log::clear();
        ActionTurnOffTiles* a = ActionTurnOffTiles::create(1, c.in);
        EXPECT_EQ(a->getGridSize(), c.want);
        // The message is expected exactly when clamping changed the size, so valid sizes must stay
        // silent.
        EXPECT_EQ(Log::contains("ActionGrid::ActionGrid() bad grid size"), c.in != c.want);
        // A grid made directly must clamp in the same way, or its size would disagree with that of
        // the action driving it.
        EXPECT_EQ(TiledGrid::create(c.in, {10, 10})->getGridSize(), c.want);
    }
}

// --- the target's grid ---------------------------------------------------------

TEST_F(GridTest, StartingGivesTheTargetAnActiveGridOverItsContentSize) {
    Sprite* s = sprite(Size2(200, 90));
    // No grid exists until an action starts, so the one found below must come from runAction.
    EXPECT_EQ(s->getGrid(), nullptr);
    ActionFadeOutUpTiles* a = ActionFadeOutUpTiles::create(0.5f, {4, 3});
    s->runAction(a);
    Grid* g = s->getGrid();
    ASSERT_NE(g, nullptr);
    // Action and node share one grid object, so what the action writes is what the node shows.
    EXPECT_EQ(a->getGrid(), g);
    EXPECT_TRUE(g->isActive());
    EXPECT_TRUE(s->hasActiveGrid());
    EXPECT_EQ(g->getKind(), Grid::Kind::Tiled);
    EXPECT_EQ(g->getGridSize(), GridSize(4, 3));
    EXPECT_EQ(g->getContentSize(), Size2(200, 90));
    EXPECT_EQ(g->getStep(), Vec2(50, 30));
    EXPECT_EQ(a->getOriginalTile(3, 2), quad(150, 60, 200, 90));
}

// One row pairs two actions run in turn on the same sprite with the expected fate of the first
// one's grid. Factories are stored so that each action is created only when its row runs it, not
// while the table is built, long before the stepping of earlier rows is over.
struct ReuseCase {
    const char* name;
    std::function<Action*()> first;
    std::function<Action*()> second;
    bool deactivateBetween;
    bool reused;
};

TEST_F(GridTest, AnActiveGridOfTheSameKindAndSizeIsReusedElseReplaced) {
    const ReuseCase cases[] = {
        {"tiled, same size",
         [] {
             return ActionFadeOutUpTiles::create(0.1f, {4, 3});
         },
         [] {
             return ActionTurnOffTiles::create(0.1f, {4, 3}, 7);
         },
         false, true},
        {"tiled, other size",
         [] {
             return ActionFadeOutUpTiles::create(0.1f, {4, 3});
         },
         [] {
             return ActionFadeOutUpTiles::create(0.1f, {5, 3});
         },
         false, false},
        {"split rows are 1 x rows", [] { return ActionSplitRows::create(0.1f, 10); },
         [] {
             // Ten split rows use a grid of size 1 by 10, so a tile action of that size can take
             // it over although its class differs.
             return ActionTurnOffTiles::create(0.1f, {1, 10});
         },
         false, true},
        {"other kind", [] { return ActionSplitRows::create(0.1f, 10); },
         [] {
             // The size matches here too, so only the kind, vertices against tiles, forces a
             // replacement.
             return ActionWaves::create(0.1f, {1, 10}, 2, 5, true, true);
         },
         false, false},
        {"3-D, same size",
         [] {
             return ActionWaves::create(0.1f, {10, 10}, 10, 20, true, true);
         },
         [] {
             return ActionShaky3D::create(0.1f, {10, 10}, 4, true);
         },
         false, true},
        {"same but inactive",
         [] {
             return ActionFadeOutUpTiles::create(0.1f, {4, 3});
         },
         [] {
             return ActionFadeOutUpTiles::create(0.1f, {4, 3});
         },
         true, false},
    };
    for (const ReuseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = sprite();
        s->runAction(c.first());
        // 0.2 seconds outlasts the 0.1 second action, so the second action meets a grid left
        // behind by a finished one.
        Stage::get().stepFor(0.2);
        Grid* before = s->getGrid();
        ASSERT_NE(before, nullptr);
        // Holding the old grid keeps its address occupied. If it were freed on replacement, a new
        // grid could land at the same address and the pointer comparison would wrongly report
        // reuse.
        before->retain();
        // An inactive grid is not taken over even when kind and size match.
        if (c.deactivateBetween) before->setActive(false);
        s->runAction(c.second());
        EXPECT_EQ(s->getGrid() == before, c.reused);
        EXPECT_TRUE(s->getGrid()->isActive());
        before->release();
    }
}

TEST_F(GridTest, AReusedGridKeepsItsGeometry) {
    Sprite* s = sprite(Size2(200, 90));
    s->runAction(ActionTurnOffTiles::create(0.1f, {4, 3}));
    // A zero quad hides the tile, leaving a visible trace that a freshly made grid would not have.
    static_cast<TiledGrid*>(s->getGrid())->setTile(1, 1, Quad3());
    Stage::get().stepFor(0.2);
    s->setContentSize(Size2(400, 400));  // a reused grid keeps the geometry it was made with
    ActionTurnOffTiles* again = ActionTurnOffTiles::create(0.1f, {4, 3});
    s->runAction(again);
    EXPECT_EQ(again->getTile(1, 1), Quad3());
    // On the new 400 by 400 content this tile would start at x = 100; the original still starting
    // at 50 shows that nothing was recomputed.
    EXPECT_EQ(again->getOriginalTile(1, 1), quad(50, 30, 100, 60));
}

// --- draw marks -----------------------------------------------------------------

TEST_F(GridTest, DrawsThroughAnActiveGridAreMarked) {
    DrawRecorder& rec = DrawRecorder::get();
    Sprite* parent = sprite();
    Sprite* child = Sprite::create();
    parent->addChild(child);
    // This sprite hangs from the scene, outside the parent's subtree, so the parent's grid must
    // not mark it.
    Sprite* sibling = sprite();
    RenderTexture* rt = RenderTexture::create(4, 4);
    scene->addChild(rt);

    Stage::get().step(kFrame);
    ASSERT_TRUE(rec.wasDrawn(parent));
    // The first frame gives a baseline without any grid, so marks seen later come from the grids
    // set below.
    EXPECT_FALSE(rec.recordOf(parent)->grid);

    parent->runAction(ActionShaky3D::create(1, {2, 2}, 4, true));
    // Here the grid is attached and activated by hand, which shows that marking depends on the
    // grid and not on a running action.
    rt->setGrid(TiledGrid::create({1, 1}, {4, 4}));
    rt->getGrid()->setActive(true);
    Stage::get().step(kFrame);
    EXPECT_TRUE(rec.recordOf(parent)->grid);
    EXPECT_TRUE(rec.recordOf(child)->grid);  // the whole subtree goes through the grid
    EXPECT_FALSE(rec.recordOf(sibling)->grid);
    // The render texture's draw is recorded under its inner sprite, so the mark is looked up
    // there.
    EXPECT_TRUE(rec.recordOf(rt->getSprite())->grid);

    // Two ways of ending the effect are covered: switching a grid off and removing it. The
    // one-second shake is still running on the parent, so its updates must not switch the grid
    // back on.
    parent->getGrid()->setActive(false);
    rt->setGrid(nullptr);
    Stage::get().step(kFrame);
    EXPECT_FALSE(rec.recordOf(parent)->grid);
    EXPECT_FALSE(rec.recordOf(child)->grid);
    EXPECT_FALSE(rec.recordOf(rt->getSprite())->grid);
}

// --- the engine's grid actions ------------------------------------------------

struct EngineActionCase {
    const char* name;
    // Makes a new action for the row; the base pointer lets one loop check tile and vertex actions
    // alike.
    std::function<ActionGrid*()> make;
    double duration;
    Grid::Kind kind;
    GridSize size;
};

TEST_F(GridTest, EngineGridActionsKeepTheirDurationAndLeaveTheGridActive) {
    using K = Grid::Kind;
    const EngineActionCase cases[] = {
        {"fade out up tiles",
         [] {
             return ActionFadeOutUpTiles::create(0.5f, {100, 100});
         },
         0.5,
         K::Tiled,
         {100, 100}},
        {"split rows", [] { return ActionSplitRows::create(1.f, 100); }, 1.0, K::Tiled, {1, 100}},
        {"turn off tiles",
         [] {
             return ActionTurnOffTiles::create(0.25f, {8, 6}, 3);
         },
         0.25,
         K::Tiled,
         {8, 6}},
        {"waves",
         [] {
             return ActionWaves::create(2.f, {10, 10}, 10, 20, true, false);
         },
         2.0,
         K::Vertex,
         {10, 10}},
        {"shaky 3-D",
         [] {
             return ActionShaky3D::create(0.75f, {10, 10}, 4, true);
         },
         0.75,
         K::Vertex,
         {10, 10}},
        {"zero length",
         [] {
             return ActionShaky3D::create(0.f, {3, 3}, 1, false);
         },
         0.0,
         K::Vertex,
         {3, 3}},
    };
    for (const EngineActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = sprite();
        ActionGrid* a = c.make();
        EXPECT_DOUBLE_EQ(a->getDuration(), c.duration);
        EXPECT_EQ(a->getGridSize(), c.size);
        s->runAction(a);
        ASSERT_NE(s->getGrid(), nullptr);
        EXPECT_EQ(s->getGrid()->getKind(), c.kind);
        EXPECT_EQ(s->getGrid()->getGridSize(), c.size);
        // Adding 0.5 before the cast rounds to the nearest frame: 0.75 seconds gives 45.5, cut to
        // 45. A zero-length action still needs one step to finish.
        int want = c.duration > 0 ? static_cast<int>(c.duration * 60 + 0.5) : 1;
        EXPECT_EQ(stepsUntilIdle(s, kFrame), want);
        EXPECT_TRUE(s->hasActiveGrid());  // kept when the action ends
    }
}

TEST_F(GridTest, EngineGridActionsCopyTheirParameters) {
    // The largest 32-bit seed would show a copy that narrows the value.
    ActionTurnOffTiles* off = ActionTurnOffTiles::create(0.3f, {5, 4}, 0xFFFFFFFFu);
    off->setTag(9);
    ActionWaves* waves = ActionWaves::create(1.5f, {12, 8}, 3, 17.5f, false, true);
    ActionShaky3D* shaky = ActionShaky3D::create(0.2f, {10, 10}, 6, false);
    ActionSplitRows* rows = ActionSplitRows::create(0.6f, 25);
    ActionFadeOutUpTiles* up = ActionFadeOutUpTiles::create(0.4f, {16, 12});

    // clone() hands the caller a reference, which the loop at the end of the test gives back for
    // all five copies.
    auto* offCopy = static_cast<ActionTurnOffTiles*>(off->clone());
    EXPECT_EQ(offCopy->getSeed(), 0xFFFFFFFFu);
    EXPECT_EQ(offCopy->getGridSize(), GridSize(5, 4));
    // The duration was passed as a float and is read back as a double, so it is compared at float
    // precision; 0.3f widened is not equal to 0.3.
    EXPECT_FLOAT_EQ(static_cast<float>(offCopy->getDuration()), 0.3f);
    EXPECT_EQ(offCopy->getTag(), 9);
    EXPECT_EQ(offCopy->getGrid(), nullptr);  // fresh, unstarted
    auto* wavesCopy = static_cast<ActionWaves*>(waves->clone());
    EXPECT_EQ(wavesCopy->getWaves(), 3);
    EXPECT_FLOAT_EQ(wavesCopy->getAmplitude(), 17.5f);
    EXPECT_FALSE(wavesCopy->isHorizontal());
    EXPECT_TRUE(wavesCopy->isVertical());
    EXPECT_EQ(wavesCopy->getGridSize(), GridSize(12, 8));
    auto* shakyCopy = static_cast<ActionShaky3D*>(shaky->clone());
    EXPECT_EQ(shakyCopy->getRange(), 6);
    EXPECT_FALSE(shakyCopy->shakesZ());
    auto* rowsCopy = static_cast<ActionSplitRows*>(rows->clone());
    EXPECT_EQ(rowsCopy->getRows(), 25);
    EXPECT_EQ(rowsCopy->getGridSize(), GridSize(1, 25));
    auto* upCopy = static_cast<ActionFadeOutUpTiles*>(up->clone());
    EXPECT_EQ(upCopy->getGridSize(), GridSize(16, 12));
    EXPECT_FLOAT_EQ(static_cast<float>(upCopy->getDuration()), 0.4f);

    // A copy runs on another node with a grid of its own.
    Sprite* a = sprite();
    Sprite* b = sprite();
    a->runAction(off);
    b->runAction(offCopy);
    EXPECT_NE(a->getGrid(), b->getGrid());
    // This action has no reverse, and callers must expect null here.
    EXPECT_EQ(off->reverse(), nullptr);
    for (Action* c : std::vector<Action*>{offCopy, wavesCopy, shakyCopy, rowsCopy, upCopy}) c->release();
}

// --- custom actions on the bases ------------------------------------------------

// Reveals tiles column-major, one more per share of t; the rest are zero quads.
class RevealTiles : public ActionTiledGrid {
public:
    RevealTiles(double duration, const GridSize& size) : ActionTiledGrid(duration, size) {}
    void update(float t) override {
        const GridSize& g = getGridSize();
        unsigned count = static_cast<unsigned>(g.x * g.y);
        // The cast cuts down, so a tile appears only once its full share has passed: 12 tiles at t
        // = 0.3 give 3.6 and show 3.
        unsigned shown = static_cast<unsigned>(static_cast<float>(count) * t);
        for (unsigned n = 0; n < count; ++n) {
            // Each column is filled before the next begins: with 3 rows, n = 5 gives x = 1 and y =
            // 2.
            int x = static_cast<int>(n) / g.y, y = static_cast<int>(n) % g.y;
            // Every tile is rewritten from its original on each update, so the picture depends on
            // t alone and tiles left hidden on a reused grid can come back.
            setTile(x, y, n < shown ? getOriginalTile(x, y) : Quad3());
        }
    }
};

// Bends the corners of a one-tile 3-D grid by a fixed depth.
class BendCorners : public ActionGrid3D {
public:
    explicit BendCorners(double duration) : ActionGrid3D(duration, {1, 1}) {}
    void update(float) override {
        // A one-tile grid has two points per side, so both loops include 1.
        for (int x = 0; x <= 1; ++x)
            for (int y = 0; y <= 1; ++y) {
                // Starting from the original keeps the depth fixed; reading the current vertex
                // would add another 4 on every update.
                Vertex3 v = getOriginalVertex(x, y);
                // Diagonal corners share a sign: (0, 0) and (1, 1) go to 4, the other two to -4.
                v.z += (x + y) % 2 ? -4.f : 4.f;
                setVertex(x, y, v);
            }
    }
};

// Counts the tiles that are not zero quads. It tells shown from hidden only on content with a real
// size, because on empty content the undistorted tiles are zero as well.
int shownTiles(const TiledGrid* g) {
    int shown = 0;
    for (int x = 0; x < g->getGridSize().x; ++x)
        for (int y = 0; y < g->getGridSize().y; ++y) shown += g->getTile(x, y) != Quad3() ? 1 : 0;
    return shown;
}

TEST_F(GridTest, CustomActionsMoveTilesAndVerticesThroughTheBases) {
    Sprite* s = sprite(Size2(120, 90));
    auto* reveal = new RevealTiles(0.4, {4, 3});
    // The action comes from new, so its initial reference is handed to the pool while the run
    // keeps it alive.
    reveal->autorelease();
    s->runAction(reveal);
    auto* grid = static_cast<TiledGrid*>(s->getGrid());
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        // Each step is a quarter of the 0.4 seconds and so reveals 3 of the 12 tiles.
        Stage::get().step(0.1);
        shown.push_back(shownTiles(grid));
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_EQ(grid->getTile(3, 2), quad(90, 60, 120, 90));

    // A one-tile action started and finished at once, outside the runner,
    // replaces a grid that left tiles hidden and shows the node whole.
    s->stopAllActions();
    auto* hide = new RevealTiles(1, {2, 2});
    hide->autorelease();
    s->runAction(hide);
    Stage::get().step(0.1);
    // A tenth of the way through, 4 tiles give 0.4, which cuts to 0, so every tile is still
    // hidden.
    EXPECT_EQ(shownTiles(static_cast<TiledGrid*>(s->getGrid())), 0);
    s->stopAllActions();
    s->setGrid(nullptr);
    auto* clear = new RevealTiles(0, {1, 1});
    // With no runner involved, the test must make the calls itself and in this order: starting
    // attaches the grid that update() writes to, and t = 1 shows its single tile. The reference
    // from new is then released directly instead of through the pool.
    clear->startWithTarget(s);
    clear->update(1.f);
    clear->stop();
    clear->release();
    // Read after the action was released, so the node itself must keep the grid alive.
    auto* one = static_cast<TiledGrid*>(s->getGrid());
    EXPECT_EQ(one->getGridSize(), GridSize(1, 1));
    EXPECT_EQ(one->getTile(0, 0), quad(0, 0, 120, 90));
    EXPECT_TRUE(one->isActive());

    Sprite* card = sprite(Size2(64, 32));
    auto* bend = new BendCorners(0.2);
    bend->autorelease();
    card->runAction(bend);
    EXPECT_EQ(stepsUntilIdle(card, 0.1), 2);
    auto* g3 = static_cast<Grid3D*>(card->getGrid());
    EXPECT_EQ(g3->getVertex(0, 0), Vertex3(0, 0, 4));
    EXPECT_EQ(g3->getVertex(1, 0), Vertex3(64, 0, -4));
    EXPECT_EQ(g3->getVertex(1, 1), Vertex3(64, 32, 4));
    EXPECT_EQ(Log::assertCount(), 0);
}

// --- orbit camera ----------------------------------------------------------------

struct OrbitCase {
    const char* name;
    // The fields follow the argument order of ActionOrbitCamera::create(), which keeps the table
    // rows readable as calls.
    float duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX;
    double dt;
    int midSteps;
    Node::CameraState mid;
    int steps;  // until done
    Node::CameraState end;
};

TEST_F(GridTest, OrbitCameraMovesTheStateFromItsStartByItsDeltas) {
    // State is start plus delta times progress. In the last row two steps of 0.3 reach 0.6: radius
    // 2 + 3 * 0.6 = 3.8, angleZ 10 - 12 = -2, angleX 5 + 9 = 14. Three steps reach only 0.9, so a
    // fourth is needed and progress must stop at 1.
    const OrbitCase cases[] = {
        {"story crawl tilt", 2, 1, 0, -60, 0, 90, 0, kFrame, 1, {1, -60, 90}, 120, {1, -60, 90}},
        {"flip away", 0.4f, 1, 0, 0, 90, 0, 0, kFrame, 12, {1, 45, 0}, 24, {1, 90, 0}},
        {"flip in", 0.8f, 1, 0, 270, 90, 0, 0, kFrame, 24, {1, 315, 0}, 48, {1, 360, 0}},
        {"radius and both angles", 1, 2, 3, 10, -20, 5, 15, 0.3, 2, {3.8f, -2, 14}, 4, {5, -10, 20}},
    };
    for (const OrbitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = sprite();
        EXPECT_EQ(s->getCameraState(), Node::CameraState());
        s->runAction(ActionOrbitCamera::create(c.duration, c.radius, c.deltaRadius, c.angleZ, c.deltaAngleZ,
                                               c.angleX, c.deltaAngleX));
        for (int i = 0; i < c.midSteps; ++i) Stage::get().step(c.dt);
        // Halfway values carry rounding from the summed steps, so they get a tolerance, unlike the
        // end state.
        EXPECT_NEAR(s->getCameraState().radius, c.mid.radius, 1e-4f);
        EXPECT_NEAR(s->getCameraState().angleZ, c.mid.angleZ, 1e-3f);
        EXPECT_NEAR(s->getCameraState().angleX, c.mid.angleX, 1e-3f);
        // The steps already taken are added, so the total covers the action's whole run.
        EXPECT_EQ(c.midSteps + stepsUntilIdle(s, c.dt), c.steps);
        EXPECT_EQ(s->getCameraState(), c.end);  // exact
    }
}

TEST_F(GridTest, OrbitCameraTurnPlayedTwiceEndsExactly) {
    Sprite* s = sprite();
    s->runAction(ActionRepeat::create(ActionOrbitCamera::create(0.2f, 1, 0, 0, 360, 0, 0), 2));
    // Each 0.2 second turn takes 12 frames, and the second starts without losing one between them.
    EXPECT_EQ(stepsUntilIdle(s, kFrame), 24);
    // The second play starts again from angle 0, so the end is 360 rather than 720, and a full
    // turn is not folded back to 0.
    EXPECT_EQ(s->getCameraState(), (Node::CameraState{1, 360, 0}));
}

TEST_F(GridTest, OrbitCameraCopyAndReverse) {
    ActionOrbitCamera* turn = ActionOrbitCamera::create(0.4f, 1, 0.5f, 0, 90, 10, -10);
    turn->setTag(4);
    // The reverse starts where the original ends and negates the deltas: radius 1 + 0.5 = 1.5,
    // angleX 10 - 10 = 0.
    auto* back = static_cast<ActionOrbitCamera*>(turn->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getRadius(), 1.5f);
    EXPECT_FLOAT_EQ(back->getDeltaRadius(), -0.5f);
    EXPECT_FLOAT_EQ(back->getAngleZ(), 90);
    EXPECT_FLOAT_EQ(back->getDeltaAngleZ(), -90);
    EXPECT_FLOAT_EQ(back->getAngleX(), 0);
    EXPECT_FLOAT_EQ(back->getDeltaAngleX(), 10);
    EXPECT_FLOAT_EQ(static_cast<float>(back->getDuration()), 0.4f);

    // Copied before the original runs, so the check further down shows that running one leaves the
    // other unstarted.
    auto* copy = static_cast<ActionOrbitCamera*>(turn->clone());

    // There and back again ends on the start values.
    Sprite* s = sprite();
    s->runAction(ActionSequence::create({turn, back}));
    // reverse() gave the test a reference; it can be dropped now because the running sequence
    // keeps the action.
    back->release();
    Stage::get().stepFor(0.4);
    // After 0.4 seconds the first half has just ended, so the state is its exact end and the
    // second half's start.
    EXPECT_EQ(s->getCameraState(), (Node::CameraState{1.5f, 90, 0}));
    EXPECT_EQ(stepsUntilIdle(s, kFrame), 24);
    EXPECT_EQ(s->getCameraState(), (Node::CameraState{1, 0, 10}));

    // A copy is fresh and runs the whole course on another node.
    EXPECT_EQ(copy->getTag(), 4);
    EXPECT_EQ(copy->getTarget(), nullptr);
    Sprite* other = sprite();
    other->runAction(copy);
    copy->release();
    EXPECT_EQ(stepsUntilIdle(other, kFrame), 24);
    EXPECT_EQ(other->getCameraState(), (Node::CameraState{1.5f, 90, 0}));
}

}  // namespace
