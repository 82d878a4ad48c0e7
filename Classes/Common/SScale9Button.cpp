/*
 * Runs a touchable button made of a normal and an optional pressed scale-9 sprite, with a caption
 * created on first use. A touch that ccTouchBegan accepts goes to buttonDown; its end goes to
 * buttonUp and, if still inside the touch rect, to buttonClick, while a cancelled touch stops at
 * buttonUp. Flip, gray and size settings are kept in members, so that sprites swapped in by
 * setUpFrame or setDownFrame can take them over. Changes of size, position or anchor are also
 * reported to SListContent, which is why those setters compare the old value first.
 */
#include "Common/SScale9Button.h"

#include <cmath>
#include <vector>

#include "Common/SListContent.h"
#include "Common/SScrollView.h"
#include "Common/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

const engine::Color3B SScale9Button::kGrayLabelColor{160, 160, 160};

namespace {
// Runs the given init on a new button. A failed init drops the creator's reference and gives null;
// a successful one returns the button autoreleased, so whoever keeps it must retain it.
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
    // Works on a copy of the list, so a setOpacity that changes the children can't invalidate the
    // loop.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        // A child without the colour protocol is skipped itself, but the nodes below it are still
        // visited.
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
    // Default insets are a 1 by 1 rect starting at half the frame's width: a frame 40 wide gives
    // (20, 0, 1, 1).
    m_insets = engine::Rect2(frame->getRect().size.width / 2.f, 0.f, 1.f, 1.f);
    m_normal = createScale9Sprite(name, m_insets);
    if (m_normal == nullptr) return false;
    addChild(m_normal);
    m_buttonSize = frame->getOriginalSizeInPixels();
    // Calls the base version directly: the sprite already has its natural size, and the override
    // would resize it and notify SListContent.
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
    // A missing down frame fails the whole init, and the create function then returns null even
    // though the normal sprite was made.
    if (m_pressedSprite == nullptr) return false;
    m_pressedSprite->setVisible(false);
    addChild(m_pressedSprite);
    return true;
}

bool SScale9Button::initWithFrameAndDownFrame(const char* up, const char* down) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(up != nullptr ? up : "");
    // Without a frame the empty insets have no effect, as createScale9Sprite then finds no frame
    // either and the init fails.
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
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::createWithSpriteFrame(frame, insets);
    if (sprite == nullptr) return nullptr;
    // Mirroring is a scale of -1 on the sprite, so the button's own scale stays free for the press
    // effect.
    if (m_flipX) sprite->setScaleX(-1.f);
    if (m_flipY) sprite->setScaleY(-1.f);
    return sprite;
}

// ---- sprites and size ----------------------------------------------------------------

bool SScale9Button::setUpFrame(const char* name, const engine::Rect2& insets) {
    // The new sprite takes over the visibility of the old one, so a swap during a press doesn't
    // show the normal look over the pressed one.
    const bool visible = m_normal != nullptr ? m_normal->isVisible() : true;
    // The old sprite goes first. If the new frame can't be made, the button is left without a
    // normal sprite, which is why the other methods test m_normal for null.
    if (m_normal != nullptr) {
        removeChild(m_normal, true);
        m_normal = nullptr;
    }
    engine::Scale9Sprite* sprite = createScale9Sprite(name, insets);
    if (sprite == nullptr) return false;
    addChild(sprite);
    sprite->setVisible(visible);
    // A fresh sprite starts at its frame's size and has to be brought to the button's current
    // size.
    sprite->setContentSize(m_buttonSize);
    sprite->setScaleY(m_flipY ? -1.f : 1.f);
    sprite->setScaleX(m_flipX ? -1.f : 1.f);
    // Needed here because setGrayMode returns early when the mode is unchanged and so would not
    // reach the new sprite.
    if (m_grayMode) ZurEvadi::setScale9SpriteGrayMode(sprite, true);
    m_normal = sprite;
    return true;
}

