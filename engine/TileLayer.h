// One layer of a tile map: name, size in tiles, gids (flip bits masked),
// visibility and opacity. Tiles are addressed (column, row), row 0 at the
// top. A visible layer records one "tileLayer" draw with its count of
// non-empty tiles; requested tile sprites draw as sprites.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ColorOpacity.h"
#include "engine/Node.h"
#include "engine/SharedString.h"

namespace engine {

class Sprite;
class TileMap;

class TileLayer : public Node, public ColorOpacity {
public:
    // Autoreleased; `map` is the owning map (not retained).
    static TileLayer* create(TileMap* map, const std::string& name, int width, int height,
                             std::vector<uint32_t> gids);

    const std::string& getLayerName() const { return m_name.str(); }
    int getLayerWidth() const { return m_width; }
    int getLayerHeight() const { return m_height; }
    // 0 for an empty tile or any coordinate outside the layer.
    uint32_t tileGIDAt(int column, int row) const;
    // The tile's sprite, made on first request (anchored at (0, 0) at the
    // tile position, a child of this layer); null for gid 0 and outside the
    // layer, never an assertion.
    Sprite* tileAt(int column, int row);
    // The lower-left corner of the tile's box (points).
    Vec2 positionAt(int column, int row) const;
    size_t nonEmptyCount() const;

    void draw() override;

private:
    TileMap* m_map = nullptr;
    SharedString m_name;
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_gids;
    std::map<int, Sprite*> m_tiles;  // index -> child sprite
};

}  // namespace engine
