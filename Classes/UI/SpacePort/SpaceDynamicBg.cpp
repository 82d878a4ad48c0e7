/*
 * Tiles one texture into a grid of sprites and moves them a little each frame so the picture seems
 * to drift endlessly. Creation builds the grid once; after that the frame update shifts the
 * sprites and, when a whole tile has drifted, reorders the grid so that its indices still match
 * the places on screen. No sprite is made or freed while it runs.
 */
#include "UI/SpacePort/SpaceDynamicBg.h"

#include <cmath>

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

SpaceDynamicBg* SpaceDynamicBg::create(int width, int height) {
    SpaceDynamicBg* background = new SpaceDynamicBg();
    if (!background->initBackground(width, height)) {
        background->release();
        return nullptr;
    }
    background->autorelease();
    return background;
}

bool SpaceDynamicBg::initBackground(int width, int height) {
    engine::Texture* texture = engine::TextureStore::get().addImage("Map/battle_bg.png");
    if (!texture || !initWithTexture(texture, 9)) return false;
    const engine::Size2 image = texture->getContentSizeInPixels();
    m_tileSize = engine::Size2(image.width / 3, image.height / 3);
    // Also keeps the divisions by the image size below from dividing by zero.
    if (m_tileSize.width < 1.f || m_tileSize.height < 1.f) return false;
    m_cover = engine::Size2(static_cast<float>(width), static_cast<float>(height));
    // The extra copy leaves a spare image beyond the asked size: a width of 1000 with a 512 wide
    // image gives 2 + 1 copies, so 9 columns and 1536 points.
    const int repeatX = static_cast<int>(std::ceil(m_cover.width / image.width)) + 1;
    const int repeatY = static_cast<int>(std::ceil(m_cover.height / image.height)) + 1;
    m_columns = repeatX * 3;
    m_rows = repeatY * 3;
    setContentSize(engine::Size2(m_columns * m_tileSize.width, m_rows * m_tileSize.height));
    ignoreAnchorPointForPosition(false);
    m_tiles.assign(static_cast<size_t>(m_rows), std::vector<engine::Sprite*>(static_cast<size_t>(m_columns)));
    for (int i = 0; i < repeatY; ++i) {
        for (int j = 0; j < repeatX; ++j) {
            for (int k = 0; k < 3; ++k) {
                for (int l = 0; l < 3; ++l) {
                    engine::Sprite* tile = engine::Sprite::createWithTexture(
                        texture, engine::Rect2(l * m_tileSize.width, k * m_tileSize.height, m_tileSize.width,
                                               m_tileSize.height));
                    if (!tile) return false;
                    tile->setAnchorPoint(engine::Vec2(0.f, 0.f));
                    // Texture rows count from the top but grid rows from the bottom, so k = 0 goes
                    // to the highest of the copy's three rows.
                    tile->setPosition(engine::Vec2(l * m_tileSize.width + j * image.width,
                                                   (2 - k) * m_tileSize.height + i * image.height));
                    m_tiles[static_cast<size_t>(i * 3 + 2 - k)][static_cast<size_t>(j * 3 + l)] = tile;
                    addChild(tile);
                }
            }
        }
    }
    return true;
}

// Indices mean current places, so after a wrap the same pair returns another sprite.
engine::Sprite* SpaceDynamicBg::getTile(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return nullptr;
    return m_tiles[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void SpaceDynamicBg::setMaskColor(const engine::Color3B& color) {
    for (auto& row : m_tiles)
        for (engine::Sprite* tile : row) tile->setColor(color);
}

void SpaceDynamicBg::onEnter() {
    engine::SpriteBatchNode::onEnter();
    scheduleUpdate();
}

void SpaceDynamicBg::onExit() {
    unscheduleUpdate();
    engine::SpriteBatchNode::onExit();
}

void SpaceDynamicBg::update(float) {
    if (m_rows == 0 || m_columns == 0) return;
    for (auto& row : m_tiles)
        for (engine::Sprite* tile : row) tile->setPosition(tile->getPosition() + engine::Vec2(kStep, kStep));
    m_driftX += kStep;
    m_driftY += kStep;

    const size_t rows = static_cast<size_t>(m_rows);
    const size_t columns = static_cast<size_t>(m_columns);
    // The top row becomes the bottom row.
    if (m_driftY >= m_tileSize.height) {
        // Subtracting keeps the remainder: a 100 point tile wraps at frame 770 with about 0.1
        // carried over.
        m_driftY -= m_tileSize.height;
        std::vector<engine::Sprite*> top = m_tiles[rows - 1];
        for (size_t r = rows - 1; r > 0; --r) m_tiles[r] = m_tiles[r - 1];
        m_tiles[0] = top;
        // Placing the row from its new neighbour leaves no seam. The picture still joins up
        // because the row count is a multiple of three.
        for (size_t c = 0; c < columns; ++c)
            m_tiles[0][c]->setPosition(m_tiles[1][c]->getPosition() - engine::Vec2(0.f, m_tileSize.height));
    }
    // The right column becomes the left column.
    if (m_driftX >= m_tileSize.width) {
        m_driftX -= m_tileSize.width;
        // Works on the rows as already reordered above, so both wraps can fall in one frame.
        for (size_t r = 0; r < rows; ++r) {
            engine::Sprite* right = m_tiles[r][columns - 1];
            for (size_t c = columns - 1; c > 0; --c) m_tiles[r][c] = m_tiles[r][c - 1];
            m_tiles[r][0] = right;
            right->setPosition(m_tiles[r][1]->getPosition() - engine::Vec2(m_tileSize.width, 0.f));
        }
    }
}
