// A render target in points (width and height above 0). Draws between
// begin() and end() are recorded with it as target, and sprites whose
// texture has pixels and colour layers are composited into its RGBA buffer
// on the processor: any affine transform, nearest sampling of the frame's
// rectangle at its offset (flips, rotated frames), the draw colour, and the
// node's blend factors over what the buffer holds. Other draws (labels,
// draw nodes, stencils) are recorded only. It owns a sprite showing its
// texture flipped vertically, drawn at its visit. With auto-draw on, its
// visit clears by the clear flags with the clear colour, draws its children
// into itself, then the sprite.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

class Image;
class Sprite;
class Texture;
struct DrawRecord;

class RenderTexture : public Node {
public:
    static constexpr unsigned kClearColor = 0x4000;
    static constexpr unsigned kClearDepth = 0x0100;
    static constexpr unsigned kClearStencil = 0x0400;

    // Autoreleased; null unless both sides are above 0.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(const Color4F& color);
    void end();
    void clear(const Color4F& color);

    void setClearFlags(unsigned flags) { m_clearFlags = flags; }
    unsigned getClearFlags() const { return m_clearFlags; }
    void setClearColor(const Color4F& color) { m_clearColor = color; }
    const Color4F& getClearColor() const { return m_clearColor; }
    void setAutoDraw(bool on) { m_autoDraw = on; }
    bool isAutoDraw() const { return m_autoDraw; }

    Sprite* getSprite() const { return m_sprite; }
    Texture* getTexture() const { return m_texture; }
    // Read-back, rows from top to bottom (autoreleased).
    Image* newImage() const;
    // The buffer's pixel (x, y), origin lower left.
    Color4B pixelAt(int x, int y) const;

    void visit() override;

    // The recorder hands every draw made while this is the target.
    void rasterize(const DrawRecord& record, Node* node);

private:
    bool initWithSize(int width, int height);

    int m_width = 0;
    int m_height = 0;
    Image* m_buffer = nullptr;     // retained; rows bottom first
    Texture* m_texture = nullptr;  // retained, over m_buffer
    Sprite* m_sprite = nullptr;    // retained
    unsigned m_clearFlags = 0;
    Color4F m_clearColor{0, 0, 0, 0};
    bool m_autoDraw = false;
    int m_beginDepth = 0;
};

}  // namespace engine
