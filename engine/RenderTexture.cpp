#include "engine/RenderTexture.h"

#include <cmath>
#include <string>

#include "engine/DrawRecorder.h"
#include "engine/GLState.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

namespace {
int g_serial = 0;

uint8_t unit(float v) {
    return clampToByte(v * 255.f + 0.5f);
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::print("RenderTexture::create() bad size %d x %d", width, height);
        return nullptr;
    }
    RenderTexture* r = new RenderTexture();
    if (!r->initWithSize(width, height)) {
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
    m_sprite->setFlipY(true);
    m_sprite->setAnchorPoint(Vec2(0, 0));
    setContentSize(Size2(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() {
    DrawRecorder::get().pushTarget(this);
    GLState& gl = GLState::get();
    gl.pushMatrix();
    gl.loadIdentity();
    ++m_beginDepth;
}

void RenderTexture::beginWithClear(const Color4F& color) {
    begin();
    clear(color);
}

void RenderTexture::end() {
    if (m_beginDepth == 0) {
        ENGINE_ASSERT(false, "RenderTexture::end() without begin");
        return;
    }
    --m_beginDepth;
    GLState::get().popMatrix();
    DrawRecorder::get().popTarget();
}

void RenderTexture::clear(const Color4F& c) {
    Color4B px(unit(c.r), unit(c.g), unit(c.b), unit(c.a));
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) m_buffer->setPixel(x, y, px);
}

Color4B RenderTexture::pixelAt(int x, int y) const {
    return m_buffer->pixelAt(x, y);
}

Image* RenderTexture::newImage() const {
    Image* out = Image::createWithPixels(m_width, m_height, nullptr);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) out->setPixel(x, m_height - 1 - y, m_buffer->pixelAt(x, y));
    return out;
}

void RenderTexture::visit() {
    if (!isVisible()) return;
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
    AffineTransform t = AffineTransform::fromMatrix(record.transform.data());
    if (t.b != 0.f || t.c != 0.f) return;  // rotated: recorded only
    if (dynamic_cast<LayerColor*>(node)) {
        const Rect2& box = record.worldBox;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                Vec2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (c.x >= box.getMinX() && c.x < box.getMaxX() && c.y >= box.getMinY() &&
                    c.y < box.getMaxY())
                    m_buffer->setPixel(x, y, record.color);
            }
        return;
    }
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return;
    Image* src = sprite->getTexture()->getImage();
    if (!src) return;
    const Size2 size = sprite->getContentSize();
    const Rect2 rect = sprite->getTextureRect();
    if (!(size.width > 0.f) || !(size.height > 0.f) || sprite->isTextureRectRotated()) return;
    const float scale = sprite->getTexture()->getContentScale();
    AffineTransform inv = t.inverted();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            Vec2 local = inv.apply(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            if (local.x < 0.f || local.y < 0.f || local.x >= size.width || local.y >= size.height) continue;
            float u = sprite->isFlipX() ? size.width - local.x : local.x;
            float v = sprite->isFlipY() ? local.y : size.height - local.y;  // texture rows run top first
            int tx = static_cast<int>(std::floor((rect.origin.x + u / size.width * rect.size.width) * scale));
            int ty =
                static_cast<int>(std::floor((rect.origin.y + v / size.height * rect.size.height) * scale));
            m_buffer->setPixel(x, y, src->pixelAt(tx, ty));
        }
}

}  // namespace engine
