/*
 * Composites recorded draws on the processor into a pixel buffer and shows that buffer through a
 * sprite. begin() makes the node the recorder's target and loads an identity matrix, rasterize()
 * blends the draws handed to it into the buffer, and end() undoes what begin() did, so the two
 * calls must pair up. The buffer's rows run bottom first, which is why the sprite is flipped and
 * newImage() reverses the rows. visit() joins these steps: the optional clear and the children
 * first, then the sprite.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/DrawRecorder.h"
#include "engine/GLState.h"
#include "engine/Image.h"
#include "engine/IntCast.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

namespace {
// Incremented before use, so that each new render texture gets its own texture name, starting from
// 1.
int g_serial = 0;

// 0.5 becomes 127.5 + 0.5 = 128. Values outside 0..1 are left to clampToByte().
uint8_t unit(float v) {
    return clampToByte(v * 255.f + 0.5f);
}

uint8_t channel(const Color4B& c, int i) {
    return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
}

// A GL blend factor for channel i as a weight of 0 to 255; an unknown factor weighs 0.
int weight(int factor, const Color4B& s, const Color4B& d, int i) {
    switch (factor) {
        case 0: return 0;         // zero
        case 1: return 255;       // one
        case 0x0300: return channel(s, i);
        case 0x0301: return 255 - channel(s, i);
        case 0x0302: return s.a;
        case 0x0303: return 255 - s.a;
        case 0x0304: return d.a;
        case 0x0305: return 255 - d.a;
        case 0x0306: return channel(d, i);
        case 0x0307: return 255 - channel(d, i);
        // Colour channels take the smaller of the source alpha and the room left in the
        // destination alpha: 200 over 100 gives min(200, 155) = 155.
        case 0x0308: return i == 3 ? 255 : std::min<int>(s.a, 255 - d.a);  // alpha saturate
        default: return 0;
    }
}

// Source over destination by the pair's factors, each channel rounded and held in a byte.
Color4B blendPixel(const Color4B& s, const Color4B& d, const BlendPair& blend) {
    uint8_t out[4];
    for (int i = 0; i < 4; ++i) {
        // Weights are in 255ths, and the 127 rounds the division to nearest. Source 200 at alpha
        // 128 over 100, with factors 0x0302 and 0x0303: (200 x 128 + 100 x 127 + 127) / 255 = 150.
        // With both factors one the sum can reach 510, hence the cap below.
        const int v = (channel(s, i) * weight(blend.src, s, d, i) + channel(d, i) * weight(blend.dst, s, d, i) + 127) / 255;
        out[i] = static_cast<uint8_t>(std::min(v, 255));
    }
    return Color4B(out[0], out[1], out[2], out[3]);
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::print("RenderTexture::create() bad size %d x %d", width, height);
        return nullptr;
    }
    RenderTexture* r = new RenderTexture();
    if (!r->initWithSize(width, height)) {
        // The destructor skips members that are still null, so a half-initialised object can be
        // released here.
        r->release();
        return nullptr;
    }
    r->autorelease();
    return r;
}

RenderTexture::~RenderTexture() {
    if (m_sprite) m_sprite->release();
    if (m_texture) m_texture->release();
    if (m_buffer) m_buffer->release();
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init()) return false;
    Image* img = Image::createWithPixels(width, height, nullptr);
    if (!img) return false;
    m_width = width;
    m_height = height;
    img->retain();
    m_buffer = img;
    m_texture = Texture::createWithImage("renderTexture#" + std::to_string(++g_serial), img);
    m_texture->retain();
    m_sprite = Sprite::createWithTexture(m_texture);
    m_sprite->retain();
    // Without the flip the bottom-first rows would show upside down. The anchor at (0, 0) puts the
    // sprite's lower left corner on the node's origin.
    m_sprite->setFlipY(true);
    m_sprite->setAnchorPoint(Vec2(0, 0));
    setContentSize(Size2(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() {
    DrawRecorder::get().pushTarget(this);
    GLState& gl = GLState::get();
    gl.pushMatrix();
    // Identity keeps the transforms of this node and its parents out of the target, so drawing
    // starts at the buffer's lower left corner.
    gl.loadIdentity();
    ++m_beginDepth;
}

void RenderTexture::beginWithClear(const Color4F& color) {
    begin();
    clear(color);
}

void RenderTexture::end() {
    // Returning before the pops keeps an unpaired call from removing a matrix or target that
    // another begin() pushed.
    if (m_beginDepth == 0) {
        ENGINE_ASSERT(false, "RenderTexture::end() without begin");
        return;
    }
    --m_beginDepth;
    GLState::get().popMatrix();
    DrawRecorder::get().popTarget();
}

void RenderTexture::clear(const Color4F& c) {
    // Overwrites every pixel, alpha included, without blending. The clear flags play no part here;
    // visit() tests them.
    Color4B px(unit(c.r), unit(c.g), unit(c.b), unit(c.a));
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) m_buffer->setPixel(x, y, px);
}

Color4B RenderTexture::pixelAt(int x, int y) const {
    return m_buffer->pixelAt(x, y);
}

Image* RenderTexture::newImage() const {
    Image* out = Image::createWithPixels(m_width, m_height, nullptr);
    // Reverses the rows: at height 4, buffer row 0 goes to image row 3.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) out->setPixel(x, m_height - 1 - y, m_buffer->pixelAt(x, y));
    return out;
}

void RenderTexture::visit() {
    if (!isVisible()) return;
    // Held until the end of the visit, since code run by the children could otherwise drop the
    // last reference while members are still in use.
    retain();
    bool grid = hasActiveGrid();
    if (grid) DrawRecorder::get().beginGrid();
    if (m_autoDraw) {
        if (m_clearFlags & kClearColor) clear(m_clearColor);
        begin();
        forEachChildSnapshot([](Node* c) { c->visit(); });
        end();
    }
    GLState& gl = GLState::get();
    // The node's own transform is applied around the sprite only; the children above were drawn
    // from begin()'s identity matrix.
    gl.pushMatrix();
    AffineTransform t = nodeToParentTransform();
    GLState::Matrix m;
    AffineTransform top = AffineTransform::fromMatrix(gl.topMatrix().data()).after(t);
    top.toMatrix(m.data());
    gl.loadMatrix(m);
    m_sprite->visit();
    gl.popMatrix();
    if (grid) DrawRecorder::get().endGrid();
    release();
}

void RenderTexture::rasterize(const DrawRecord& record, Node* node) {
    const AffineTransform t = AffineTransform::fromMatrix(record.transform.data());
    // The inverse takes pixel centres back to node space. A scale of 0 makes the determinant 0 and
    // leaves no inverse.
    const float det = t.determinant();
    if (det == 0.f || !std::isfinite(det)) return;  // nothing covers a pixel
    const AffineTransform inv = t.inverted();
    // The pixels whose centres a node-space rectangle may cover, held in the buffer.
    auto cover = [&](const Rect2& local, int& x0, int& y0, int& x1, int& y1) {
        const Rect2 box = t.applyExact(local);
        x0 = std::max(0, clampToInt(std::floor(box.getMinX())));
        y0 = std::max(0, clampToInt(std::floor(box.getMinY())));
        // The upper bounds are exclusive: a box from 2.3 to 5.6 gives pixels 2 to 6. The box may
        // be too wide, as the test for each pixel decides; one wholly outside the buffer leaves
        // the loops empty.
        x1 = std::min(m_width, clampToInt(std::ceil(box.getMaxX())) + 1);
        y1 = std::min(m_height, clampToInt(std::ceil(box.getMaxY())) + 1);
    };
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (dynamic_cast<LayerColor*>(node)) {
        const Size2 size = node->getContentSize();
        cover(Rect2(Vec2(), size), x0, y0, x1, y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Vec2 p = inv.apply(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                // Lower edges count and upper edges do not, so a pixel centre on the shared edge
                // of two adjoining layers is filled by one of them.
                if (p.x < 0.f || p.y < 0.f || p.x >= size.width || p.y >= size.height) continue;
                m_buffer->setPixel(x, y, blendPixel(record.color, m_buffer->pixelAt(x, y), record.blend));
            }
        return;
    }
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return;
    const Image* src = sprite->getTexture()->getImage();
    if (!src) return;
    // The texture rectangle (points) sits at the frame's offset in the untrimmed box.
    const Size2 box = sprite->getContentSize();
    const Rect2& rect = sprite->getTextureRect();
    if (!(rect.size.width > 0.f) || !(rect.size.height > 0.f)) return;
    const Vec2& offset = sprite->getOffsetPosition();
    // A rectangle 60 wide in a box of 100 with offset 5 starts at 20 + 5 = 25.
    const float left = (box.width - rect.size.width) / 2.f + offset.x;
    const float bottom = (box.height - rect.size.height) / 2.f + offset.y;
    // Converts points to texture pixels below; a content scale that is not positive counts as 1.
    const float scale = sprite->getTexture()->getContentScale() > 0.f ? sprite->getTexture()->getContentScale() : 1.f;
    const Color4B tint = record.color;
    cover(Rect2(left, bottom, rect.size.width, rect.size.height), x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vec2 p = inv.apply(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // From the rectangle's top left (texture rows run top first).
            float u = p.x - left;
            float v = bottom + rect.size.height - p.y;
            if (u < 0.f || v < 0.f || u >= rect.size.width || v >= rect.size.height) continue;
            // Flips act on the upright frame, so they must come before the turn into texture axes.
            if (record.flipX) u = rect.size.width - u;
            if (record.flipY) v = rect.size.height - v;
            // A rotated frame is stored turned a quarter clockwise in its texture.
            const float su = record.rotated ? rect.size.height - v : u;
            // For a 60 x 20 rectangle, the upright point (10, 5) is read at (20 - 5, 10) = (15,
            // 10), so the stored area is 20 wide and 60 high.
            const float sv = record.rotated ? u : v;
            const Color4B c = src->pixelAt(clampToInt(std::floor((rect.origin.x + su) * scale)),
                                           clampToInt(std::floor((rect.origin.y + sv) * scale)));
            // A tint of 255 leaves a channel unchanged; other products are cut, not rounded: 200 x
            // 128 / 255 gives 100.
            const Color4B lit(static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                              static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(c.a * tint.a / 255));
            m_buffer->setPixel(x, y, blendPixel(lit, m_buffer->pixelAt(x, y), record.blend));
        }
}

}  // namespace engine
