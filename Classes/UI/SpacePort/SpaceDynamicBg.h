// The scrolling space background: copies of "Map/battle_bg.png", each cut
// into 3 x 3 tiles, covering at least the size given, drifting up and to the
// right by 0.13 points a frame; a row or column that drifts a whole tile out
// is moved to the other side, so the area never uncovers. The update runs
// while the node is on the stage. Main thread only.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/SpriteBatchNode.h"

namespace engine {
class Sprite;
}

class SpaceDynamicBg : public engine::SpriteBatchNode {
public:
    static constexpr float kStep = 0.13f;  // points per frame on each axis

    // Autoreleased; null when the image cannot be opened or its tiles would
    // be smaller than one pixel.
    static SpaceDynamicBg* create(int width, int height);

    // Tints every tile (also tiles moved by later wraps: they keep it).
    void setMaskColor(const engine::Color3B& color);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int getColumns() const { return m_columns; }
    int getRows() const { return m_rows; }
    const engine::Size2& getTileSize() const { return m_tileSize; }
    // Row 0 is the bottom row, column 0 the left column.
    engine::Sprite* getTile(int row, int column) const;

private:
    bool initBackground(int width, int height);

    std::vector<std::vector<engine::Sprite*>> m_tiles;  // [row][column], children of the batch
    engine::Size2 m_tileSize;
    engine::Size2 m_cover;
    int m_columns = 0;
    int m_rows = 0;
    // The drift since the last wrap per axis, counted apart from the float
    // positions so that a wrap comes at the frame a whole tile has drifted.
    double m_driftX = 0;
    double m_driftY = 0;
};
