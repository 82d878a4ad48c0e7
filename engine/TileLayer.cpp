/*
 * Holds a grid of tile gids and makes a sprite for a cell only when tileAt first asks for it. The
 * gid picks a tileset of the map, and the tileset's layout gives the texture rectangle. Drawing
 * records the layer's name and its count of filled cells straight from the gids, whether or not
 * sprites exist.
 */
#include "engine/TileLayer.h"

#include "engine/DrawRecorder.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"
#include "engine/TileMap.h"

namespace engine {

TileLayer* TileLayer::create(TileMap* map, const std::string& name, int width, int height,
                             std::vector<uint32_t> gids) {
    TileLayer* l = new TileLayer();
    l->init();
    l->m_map = map;
    l->m_name = name;
    l->m_width = width;
    l->m_height = height;
    l->m_gids = std::move(gids);
    if (map) l->setContentSize(map->getContentSize());
    l->autorelease();
    return l;
}

// Outside cells and empty cells both give 0. Only width and height are checked, so create needs at
// least width x height gids, stored row by row.
uint32_t TileLayer::tileGIDAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_width || row >= m_height) return 0;
    return m_gids[static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column)];
}

Vec2 TileLayer::positionAt(int column, int row) const {
    return m_map ? m_map->tilePosition(column, row) : Vec2();
}

Sprite* TileLayer::tileAt(int column, int row) {
    uint32_t gid = tileGIDAt(column, row);
    if (gid == 0) return nullptr;
    // Unique per cell: with width 10, column 4 of row 3 gives 34. Later calls return the same
    // sprite.
    int index = row * m_width + column;
    auto it = m_tiles.find(index);
    if (it != m_tiles.end()) return it->second;
    Sprite* s = Sprite::create();
    const TileMap::Tileset* ts = m_map ? m_map->tilesetForGid(gid) : nullptr;
    if (ts && ts->tileSize.width > 0.f && ts->tileSize.height > 0.f) {
        Texture* tex = ts->image.empty() ? nullptr : TextureStore::get().textureForKey(ts->image);
        if (!tex && !ts->image.empty()) tex = TextureStore::get().addImage(ts->image);
        uint32_t id = gid - ts->firstGid;
        // The last column has no spacing after it, so one spacing is added back before dividing.
        // Image width 136, margin 1, spacing 2 and tile width 32 give 136 / 34 = 4 columns; id 5
        // is then column 1, row 1, at x = 1 + 34 = 35.
        float usable =
            ts->imageSize.width - 2.f * static_cast<float>(ts->margin) + static_cast<float>(ts->spacing);
        int cols = static_cast<int>(usable / (ts->tileSize.width + static_cast<float>(ts->spacing)));
        // An image narrower than one tile, or of width 0, would otherwise make the % and / below
        // divide by zero.
        if (cols <= 0) cols = 1;
        float x = static_cast<float>(ts->margin) + static_cast<float>(id % static_cast<uint32_t>(cols)) *
                                                       (ts->tileSize.width + static_cast<float>(ts->spacing));
        float y =
            static_cast<float>(ts->margin) + static_cast<float>(id / static_cast<uint32_t>(cols)) *
                                                 (ts->tileSize.height + static_cast<float>(ts->spacing));
        if (tex) s->setTexture(tex);
        s->setTextureRect(Rect2(x, y, ts->tileSize.width, ts->tileSize.height));
    }
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(positionAt(column, row));
    addChild(s, index);
    m_tiles[index] = s;
    return s;
}

size_t TileLayer::nonEmptyCount() const {
    size_t n = 0;
    for (uint32_t g : m_gids)
        if (g) ++n;
    return n;
}

void TileLayer::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    DrawRecord& r = rec.start(this, DrawRecorder::kinds().tileLayer);
    r.name = m_name;
    r.count = static_cast<int>(nonEmptyCount());
    rec.finish(r);
}

}  // namespace engine
