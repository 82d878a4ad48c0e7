// A node that shows a rectangle of a texture, usually a frame of the frame
// store. Its content size is the frame's untrimmed size. Subclassable: the
// init forms are virtual and every create form routes through them.
#pragma once

#include <string>

#include "engine/Blending.h"
#include "engine/ColorOpacity.h"
#include "engine/Node.h"
#include "engine/SharedString.h"
#include "engine/TextureDrawing.h"

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node, public ColorOpacity, public Blending, public TextureDrawing {
public:
    // All autoreleased; null when the frame, name or file is missing.
    static Sprite* create();                         // no texture, size zero
    static Sprite* create(const std::string& file);  // the whole texture
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect2& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;

    bool init() override;
    // Rectangle in points; the content size becomes the rectangle's size.
    virtual bool initWithTexture(Texture* texture, const Rect2& rect, bool rotated = false);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // Replaces texture, rectangle, offset and content size (the untrimmed size).
    virtual void setDisplayFrame(SpriteFrame* frame);
    // From the frame store; a missing name is logged and changes nothing.
    void setDisplayFrameName(const std::string& name);
    // The frame last displayed (null after a plain texture or rectangle change).
    SpriteFrame* displayFrame() const { return m_frame; }
    // Whether the sprite shows that frame's texture and rectangle.
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The name given to the frame-name forms; empty otherwise.
    const std::string& getFrameName() const { return m_frameName.str(); }
    const SharedString& sharedFrameName() const { return m_frameName; }

    void setTexture(Texture* texture) override;
    Texture* getTexture() const override { return m_texture; }

    // Points. The one-argument form also sets the content size to the rectangle's size.
    void setTextureRect(const Rect2& rect);
    virtual void setTextureRect(const Rect2& rect, bool rotated, const Size2& untrimmedSize);
    const Rect2& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // The frame's offset of the trimmed rectangle (points).
    const Vec2& getOffsetPosition() const { return m_offset; }

    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    // Appends one "sprite" draw record (texture key, frame name, colour, blend).
    void draw() override;

protected:
    Texture* m_texture = nullptr;    // retained
    SpriteFrame* m_frame = nullptr;  // retained
    SharedString m_frameName;
    Rect2 m_rect;
    bool m_rectRotated = false;
    Vec2 m_offset;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