bool SScale9Button::setDownFrame(const char* name, const engine::Rect2& insets) {
    // Without a previous pressed sprite the new one starts hidden, until buttonDown shows it.
    const bool visible = m_pressedSprite != nullptr ? m_pressedSprite->isVisible() : false;
    if (m_pressedSprite != nullptr) {
        removeChild(m_pressedSprite, true);
        m_pressedSprite = nullptr;
    }
    engine::Scale9Sprite* sprite = createScale9Sprite(name, insets);
    if (sprite == nullptr) return false;
    addChild(sprite);
    sprite->setVisible(visible);
    sprite->setContentSize(m_buttonSize);
    sprite->setScaleY(m_flipY ? -1.f : 1.f);
    sprite->setScaleX(m_flipX ? -1.f : 1.f);
    if (m_grayMode) ZurEvadi::setScale9SpriteGrayMode(sprite, true);
    m_pressedSprite = sprite;
    return true;
}

void SScale9Button::setContentSize(const engine::Size2& size) {
    // Compared before the base call, after which both sizes would be equal. The sprites are
    // resized even without a change, since they may have a different size from the node.
    const bool resized = !(size == getContentSize());
    m_buttonSize = size;
    engine::Node::setContentSize(size);
    if (resized) SListContent::rowChanged(this);
    if (m_normal != nullptr) m_normal->setContentSize(size);
    if (m_pressedSprite != nullptr) m_pressedSprite->setContentSize(size);
}

void SScale9Button::setFlipX(bool flip) {
    m_flipX = flip;
    // Only the sprites are mirrored, so the caption stays readable.
    if (m_normal != nullptr) m_normal->setScaleX(flip ? -1.f : 1.f);
    if (m_pressedSprite != nullptr) m_pressedSprite->setScaleX(flip ? -1.f : 1.f);
}

void SScale9Button::setFlipY(bool flip) {
    m_flipY = flip;
    if (m_normal != nullptr) m_normal->setScaleY(flip ? -1.f : 1.f);
    if (m_pressedSprite != nullptr) m_pressedSprite->setScaleY(flip ? -1.f : 1.f);
}

void SScale9Button::setColor(const engine::Color3B& color) {
    // The caption is left out; its colour is set through setLabelColor.
    if (m_normal != nullptr) m_normal->setColor(color);
    if (m_pressedSprite != nullptr) m_pressedSprite->setColor(color);
}

const engine::Color3B& SScale9Button::getColor() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // normal sprite.
    static const engine::Color3B kWhite{255, 255, 255};
    return m_normal != nullptr ? m_normal->getColor() : kWhite;
}

void SScale9Button::setOpacity(uint8_t opacity) {
    engine::LayerRGBA::setOpacity(opacity);
    // Reaches the caption and the hidden pressed sprite as well, so a later press shows the same
    // opacity.
    setOpacityBelow(this, opacity);
}

uint8_t SScale9Button::getOpacity() const {
    return m_normal != nullptr ? m_normal->getOpacity() : 0;
}

void SScale9Button::setOpacityModifyRGB(bool on) {
    if (m_normal != nullptr) m_normal->setOpacityModifyRGB(on);
    if (m_pressedSprite != nullptr) m_pressedSprite->setOpacityModifyRGB(on);
}

bool SScale9Button::isOpacityModifyRGB() const {
    return m_normal != nullptr && m_normal->isOpacityModifyRGB();
}

// ---- caption -------------------------------------------------------------------------

void SScale9Button::setLabel(const char* text) {
    // Null leaves the caption as it is, while an empty string replaces the text.
    if (text == nullptr) return;
    // The label exists only from the first call on. Font name, font size and position set earlier
    // are dropped, while the colour is remembered and applied here.
    if (m_label == nullptr) {
        m_label = engine::LabelTTF::create(text, "Droid Sans", kLabelFontSize);
        m_label->setColor(m_labelColor);
        addChild(m_label, kLabelZOrder);
    }
    m_label->setString(text);
}

