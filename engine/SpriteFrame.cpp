/*
 * Holds a frame's rectangle, offset and untrimmed size twice, in pixels and in points, and keeps
 * the two in step through the texture's content scale. The pixel values are the lasting ones: when
 * the texture changes, the points are worked out again from them. The factories all go through the
 * one constructor, which feeds the pixel setters.
 */
#include "engine/SpriteFrame.h"

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture) {
        ENGINE_ASSERT(false, "SpriteFrame::create() null texture");
        return nullptr;
    }
    Size2 px = texture->getContentSizeInPixels();
    SpriteFrame* f = new SpriteFrame(texture, Rect2(Vec2(), px), false, Vec2(), px);
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect2& rect) {
    // Points become pixels here: at content scale 2 a 10 x 20 rectangle is stored as 20 x 40
    // pixels. Without a texture the two are equal.
    float s = texture ? texture->getContentScale() : 1.f;
    Rect2 px(rect.origin * s, rect.size * s);
    SpriteFrame* f = new SpriteFrame(texture, px, false, Vec2(), px.size);
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithPixels(Texture* texture, const Rect2& rectInPixels, bool rotated,
                                           const Vec2& offsetInPixels, const Size2& originalSizeInPixels) {
    SpriteFrame* f = new SpriteFrame(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    f->autorelease();
    return f;
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect2& rectInPixels, bool rotated,
                         const Vec2& offsetInPixels, const Size2& originalSizeInPixels)
    : m_rotated(rotated) {
    // The texture goes first because the setters below divide by its scale; before it is set,
    // scale() answers 1.
    setTexture(texture);
    setRectInPixels(rectInPixels);
    setOffsetInPixels(offsetInPixels);
    setOriginalSizeInPixels(originalSizeInPixels);
}

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

float SpriteFrame::scale() const {
    return m_texture ? m_texture->getContentScale() : 1.f;
}

void SpriteFrame::setTexture(Texture* texture) {
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
    // Points follow the new texture's scale.
    setRectInPixels(m_rectInPixels);
    setOffsetInPixels(m_offsetInPixels);
    setOriginalSizeInPixels(m_originalSizeInPixels);
}

void SpriteFrame::setRect(const Rect2& rect) {
    m_rect = rect;
    // The one setter that starts from points, so it multiplies where the others divide.
    m_rectInPixels = Rect2(rect.origin * scale(), rect.size * scale());
}

void SpriteFrame::setRectInPixels(const Rect2& rectInPixels) {
    m_rectInPixels = rectInPixels;
    m_rect = Rect2(rectInPixels.origin / scale(), rectInPixels.size / scale());
}

void SpriteFrame::setOffsetInPixels(const Vec2& offset) {
    m_offsetInPixels = offset;
    m_offset = offset / scale();
}

void SpriteFrame::setOriginalSizeInPixels(const Size2& size) {
    m_originalSizeInPixels = size;
    m_originalSize = size / scale();
}

Object* SpriteFrame::copy() const {
    // Not autoreleased, unlike the factories' frames: the caller owns the reference.
    return new SpriteFrame(m_texture, m_rectInPixels, m_rotated, m_offsetInPixels, m_originalSizeInPixels);
}

}  // namespace engine
