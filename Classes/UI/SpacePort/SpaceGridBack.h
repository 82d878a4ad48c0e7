// The wrapping battle background: a fixed 6 x 6 mosaic of 256-point tiles of
// "Map/battle_bg.png" (1536 x 1536) that moves an edge column or row across
// whenever the view pans, so the mosaic never shows a border. One move per
// frame at most, x before y. Main thread only.
#pragma once

#include "engine/SpriteBatchNode.h"

namespace engine {
class Sprite;
}

class SpaceGridBack : public engine::SpriteBatchNode {
public:
    static const int kTiles = 36;
    static const int kTileSize = 256;
    static const int kSide = 1536;

    // Autoreleased; null when the image cannot be opened.
    static SpaceGridBack* create();

    void update(float dt) override;

    // The tile now at the mosaic's lower-left corner (30 at first).
    int getCornerIndex() const { return m_corner; }
    engine::Sprite* getTile(int index) const;

private:
    bool initBackground();
    // Moves six tiles from `first` by (dx, dy), stepping along a column or a row.
    void moveLine(int first, bool column, float dx, float dy);

    engine::Sprite* m_tiles[kTiles] = {};  // children of the batch
    int m_corner = 30;
};