std::string SScale9Button::getLabel() const {
    return m_label != nullptr ? m_label->getString() : std::string();
}

void SScale9Button::setLabelColor(const engine::Color3B& color) {
    m_labelColor = color;
    m_secondLabelColor = color;
    if (m_label != nullptr) m_label->setColor(color);
}

void SScale9Button::setLabelFontName(const char* name) {
    if (name == nullptr || m_label == nullptr) return;
    m_label->setFontName(name);
}

void SScale9Button::setLabelFontSize(int size) {
    if (m_label != nullptr) m_label->setFontSize(static_cast<float>(size));
}

void SScale9Button::setLabelPosition(const engine::Vec2& position) {
    if (m_label != nullptr) m_label->setPosition(position);
}

void SScale9Button::applyLabelLook(const engine::Color3B& color, float size) {
    // Changes the label but not m_labelColor, so leaving gray mode or calling Enabled(true) brings
    // the remembered colour back.
    if (m_label == nullptr) return;
    m_label->setColor(color);
    m_label->setFontSize(size);
}

// ---- state ---------------------------------------------------------------------------

void SScale9Button::setGrayMode(bool gray) {
    if (gray == m_grayMode) return;
    m_grayMode = gray;
    if (m_normal != nullptr) ZurEvadi::setScale9SpriteGrayMode(m_normal, gray);
    if (m_pressedSprite != nullptr) ZurEvadi::setScale9SpriteGrayMode(m_pressedSprite, gray);
    // m_labelColor is not overwritten by the gray, so it is still there to restore.
    if (m_label != nullptr) m_label->setColor(gray ? kGrayLabelColor : m_labelColor);
}

// Disabling leaves touch on: the button still claims touches inside it, and buttonClick answers
// with the disabled sound instead of the callback.
void SScale9Button::Enabled(bool on) {
    setGrayMode(!on);
    if (on && !isTouchEnabled()) setTouchEnabled(true);
    m_enabled = on;
    if (on) setLabelColor(m_labelColor);
}

void SScale9Button::setDownScale(float scale) {
    // The limits themselves are refused, and so is NaN, because the condition is written as a
    // negated range test.
    if (!(scale > 0.1f && scale < 10.f)) {
        engine::Log::print("SScale9Button::setDownScale() Error");
        return;
    }
    m_downScaleOn = true;
    m_downScale = scale;
}

// ---- touch ---------------------------------------------------------------------------

void SScale9Button::setPriority(int priority) {
    if (priority == m_priority) return;
    m_priority = priority;
    m_touchPriority = priority;
    // Off and on again: re-registers at the new priority while in the scene.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void SScale9Button::registerWithTouchDispatcher() {
    // With the flag off the dispatcher doesn't know the button, so touches reach it only if other
    // code calls the ccTouch methods.
    if (!m_registToTouch) return;
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    // Keeps a repeated call from adding the button twice.
    if (d.isRegistered(this)) return;
    d.addTargetedDelegate(this, m_priority, true);
}

bool SScale9Button::ccTouchBegan(engine::Touch* touch) {
    // m_enabled is not tested here, so that a disabled button still gets as far as its sound in
    // buttonClick.
    if (!isTouchEnabled() || !isVisible() || !isParentVisible()) return false;
    if (!touchInFrameRect(touch)) return false;
    // Asked last, once the touch is known to hit the button; false leaves the touch unclaimed.
    if (!SScrollView::enclosingTakesTouch(this, touch)) return false;
    buttonDown();
    return true;
}

void SScale9Button::ccTouchEnded(engine::Touch* touch) {
    // Must come before the hit test, because it restores the scale. A button 100 wide pressed at
    // scale 0.8 spans 40 to each side of its centre, but a release at 45 still clicks, as the test
    // sees the full 50. It also means the up callback runs before the tap callback.
    buttonUp();
    if (touchInFrameRect(touch)) buttonClick();
}

