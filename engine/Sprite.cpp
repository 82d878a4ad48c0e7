/*
 * Builds sprites over a texture rectangle and turns them into draw records. The create forms run
 * an init form through made(); a name leads to a frame and a file to a texture, and both end in
 * the initWithTexture() that takes a rectangle. Texture and frame are retained while held and
 * released on replacement or destruction. setDisplayFrame() and setTextureRect() both clear the
 * frame name, so the name-based calls store it last. draw() reads the resulting state and changes
 * none of it.
 */
#include "engine/Sprite.h"

#include "engine/DrawRecorder.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

namespace engine {

namespace {
// Runs an init form on a new sprite: autoreleased on success, else null.
template <class Init>
Sprite* made(Init init) {
    Sprite* s = new Sprite();
    // A failed sprite is released at once, so callers get null and nothing waits in the
    // autorelease pool.
    if (!init(s)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Sprite* Sprite::create() {
    return made([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return made([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return made([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect2& rect) {
    return made([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return made([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return made([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() {
    m_anchor = Vec2(0.5f, 0.5f);
    visitDirectAs<Sprite>();
    settersDirectAs<Sprite>();
}

Sprite::~Sprite() {
    if (m_frame) m_frame->release();
    if (m_texture) m_texture->release();
}

bool Sprite::init() {
    // Calls the form that accepts a null texture; the one-argument form would refuse it.
    return initWithTexture(nullptr, Rect2());
}

bool Sprite::initWithTexture(Texture* texture, const Rect2& rect, bool rotated) {
    if (!Node::init()) return false;
    setTexture(texture);
    // Also drops the frame, its name and the offset, so none survive when a sprite is initialised
    // again.
    setTextureRect(rect, rotated, rect.size);
    m_flipX = m_flipY = false;
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) {
        Log::print("Sprite::initWithTexture() null texture");
        return false;
    }
    return initWithTexture(texture, Rect2(Vec2(), texture->getContentSize()));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureStore::get().addImage(file);
    if (!texture) {
        Log::print("Sprite::initWithFile() cannot load %s", file.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        Log::print("Sprite::initWithSpriteFrame() null frame");
        return false;
    }
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // Must come second: initWithTexture() drops the frame and sizes the sprite to the trimmed
    // rectangle. For a 30x20 rectangle cut from a 40x40 original, the content size goes from 30x20
    // to 40x40.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = FrameStore::get().frameByName(name);
    if (!frame) {
        Log::print("Sprite::initWithSpriteFrameName() no frame named %s", name.c_str());
        return false;
    }
    if (!initWithSpriteFrame(frame)) return false;
    m_frameName = name;
    return true;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        ENGINE_ASSERT(false, "Sprite::setDisplayFrame() null frame");
        return;
    }
    // Retained before the old one is released, as both may be the same frame.
    frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    m_frameName.clear();
    setTexture(frame->getTexture());
    m_offset = frame->getOffset();
    m_rect = frame->getRect();
    m_rectRotated = frame->isRotated();
    // The untrimmed size, so frames trimmed differently from originals of one size leave the
    // content size the same.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setDisplayFrameName(const std::string& name) {
    SpriteFrame* frame = FrameStore::get().frameByName(name);
    if (!frame) {
        Log::print("Sprite::setDisplayFrameName() no frame named %s", name.c_str());
        return;
    }
    setDisplayFrame(frame);
    m_frameName = name;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares what is shown, not the frame pointer: another frame with the same texture,
    // rectangle and rotation also matches, while offset and original size are ignored. A null
    // frame gives false.
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_rect &&
           frame->isRotated() == m_rectRotated;
}

void Sprite::setTexture(Texture* texture) {
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void Sprite::setTextureRect(const Rect2& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect2& rect, bool rotated, const Size2& untrimmedSize) {
    if (m_frame) {
        m_frame->release();
        m_frame = nullptr;
    }
    m_frameName.clear();
    m_rect = rect;
    m_rectRotated = rotated;
    m_offset = Vec2();
    setContentSize(untrimmedSize);
}

void Sprite::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    DrawRecord& r = rec.start(this, DrawRecorder::kinds().sprite);
    // Without a texture the record's key stays as start() left it.
    if (m_texture) r.texture = m_texture->sharedKey();
    r.name = m_frameName;
    r.textureRect = m_rect;
    r.rotated = m_rectRotated;
    r.flipX = m_flipX;
    r.flipY = m_flipY;
    // Comes last, once the fields are filled in.
    rec.finish(r);
}

void Sprite::setFlipX(bool flip) {
    m_flipX = flip;
}

void Sprite::setFlipY(bool flip) {
    m_flipY = flip;
}

}  // namespace engine
