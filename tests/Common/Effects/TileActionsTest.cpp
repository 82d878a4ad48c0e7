/*
 * Checks what the tile actions and the rotate action do to a node's grid, by driving them in two
 * ways. Some tests call startWithTarget and update by hand with a chosen t, others run the action
 * on the node and step the Stage by seconds. The result is read back from the grid: each tile is
 * compared with its own undistorted quad and with an all-zero quad, which gives an order or a
 * count of shown tiles. All tests share one fixture with a 40 x 30 node inside a running scene,
 * and some resize that node before they start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "Common/Effects/CCClearTilesStatus.h"
#include "Common/Effects/CCSplitTiles.h"
#include "Common/Effects/CCTurnOnTiles.h"
#include "Common/Effects/S3DRotateAction.h"
#include "engine/Grid3D.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/TiledGrid.h"
#include "support/EngineReset.h"

namespace {

// A pointer converts to a base pointer only under public, unambiguous inheritance, so this stops
// the build as soon as the class gains engine::Action as such a base. The tests therefore call
// start(node) directly and never hand this object to runAction.
static_assert(!std::is_convertible<CCClearTilesStatus*, engine::Action*>::value,
              "the clearing action cannot be run as an ordinary action");

// The guard is a member, so it is constructed before SetUp runs and destroyed after the test body
// has ended. Tests that need another size set it on m_node before they start an action, because
// the expected corners are worked out from that size.
class TileActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
        m_node = engine::Node::create();
        m_node->setContentSize(engine::Size2(40, 30));
        m_scene->addChild(m_node);
    }

    // Gives null when the node has no grid or a grid of another type. Fetch it again after
    // something may have replaced the grid, since a kept pointer would still name the old one.
    engine::TiledGrid* tiles() const { return dynamic_cast<engine::TiledGrid*>(m_node->getGrid()); }

    // Per tile (column-major numbering n = column x rows + row): shown whole, hidden, or neither.
    enum class Look { Whole, Hidden, Other };
    // Needs a TiledGrid on the node. The outer loop runs over columns, so index n matches the
    // numbering above: in a 4 x 3 grid, n = 7 is column 2, row 1.
    std::vector<Look> looks() const {
        std::vector<Look> out;
        engine::TiledGrid* grid = tiles();
        const engine::GridSize size = grid->getGridSize();
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y) {
                const engine::Quad3 q = grid->getTile(x, y);
                // The comparison with the tile's undistorted quad comes first, so a tile counts as
                // Hidden only if it is all zero and that is not its normal shape.
                out.push_back(q == grid->getOriginalTile(x, y) ? Look::Whole
                              : q == engine::Quad3()           ? Look::Hidden
                                                               : Look::Other);
            }
        return out;
    }
    int shownCount() const {
        int n = 0;
        for (Look l : looks()) n += l == Look::Whole;
        return n;
    }
    // The tiles in the order they appear as t grows.
    std::vector<int> revealOrder(CCTurnOnTiles* action) {
        // Starts, drives and stops the action itself, so it can be called repeatedly on one
        // action. Tiles that appear within the same step are listed in rising number order, so the
        // result is a true order only while each step shows one new tile.
        action->startWithTarget(m_node);
        std::vector<int> order;
        const unsigned count = action->getTileCount();
        for (unsigned i = 1; i <= count; ++i) {
            // With 12 tiles the steps are 1/12, 2/12 and so on. The last one divides equal numbers
            // and gives exactly 1.
            action->update(static_cast<float>(i) / static_cast<float>(count));
            const std::vector<Look> now = looks();
            // Each look covers the whole grid, so tiles shown earlier turn up again; the search in
            // order keeps every tile at its first appearance only.
            for (size_t n = 0; n < now.size(); ++n)
                if (now[n] == Look::Whole &&
                    std::find(order.begin(), order.end(), static_cast<int>(n)) == order.end())
                    order.push_back(static_cast<int>(n));
        }
        action->stop();
        return order;
    }

    engine::testing::EngineGuard m_guard;
    engine::Scene* m_scene = nullptr;
    engine::Node* m_node = nullptr;
};

TEST_F(TileActionsTest, TurnOnTilesWithSeedZeroRevealsTheSameOrderEveryRun) {
    CCTurnOnTiles* action = CCTurnOnTiles::create(1.2f, engine::GridSize(4, 3));
    // The test holds its own reference, because the same action is started and stopped several
    // times before the release at the end.
    action->retain();
    EXPECT_EQ(0u, action->getSeed());
    const std::vector<int> first = revealOrder(action);
    // Moves the drand48 family to another state. A run that drew from that state without seeding
    // first would very likely give another order.
    srand48(12345);  // the generator's state in between does not matter
    const std::vector<int> second = revealOrder(action);
    ASSERT_EQ(12u, first.size());
    EXPECT_EQ(first, second);
    auto* copy = static_cast<CCTurnOnTiles*>(action->copy());
    EXPECT_EQ(first, revealOrder(copy));
    copy->release();

    // The order is the shuffled tile numbers: tile n sits at column n / 3, row n % 3.
    std::vector<int> fromOrder(action->getTileOrder().begin(), action->getTileOrder().end());
    EXPECT_EQ(fromOrder, first);
    // Twelve entries that sort to 0..11 prove a permutation: no tile is left out and none is
    // listed twice.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(i, sorted[i]);
    action->release();
}

TEST_F(TileActionsTest, TurnOnTilesStartsHiddenShowsTheFirstAtOneTwelfthAndEndsWhole) {
    m_node->runAction(CCTurnOnTiles::create(1.5f, engine::GridSize(4, 3), 0));
    engine::TiledGrid* grid = tiles();
    ASSERT_NE(nullptr, grid);
    EXPECT_TRUE(grid->isActive());
    EXPECT_EQ(engine::GridSize(4, 3), grid->getGridSize());

    // The elapsed times add up to 0, 0.1, 0.125, 0.75 and 1.5 seconds of a 1.5 second action. That
    // makes 12 t equal to 0, 0.8, 1, 6 and 12, and the whole part is the number of tiles shown.
    engine::Stage::get().step(0.0);  // t = 0
    EXPECT_EQ(std::vector<Look>(12, Look::Hidden), looks());
    engine::Stage::get().step(0.1);  // 12 t = 0.8
    EXPECT_EQ(0, shownCount());
    engine::Stage::get().step(0.025);  // 12 t = 1
    EXPECT_EQ(1, shownCount());
    engine::Stage::get().step(0.625);
    EXPECT_EQ(6, shownCount());
    engine::Stage::get().step(0.75);
    EXPECT_EQ(std::vector<Look>(12, Look::Whole), looks());
    EXPECT_EQ(0, m_node->numberOfRunningActions());
    EXPECT_TRUE(tiles()->isActive()) << "the grid stays after the action";
}

// With kNoReseed the second run carries on where the first left the generator, so the orders
// differ. Setting the generator back to 99 brings the first order back, which shows that nothing
// else feeds the shuffle.
TEST_F(TileActionsTest, AllOnesSeedRunsOnFromTheGeneratorsState) {
    srand48(99);
    CCTurnOnTiles* action = CCTurnOnTiles::create(1.f, engine::GridSize(4, 3), CCTurnOnTiles::kNoReseed);
    action->retain();
    const std::vector<int> first = revealOrder(action);
    const std::vector<int> second = revealOrder(action);
    EXPECT_NE(first, second);
    srand48(99);
    EXPECT_EQ(first, revealOrder(action));
    action->release();
}

TEST_F(TileActionsTest, SplitTilesFlickersThroughItsBentTime) {
    CCSplitTiles* action = CCSplitTiles::create(1.f, engine::GridSize(10, 10));
    action->retain();
    action->startWithTarget(m_node);
    struct Case {
        float t;
        int shown;
    };
    // The counts fit three stretches on 100 tiles: 50 + 100 t up to 0.39, 100 t from 0.41 to 0.8,
    // and 100 t - 40 from 0.81. So 0.39 gives 89, 0.41 drops to 41, 0.81 drops again to 41, and t
    // = 1 ends at 60 instead of a whole grid.
    for (const Case& c :
         {Case{0.f, 50}, Case{0.39f, 89}, Case{0.41f, 41}, Case{0.8f, 80}, Case{0.81f, 41}, Case{1.f, 60}}) {
        action->update(c.t);
        EXPECT_EQ(c.shown, shownCount()) << c.t;
    }
    action->stop();
    action->release();
}

TEST_F(TileActionsTest, ClearTilesStatusShowsTheNodeWholeAgain) {
    m_node->runAction(CCTurnOnTiles::create(1.f, engine::GridSize(4, 3)));
    engine::Stage::get().step(0.5);
    ASSERT_NE(nullptr, tiles());
    EXPECT_EQ(engine::GridSize(4, 3), tiles()->getGridSize());
    EXPECT_EQ(6, shownCount());
    // Stopped half way, with 6 of 12 tiles shown, so the clearing has a partly hidden grid to
    // replace and no running action can change the tiles afterwards.
    m_node->stopAllActions();

    CCClearTilesStatus* clear = CCClearTilesStatus::create();
    clear->retain();
    clear->start(m_node);
    engine::TiledGrid* fresh = tiles();
    // A fresh whole grid (compared by its cells: the old grid's block may be reused).
    ASSERT_NE(nullptr, fresh);
    EXPECT_TRUE(fresh->isActive());
    EXPECT_EQ(engine::GridSize(1, 1), fresh->getGridSize());
    EXPECT_EQ(fresh->getOriginalTile(0, 0), fresh->getTile(0, 0));
    // The single tile's top right corner equals the node's content size, so the tile covers the
    // whole node.
    EXPECT_EQ(engine::Vertex3(40, 30, 0), fresh->getTile(0, 0).tr);

    // A second clear on an already clear node keeps it whole.
    clear->start(m_node);
    EXPECT_EQ(std::vector<Look>{Look::Whole}, looks());
    EXPECT_EQ(0, m_node->numberOfRunningActions());
    clear->release();
}

TEST_F(TileActionsTest, RotateTurnsAQuarterAndBendsTheCorners) {
    m_node->setContentSize(engine::Size2(100, 60));
    m_node->setRotationX(10);
    m_node->setRotationY(20);
    m_node->runAction(S3DRotateAction::create(1.f, engine::Vertex3(0.5f, 0.25f, 1.f)));
    engine::Stage::get().step(0.5);
    // Half of the one second turn adds 45 degrees to each starting angle: 10 + 45 and 20 + 45. The
    // full turn further down adds 90, giving 100 and 110.
    EXPECT_EQ(55.f, m_node->getRotationX());
    EXPECT_EQ(65.f, m_node->getRotationY());

    auto* grid = dynamic_cast<engine::Grid3D*>(m_node->getGrid());
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(engine::GridSize(1, 1), grid->getGridSize());
    // h = 60: dy = 60 - 0.25 x 60 = 45, dz = |floor(60 / 4)| = 15, dx = |floor(0.5 x 60 / 4)| = 7.
    EXPECT_EQ(engine::Vertex3(7, 45, 15), grid->getVertex(0, 0));
    // Row 0 takes +dx, dy and +dz, so its right corner is 100 + 7. Row 1 takes -dx, h - dy and
    // -dz: x is 0 - 7 and 100 - 7, y is 60 - 45 = 15.
    EXPECT_EQ(engine::Vertex3(107, 45, 15), grid->getVertex(1, 0));
    EXPECT_EQ(engine::Vertex3(-7, 15, -15), grid->getVertex(0, 1));
    EXPECT_EQ(engine::Vertex3(93, 15, -15), grid->getVertex(1, 1));

    engine::Stage::get().step(0.5);
    EXPECT_EQ(100.f, m_node->getRotationX());
    EXPECT_EQ(110.f, m_node->getRotationY());
    EXPECT_EQ(engine::Vertex3(7, 45, 15), grid->getVertex(0, 0)) << "the bend does not depend on t";
}

TEST_F(TileActionsTest, RotateOnANodeWithoutHeightUsesTheOtherCorners) {
    m_node->setContentSize(engine::Size2(50, 0));
    m_node->runAction(S3DRotateAction::create(1.f, engine::Vertex3(1.f, 0.5f, 1.f)));
    // One step as long as the duration finishes the turn, so X goes from 0 to 90. With h = 0 each
    // offset in the formula above is 0 too, which leaves the corners at x = 0 and x = 50.
    engine::Stage::get().step(1.0);
    auto* grid = dynamic_cast<engine::Grid3D*>(m_node->getGrid());
    ASSERT_NE(nullptr, grid);
    // h = 0: nothing moves beyond y = 0 for a and c (0,1), (1,1).
    EXPECT_EQ(engine::Vertex3(0, 0, 0), grid->getVertex(0, 1));
    EXPECT_EQ(engine::Vertex3(50, 0, 0), grid->getVertex(1, 1));
    EXPECT_EQ(engine::Vertex3(0, 0, 0), grid->getVertex(0, 0));
    EXPECT_EQ(90.f, m_node->getRotationX());
}

}  // namespace