void SScale9Button::ccTouchCancelled(engine::Touch*) {
    buttonUp();
}

void SScale9Button::buttonDown() {
    // m_pressed stays false for a disabled button, so the matching buttonUp does nothing.
    if (!m_enabled) return;
    // With just one sprite nothing is swapped, or the button would vanish while pressed.
    if (m_normal != nullptr && m_pressedSprite != nullptr) {
        m_pressedSprite->setVisible(true);
        m_normal->setVisible(false);
    }
    // The press multiplies the current scale instead of replacing it: a button at 0.5 with a down
    // scale of 0.9 goes to 0.45 and returns to 0.5.
    m_scaleBeforePress = getScale();
    if (m_downScaleOn) setScale(m_downScale * m_scaleBeforePress);
    m_pressed = true;
    callBack(m_downTarget, m_downSelector, nullptr);
}

void SScale9Button::buttonUp() {
    // Without a press m_scaleBeforePress may be stale, so the scale must not be restored from it.
    if (!m_pressed) return;
    if (m_downScaleOn && std::fabs(m_downScale) > 0.0001f) setScale(m_scaleBeforePress);
    // Cleared before the callback, so a buttonUp called from inside it returns at once.
    m_pressed = false;
    if (!m_enabled) return;
    if (m_normal != nullptr && m_pressedSprite != nullptr) {
        m_normal->setVisible(true);
        m_pressedSprite->setVisible(false);
    }
    callBack(m_upTarget, m_upSelector, nullptr);
}

void SScale9Button::buttonClick() {
    if (!m_enabled) {
        AudioPlayer::getInstance()->play(kDisabledAudioEffect);
        return;
    }
    // The sound starts before the callback, which may remove the button.
    AudioPlayer::getInstance()->play(m_audioEffect);
    callBack(m_tapTarget, m_tapSelector, m_tapData);
}

void SScale9Button::callBack(const engine::WeakRef<engine::Object>& target, engine::CallNDFn selector,
                             void* data) {
    // The reference is weak: once the target is destroyed it yields null and the call is skipped.
    engine::Object* t = target.get();
    if (t == nullptr || selector == nullptr) return;
    // The callback may remove the button: keep both alive for the call.
    retain();
    t->retain();
    (t->*selector)(this, data);
    t->release();
    // May destroy the button, so no member can be used after it.
    release();
}

bool SScale9Button::touchInFrameRect(engine::Touch* touch) {
    if (touch == nullptr) return false;
    // Scaled to nothing on screen: no point maps into the rect (the engine
    // would map every point to the origin).
    for (const engine::Node* n = this; n != nullptr; n = n->getParent())
        if (n->getScaleX() == 0.f || n->getScaleY() == 0.f) return false;
    const engine::Rect2 rect = frameRectForTouch();
    // An empty rect (or one turned inside out) holds nothing, not even its origin.
    if (!(rect.size.width > 0.f) || !(rect.size.height > 0.f)) return false;
    // The touch is converted into the button's own space, so the rect is given in unscaled units
    // and the button's scale and position are already accounted for.
    return rect.containsPoint(convertTouchToNodeSpace(touch));
}

engine::Rect2 SScale9Button::frameRectForTouch() {
    engine::Rect2 rect;
    if (m_customTouchRectOn) {
        rect = m_customTouchRect;
    } else {
        // Sizes are cut to whole numbers and halved as integers: 101 by 51 gives a rect at (-50,
        // -25), still 101 by 51.
        const int w = static_cast<int>(getContentSize().width);
        const int h = static_cast<int>(getContentSize().height);
        rect = engine::Rect2(static_cast<float>(-(w / 2)), static_cast<float>(-(h / 2)), static_cast<float>(w),
                             static_cast<float>(h));
    }
    // A custom rect is enlarged by the same rule as the default one.
    scaleRectForTouch(rect);
    return rect;
}

