#include "Common/Controls/SScale9Button.h"

#include <cmath>
#include <vector>

#include "Common/Controls/SListContent.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
template <class Init>
SScale9Button* made(Init init) {
    SScale9Button* b = new SScale9Button();
    if (!init(b)) {
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}

// Every descendant with the colour protocol, depth first.
void setOpacityBelow(engine::Node* node, uint8_t opacity) {
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (auto* coloured = dynamic_cast<engine::ColorOpacity*>(child)) coloured->setOpacity(opacity);
        setOpacityBelow(child, opacity);
    }
}
}  // namespace

SScale9Button* SScale9Button::create() {
    return made([](SScale9Button* b) { return b->init(); });
}

SScale9Button* SScale9Button::createWithFrame(const char* name) {
    return made([&](SScale9Button* b) { return b->initWithFrame(name); });
}

SScale9Button* SScale9Button::createWithFrame(const char* name, const engine::Rect2& insets) {
    return made([&](SScale9Button* b) { return b->initWithFrame(name, insets); });
}

SScale9Button* SScale9Button::createWithFrameAndDownFrame(const char* up, const char* down) {
    return made([&](SScale9Button* b) { return b->initWithFrameAndDownFrame(up, down); });
}

SScale9Button* SScale9Button::createWithFrameAndDownFrame(const char* up, const char* down,
                                                          const engine::Rect2& insets) {
    return made([&](SScale9Button* b) { return b->initWithFrameAndDownFrame(up, down, insets); });
}

SScale9Button::SScale9Button() : Scale9ButtonBase(engine::Color3B{255, 255, 255}) {}

SScale9Button::~SScale9Button() = default;

bool SScale9Button::init() {
    if (!engine::LayerRGBA::init()) return false;
    m_touchMode = TouchMode::OneByOne;
    setTouchEnabled(true);
    m_priority = kDefaultPriority;
    return true;
}

bool SScale9Button::initWithFrame(const char* name) {
    if (!init()) return false;
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name != nullptr ? name : "");
    if (frame == nullptr) return false;
    m_insets = engine::Rect2(frame->getRect().size.width / 2.f, 0.f, 1.f, 1.f);
    m_normal = createScale9Sprite(name, m_insets);
    if (m_normal == nullptr) return false;
    addChild(m_normal);
    m_buttonSize = frame->getOriginalSizeInPixels();
    engine::Node::setContentSize(m_buttonSize);
    return true;
}

bool SScale9Button::initWithFrame(const char* name, const engine::Rect2& insets) {
    if (!init()) return false;
    m_insets = insets;
    m_normal = createScale9Sprite(name, insets);
    if (m_normal == nullptr) return false;
    addChild(m_normal);
    m_buttonSize = m_normal->getOriginalSize();
    engine::Node::setContentSize(m_buttonSize);
    return true;
}

bool SScale9Button::initWithFrameAndDownFrame(const char* up, const char* down, const engine::Rect2& insets) {
    if (!initWithFrame(up, insets)) return false;
    m_pressedSprite = createScale9Sprite(down, insets);
    if (m_pressedSprite == nullptr) return false;
    m_pressedSprite->setVisible(false);
    addChild(m_pressedSprite);
    return true;
}

bool SScale9Button::initWithFrameAndDownFrame(const char* up, const char* down) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(up != nullptr ? up : "");
    const engine::Rect2 insets = frame != nullptr ? frame->getRect() : engine::Rect2();
    return initWithFrameAndDownFrame(up, down, insets);
}

engine::Scale9Sprite* SScale9Button::createScale9Sprite(const char* name, const engine::Rect2& insets) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name != nullptr ? name : "");
    if (frame == nullptr) {
        engine::Log::print("SScale9Button::createScale9Sprite() no frame for %s", name != nullptr ? name : "(null)");
        return nullptr;
    }
    // The engine asserts on a frame without a texture and gives null.
    return flipped(engine::Scale9Sprite::createWithSpriteFrame(frame, insets));
}

// ---- sprites and size ----------------------------------------------------------------

bool SScale9Button::replaceFrame(engine::Scale9Sprite*& slot, bool shownWithout, const char* name,
                                 const engine::Rect2& insets) {
    const bool visible = slot != nullptr ? slot->isVisible() : shownWithout;
    if (slot != nullptr) {
        removeChild(slot, true);
        slot = nullptr;
    }
    engine::Scale9Sprite* sprite = createScale9Sprite(name, insets);
    if (sprite == nullptr) return false;
    addChild(sprite);
    sprite->setVisible(visible);
    sprite->setContentSize(m_buttonSize);
    sprite->setScaleY(m_flipY ? -1.f : 1.f);
    sprite->setScaleX(m_flipX ? -1.f : 1.f);
    if (m_grayMode) ZurEvadi::setScale9SpriteGrayMode(sprite, true);
    slot = sprite;
    return true;
}

bool SScale9Button::setUpFrame(const char* name, const engine::Rect2& insets) {
    return replaceFrame(m_normal, true, name, insets);
}

bool SScale9Button::setDownFrame(const char* name, const engine::Rect2& insets) {
    return replaceFrame(m_pressedSprite, false, name, insets);
}

