/*
 * Builds a scrolling backdrop from 36 sprites cut out of one texture and keeps it under the view
 * as the view moves. Creation lays the sprites out once and schedules a per-frame check, which
 * looks only at the tile in the lower-left corner. When that tile's world position leaves its
 * allowed band, a column or row is shifted by the mosaic's full side and the corner index follows,
 * so index arithmetic modulo 6 and 36 stands for the current layout.
 */
#include "UI/SpacePort/SpaceGridBack.h"

#include "engine/Sprite.h"
#include "engine/TextureStore.h"

namespace {

const char kImage[] = "Map/battle_bg.png";

// The first index of the row of k.
int rowStart(int k) {
    return k - k % 6;
}

}  // namespace

SpaceGridBack* SpaceGridBack::create() {
    SpaceGridBack* back = new SpaceGridBack();
    if (!back->initBackground()) {
        back->release();
        return nullptr;
    }
    back->autorelease();
    return back;
}

bool SpaceGridBack::initBackground() {
    engine::Texture* texture = engine::TextureStore::get().addImage(kImage);
    if (!texture || !initWithTexture(texture, kTiles)) return false;
    setContentSize(engine::Size2(kSide, kSide));
    scheduleUpdate();
    for (int i = 0; i < kTiles; ++i) {
        const float col = static_cast<float>(i % 6);
        const float row = static_cast<float>(i / 6);
        engine::Sprite* tile = engine::Sprite::createWithTexture(
            texture, engine::Rect2(col * kTileSize, row * kTileSize, kTileSize, kTileSize));
        if (!tile) return false;
        tile->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // Image rows count from the top while node y grows upwards, so row 5 lands at y 0 and tile
        // 30 starts in the lower-left corner.
        tile->setPosition(engine::Vec2(col * kTileSize, (5.f - row) * kTileSize));
        addChild(tile);
        m_tiles[i] = tile;
    }
    return true;
}

engine::Sprite* SpaceGridBack::getTile(int index) const {
    return index >= 0 && index < kTiles ? m_tiles[index] : nullptr;
}

void SpaceGridBack::moveLine(int first, bool column, float dx, float dy) {
    int k = first;
    for (int n = 0; n < 6; ++n) {
        if (m_tiles[k]) m_tiles[k]->setPosition(m_tiles[k]->getPosition() + engine::Vec2(dx, dy));
        // Either step wraps, so six steps cover the whole line from any start: from 33 a row runs
        // 33, 34, 35, 30, 31, 32.
        k = column ? (k + 30) % kTiles : rowStart(k) + (k + 1) % 6;
    }
}

void SpaceGridBack::update(float) {
    if (m_corner < 0 || m_corner >= kTiles || !m_tiles[m_corner]) return;
    const engine::Vec2 p = m_tiles[m_corner]->getParent()->convertToWorldSpace(m_tiles[m_corner]->getPosition());
    float sx = 1.f;
    float sy = 1.f;
    for (const engine::Node* n = this; n; n = n->getParent()) {
        sx *= n->getScaleX();
        sy *= n->getScaleY();
    }
    const float s = getScale();
    const int c = m_corner;
    if (p.x > -20.f * sx) {
        // From corner 30 this gives 35, and the column 35, 29 down to 5 goes from x 1280 to -256.
        m_corner = rowStart(c) + (c + 5) % 6;
        moveLine(m_corner, true, -kSide, 0.f);
    } else if (p.x < (-kTileSize * s - 20.f) * sx) {
        m_corner = rowStart(c) + (c + 1) % 6;
        moveLine(rowStart(m_corner) + (m_corner + 5) % 6, true, kSide, 0.f);
    } else if (p.y > -20.f * sy) {
        m_corner = (c + 6) % kTiles;
        moveLine(m_corner, false, 0.f, -kSide);
    } else if (p.y < (-kTileSize * s - 20.f) * sy) {
        m_corner = (c + 30) % kTiles;
        moveLine((m_corner + 6) % kTiles, false, 0.f, kSide);
    }
}