void SScale9Button::scaleRectForTouch(engine::Rect2& rect) {
    if (!m_enlargeSmallTouchRect) return;
    engine::Size2 onScreen = ZurEvadi::getContentSizeScaled(this);
    // A mirroring ancestor gives negative extents; the size on screen is the same.
    onScreen.width = std::fabs(onScreen.width);
    onScreen.height = std::fabs(onScreen.height);
    // The width alone decides which size both factors are taken from. A rect of 80 by 30 shown at
    // half size is measured as 40 by 15.
    const engine::Size2 reference = onScreen.width < rect.size.width ? onScreen : rect.size;
    // Zero (or no) extent: factor 1, never a division by zero.
    const auto factor = [](float extent) {
        return extent > 0.f && extent < kMinTouchExtent ? kMinTouchExtent / extent : 1.f;
    };
    // Each axis grows separately about the centre: an extent of half kMinTouchExtent gets factor
    // 2, one at or above the minimum keeps factor 1, so the rect never shrinks.
    ZurEvadi::scaleRectRelativeToCenter(rect, factor(reference.width), factor(reference.height));
}

void SScale9Button::setCustomTouchSize(const engine::Size2& size) {
    m_customTouchRectOn = true;
    const engine::Size2 own = getContentSize();
    // A negative extent stands for the button's own: (-1, 60) on a 100 by 40 button gives the rect
    // (-50, -30, 100, 60). The size is read now and doesn't follow a later setContentSize.
    const float w = size.width < 0.f ? own.width : size.width;
    const float h = size.height < 0.f ? own.height : size.height;
    m_customTouchRect = engine::Rect2(-w / 2.f, -h / 2.f, w, h);
}

void SScale9Button::setCustomTouchRect(const engine::Rect2& rect) {
    // Stored as given, in the button's own space, where the default rect is centred on (0, 0).
    m_customTouchRect = rect;
    m_customTouchRectOn = true;
}

// ---- callbacks -----------------------------------------------------------------------

void SScale9Button::setTapFunc(engine::Object* target, engine::CallNDFn selector) {
    // m_tapData is left alone, so data from an earlier three-argument call is passed to the new
    // selector too.
    m_tapTarget.reset(target);
    m_tapSelector = selector;
}

void SScale9Button::setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data) {
    setTapFunc(target, selector);
    m_tapData = data;
}

void SScale9Button::setButtonDownCallback(engine::Object* target, engine::CallNDFn selector) {
    // Held weakly, so the button doesn't keep its target alive; the owner must do that. The
    // selector gets null as data.
    m_downTarget.reset(target);
    m_downSelector = selector;
}

void SScale9Button::setButtonUpCallback(engine::Object* target, engine::CallNDFn selector) {
    m_upTarget.reset(target);
    m_upSelector = selector;
}

void SScale9Button::setPosition(const engine::Vec2& position) {
    // Read before the base call, which overwrites the old position. Setting the same position
    // again sends no notice to SListContent.
    const bool moved = !(position == getPosition());
    engine::LayerRGBA::setPosition(position);
    if (moved) SListContent::rowChanged(this);
}

void SScale9Button::setAnchorPoint(const engine::Vec2& anchor) {
    const bool moved = !(anchor == getAnchorPoint());
    engine::LayerRGBA::setAnchorPoint(anchor);
    if (moved) SListContent::rowChanged(this);
}

void SScale9Button::ignoreAnchorPointForPosition(bool ignore) {
    // Switching this flag shifts where the button lies although its position value stays the same,
    // so it is reported like a move.
    const bool moved = ignore != isIgnoreAnchorPointForPosition();
    engine::LayerRGBA::ignoreAnchorPointForPosition(ignore);
    if (moved) SListContent::rowChanged(this);
}
