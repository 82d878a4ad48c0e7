// A frame: a texture, a rectangle in points and pixels, a rotated flag, an
// offset, and the untrimmed size in points and pixels. Points are pixels /
// the texture's content scale.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Texture;

class SpriteFrame : public Object {
public:
    // Autoreleased. The whole texture (rectangle in points).
    static SpriteFrame* create(Texture* texture);
    // Autoreleased. Rectangle in points; untrimmed size = the rectangle's size.
    static SpriteFrame* create(Texture* texture, const Rect2& rect);
    // Autoreleased. Everything in pixels, as frame lists give it.
    static SpriteFrame* createWithPixels(Texture* texture, const Rect2& rectInPixels, bool rotated,
                                         const Vec2& offsetInPixels, const Size2& originalSizeInPixels);

    SpriteFrame(Texture* texture, const Rect2& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                const Size2& originalSizeInPixels);
    ~SpriteFrame() override;

    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture);

    const Rect2& getRect() const { return m_rect; }
    const Rect2& getRectInPixels() const { return m_rectInPixels; }
    void setRect(const Rect2& rect);                  // points
    void setRectInPixels(const Rect2& rectInPixels);  // pixels
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Vec2& getOffsetInPixels() const { return m_offsetInPixels; }
    void setOffsetInPixels(const Vec2& offset);
    const Size2& getOriginalSize() const { return m_originalSize; }
    const Size2& getOriginalSizeInPixels() const { return m_originalSizeInPixels; }
    void setOriginalSizeInPixels(const Size2& size);

    // A new frame (count 1) on the same texture.
    Object* copy() const override;

private:
    float scale() const;

    Texture* m_texture = nullptr;  // retained
    Rect2 m_rect;
    Rect2 m_rectInPixels;
    bool m_rotated = false;
    Vec2 m_offset;
    Vec2 m_offsetInPixels;
    Size2 m_originalSize;
    Size2 m_originalSizeInPixels;
};

}  // namespace engine
