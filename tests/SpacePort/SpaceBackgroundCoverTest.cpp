// The space backgrounds over long runs: the drifting field steps by frames,
// not by time, and its drawn tiles keep the window covered; the battle
// mosaic moves one column per edge crossing while the view pans and puts it
// back when the view pans back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UI/SpacePort/SpaceDynamicBg.h"
#include "UI/SpacePort/SpaceGridBack.h"
#include "engine/DrawRecorder.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

using engine::Vec2;

namespace {

class SpaceBackgroundCoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureStore::get().registerSize("Map/battle_bg.png", 1536, 1536);
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
    }
    engine::testing::EngineGuard m_guard;
    engine::Scene* m_scene = nullptr;
};

// Whether the boxes cover the rectangle: every cell between the boxes' edges
// that lies inside it has its centre in a box.
bool covers(const std::vector<engine::Rect2>& boxes, const engine::Rect2& area) {
    std::vector<float> xs{area.getMinX(), area.getMaxX()}, ys{area.getMinY(), area.getMaxY()};
    for (const engine::Rect2& b : boxes) {
        for (float x : {b.getMinX(), b.getMaxX()})
            if (x > area.getMinX() && x < area.getMaxX()) xs.push_back(x);
        for (float y : {b.getMinY(), b.getMaxY()})
            if (y > area.getMinY() && y < area.getMaxY()) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (xs[i + 1] - xs[i] < 1e-3f || ys[j + 1] - ys[j] < 1e-3f) continue;
            const Vec2 c((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2);
            bool in = false;
            for (const engine::Rect2& b : boxes)
                if (c.x >= b.getMinX() && c.x <= b.getMaxX() && c.y >= b.getMinY() && c.y <= b.getMaxY()) in = true;
            if (!in) return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(SpaceBackgroundCoverTest, DriftFollowsFramesAtAnyFrameTimeAndTheWindowStaysCovered) {
    const engine::Rect2 window(0, 0, 960, 640);
    std::vector<std::vector<Vec2>> runs[2];
    const double steps[2] = {1.0 / 60.0, 1.0 / 30.0};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        SpaceDynamicBg* bg = SpaceDynamicBg::create(960, 640);
        ASSERT_NE(bg, nullptr);
        // As the space port lays it: centred under the window.
        bg->setAnchorPoint(Vec2(0.5f, 0.5f));
        bg->setPosition(Vec2(480, 320));
        m_scene->addChild(bg);
        int wraps = 0;
        engine::Sprite* corner = bg->getTile(0, 0);
        for (int frame = 0; frame < 4000; ++frame) {
            engine::Stage::get().step(steps[run]);
            std::vector<Vec2> tiles;
            std::vector<engine::Rect2> drawn;
            for (int r = 0; r < bg->getRows(); ++r) {
                for (int c = 0; c < bg->getColumns(); ++c) {
                    engine::Sprite* tile = bg->getTile(r, c);
                    tiles.push_back(tile->getPosition());
                    for (const engine::DrawRecord* rec : engine::DrawRecorder::get().recordsOf(tile))
                        drawn.push_back(rec->worldBox);
                }
            }
            ASSERT_EQ(drawn.size(), tiles.size()) << "frame " << frame;
            ASSERT_TRUE(covers(drawn, window)) << "frame " << frame;
            if (bg->getTile(0, 0) != corner) {
                ++wraps;
                corner = bg->getTile(0, 0);
            }
            runs[run].push_back(std::move(tiles));
        }
        EXPECT_GE(wraps, 1);  // the run passes the first wrap (about frame 3939)
        bg->removeFromParent();
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t f = 0; f < runs[0].size(); ++f) ASSERT_EQ(runs[0][f], runs[1][f]) << "frame " << f;
}

TEST_F(SpaceBackgroundCoverTest, GridBackMovesOneColumnPerCrossingAndBack) {
    SpaceGridBack* g = SpaceGridBack::create();
    ASSERT_NE(g, nullptr);
    m_scene->addChild(g);
    for (int i = 0; i < 3; ++i) engine::Stage::get().step(1.0 / 60.0);  // settles: corner 5
    const int rested = g->getCornerIndex();
    std::vector<Vec2> start;
    for (int i = 0; i < SpaceGridBack::kTiles; ++i) start.push_back(g->getTile(i)->getPosition());

    // The left edge of the mosaic in the window, from the corner tile.
    auto leftEdge = [&] { return g->convertToWorldSpace(g->getTile(g->getCornerIndex())->getPosition()).x; };
    auto bottomEdge = [&] { return g->convertToWorldSpace(g->getTile(g->getCornerIndex())->getPosition()).y; };
    const float bottom = bottomEdge();
    std::vector<int> corners{rested};
    int moves = 0;
    for (int step = 1; step <= 60; ++step) {
        g->setPosition(Vec2(20.f * step, 0));
        const int before = g->getCornerIndex();
        engine::Stage::get().step(1.0 / 60.0);
        const int after = g->getCornerIndex();
        if (after != before) {
            ++moves;
            // One column: the corner steps one to the left within its row.
            EXPECT_EQ(after, before - before % 6 + (before + 5) % 6) << "step " << step;
            corners.push_back(after);
        }
        // Covered again after the frame: the edge sits 20 to 276 points left of the window.
        EXPECT_LE(leftEdge(), -20.f) << "step " << step;
        EXPECT_GE(leftEdge(), -276.f) << "step " << step;
        EXPECT_EQ(bottomEdge(), bottom);
    }
    // Every 256 points of pan one column: 1200 points cross at 240, 500, 760, 1020.
    EXPECT_EQ(moves, 4);

    for (int step = 59; step >= 0; --step) {
        g->setPosition(Vec2(20.f * step, 0));
        const int before = g->getCornerIndex();
        engine::Stage::get().step(1.0 / 60.0);
        const int after = g->getCornerIndex();
        if (after != before) {
            --moves;
            EXPECT_EQ(after, before - before % 6 + (before + 1) % 6) << "step " << step;
        }
        EXPECT_LE(leftEdge(), -20.f + 20.f) << "step " << step;
        EXPECT_GE(leftEdge(), -276.f - 20.f) << "step " << step;
    }
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(g->getCornerIndex(), rested);
    for (int i = 0; i < SpaceGridBack::kTiles; ++i) EXPECT_EQ(g->getTile(i)->getPosition(), start[i]) << i;
}