void SScale9Button::setContentSize(const engine::Size2& size) {
    const bool resized = !(size == getContentSize());
    m_buttonSize = size;
    engine::Node::setContentSize(size);
    if (resized) SListContent::rowChanged(this);
    if (m_normal != nullptr) m_normal->setContentSize(size);
    if (m_pressedSprite != nullptr) m_pressedSprite->setContentSize(size);
}

void SScale9Button::setFlipX(bool flip) {
    m_flipX = flip;
    if (m_normal != nullptr) m_normal->setScaleX(flip ? -1.f : 1.f);
    if (m_pressedSprite != nullptr) m_pressedSprite->setScaleX(flip ? -1.f : 1.f);
}

void SScale9Button::setFlipY(bool flip) {
    m_flipY = flip;
    if (m_normal != nullptr) m_normal->setScaleY(flip ? -1.f : 1.f);
    if (m_pressedSprite != nullptr) m_pressedSprite->setScaleY(flip ? -1.f : 1.f);
}

void SScale9Button::setOpacity(uint8_t opacity) {
    engine::LayerRGBA::setOpacity(opacity);
    setOpacityBelow(this, opacity);
}

// ---- caption -------------------------------------------------------------------------

void SScale9Button::setLabel(const char* text) {
    if (text == nullptr) return;
    if (m_label == nullptr) {
        m_label = engine::LabelTTF::create(text, "Droid Sans", kLabelFontSize);
        m_label->setColor(m_labelColor);
        addChild(m_label, kLabelZOrder);
    }
    m_label->setString(text);
}

void SScale9Button::setLabelColor(const engine::Color3B& color) {
    m_labelColor = color;
    m_secondLabelColor = color;
    if (m_label != nullptr) m_label->setColor(color);
}

void SScale9Button::applyLabelLook(const engine::Color3B& color, float size) {
    if (m_label == nullptr) return;
    m_label->setColor(color);
    m_label->setFontSize(size);
}

// ---- state ---------------------------------------------------------------------------

void SScale9Button::Enabled(bool on) {
    setGrayMode(!on);
    if (on && !isTouchEnabled()) setTouchEnabled(true);
    m_enabled = on;
    if (on) setLabelColor(m_labelColor);
}

void SScale9Button::setDownScale(float scale) {
    if (!(scale > 0.1f && scale < 10.f)) {
        engine::Log::print("SScale9Button::setDownScale() Error");
        return;
    }
    m_downScaleOn = true;
    m_downScale = scale;
}

// ---- touch ---------------------------------------------------------------------------

void SScale9Button::buttonDown() {
    if (!takesPress()) return;
    if (m_normal != nullptr && m_pressedSprite != nullptr) {
        m_pressedSprite->setVisible(true);
        m_normal->setVisible(false);
    }
    m_scaleBeforePress = getScale();
    if (m_downScaleOn) setScale(m_downScale * m_scaleBeforePress);
    m_pressed = true;
    callBack(m_downTarget, m_downSelector, nullptr);
}

void SScale9Button::buttonUp() {
    if (!m_pressed) return;
    if (m_downScaleOn && std::fabs(m_downScale) > 0.0001f) setScale(m_scaleBeforePress);
    m_pressed = false;
    if (!m_enabled) return;
    if (m_normal != nullptr && m_pressedSprite != nullptr) {
        m_normal->setVisible(true);
        m_pressedSprite->setVisible(false);
    }
    callBack(m_upTarget, m_upSelector, nullptr);
}

bool SScale9Button::touchInFrameRect(engine::Touch* touch) {
    const engine::Rect2 rect = frameRectForTouch();
    // An empty rect (or one turned inside out) holds nothing, not even its origin.
    if (!(rect.size.width > 0.f) || !(rect.size.height > 0.f)) return false;
    return Scale9ButtonBase::touchInFrameRect(touch);
}

engine::Rect2 SScale9Button::defaultTouchRect() const {
    const int w = static_cast<int>(getContentSize().width);
    const int h = static_cast<int>(getContentSize().height);
    return engine::Rect2(static_cast<float>(-(w / 2)), static_cast<float>(-(h / 2)), static_cast<float>(w),
                         static_cast<float>(h));
}

void SScale9Button::setCustomTouchSize(const engine::Size2& size) {
    m_customTouchRectOn = true;
    const engine::Size2 own = getContentSize();
    const float w = size.width < 0.f ? own.width : size.width;
    const float h = size.height < 0.f ? own.height : size.height;
    m_customTouchRect = engine::Rect2(-w / 2.f, -h / 2.f, w, h);
}

// ---- callbacks -----------------------------------------------------------------------

void SScale9Button::setTapFunc(engine::Object* target, engine::CallNDFn selector) {
    m_tapTarget.reset(target);
    m_tapSelector = selector;
}

void SScale9Button::setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data) {
    setTapFunc(target, selector);
    m_tapData = data;
}

void SScale9Button::setButtonDownCallback(engine::Object* target, engine::CallNDFn selector) {
    m_downTarget.reset(target);
    m_downSelector = selector;
}

void SScale9Button::setButtonUpCallback(engine::Object* target, engine::CallNDFn selector) {
    m_upTarget.reset(target);
    m_upSelector = selector;
}



