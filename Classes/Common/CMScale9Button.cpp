/*
 * Draws a button from stretchable sprites and turns touches into a tap callback. Sprites and
 * caption sit in m_inner, so the press effect scales that node and leaves the button's own scale
 * and touch area alone. Setting the normal frame also builds the pressed sprite from it, and
 * Enabled() rebuilds that sprite for the current state. A touch that passes the tests in
 * ccTouchBegan() goes through buttonDown() and buttonUp(), and reaches buttonClick() if it ends
 * inside the touch rect. Changes of size, position or anchor are reported to SListContent.
 */
#include "Common/CMScale9Button.h"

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

const engine::Color3B CMScale9Button::kDefaultLabelColor{235, 254, 255};
const engine::Color3B CMScale9Button::kGrayLabelColor{160, 160, 160};

CMScale9Button* CMScale9Button::createWithFrameName(const char* name, const engine::Rect2& insets) {
    return engine::createAutoreleased<CMScale9Button>(
        [&](CMScale9Button* b) { return b->initWithFrameName(name, insets); });
}

CMScale9Button* CMScale9Button::createWithFrame(engine::SpriteFrame* frame, const engine::Rect2& insets) {
    return engine::createAutoreleased<CMScale9Button>(
        [&](CMScale9Button* b) { return b->initWithFrame(frame, insets); });
}

CMScale9Button::~CMScale9Button() {
    // Passing null gives up the reference held in the slot.
    hold(m_normalFrame, nullptr);
    hold(m_disabledFrame, nullptr);
}

void CMScale9Button::hold(engine::SpriteFrame*& slot, engine::SpriteFrame* frame) {
    // Retain comes before release because both may be the same frame, as when the current frame is
    // set again; releasing first could destroy it.
    if (frame != nullptr) frame->retain();
    if (slot != nullptr) slot->release();
    slot = frame;
}

bool CMScale9Button::init() {
    if (!engine::LayerRGBA::init()) return false;
    // The layer's own init takes the window size; the button starts empty.
    engine::Node::setContentSize(engine::Size2());
    m_inner = engine::Node::create();
    // A centred anchor makes the press effect shrink the button towards its middle.
    m_inner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_inner->ignoreAnchorPointForPosition(false);
    addChild(m_inner);
    ignoreAnchorPointForPosition(false);
    // Mode and priority are set before touch is enabled, because enabling may register the button
    // with them.
    m_touchMode = TouchMode::OneByOne;
    m_touchPriority = m_priority;
    setTouchEnabled(true);
    return true;
}

bool CMScale9Button::initWithFrameName(const char* name, const engine::Rect2& insets) {
    if (!init()) return false;
    // The result is not checked: a frame that can't be built still gives a working button, just
    // without sprites.
    setNormalFrame(name, insets);
    setScale(1.f);
    return true;
}

bool CMScale9Button::initWithFrame(engine::SpriteFrame* frame, const engine::Rect2& insets) {
    if (!init()) return false;
    setNormalFrame(frame, insets);
    setScale(1.f);
    return true;
}

// ---- sprites and size ------------------------------------------------------------------

engine::Scale9Sprite* CMScale9Button::createScale9Sprite(engine::SpriteFrame* frame,
                                                         const engine::Rect2& insets) {
    // Null is a normal outcome here; the setters then return false and leave that sprite unset.
    if (frame == nullptr) return nullptr;
    if (frame->getTexture() == nullptr) {
        engine::Log::print("CMScale9Button::createScale9Sprite() frame without a texture");
        return nullptr;
    }
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::createWithSpriteFrame(frame, insets);
    if (sprite == nullptr) return nullptr;
    if (m_flipX) sprite->setScaleX(-1.f);
    if (m_flipY) sprite->setScaleY(-1.f);
    return sprite;
}

void CMScale9Button::placeSprite(engine::Scale9Sprite* sprite) const {
    sprite->setPreferredSize(m_buttonSize);
    sprite->setScaleY(m_flipY ? -1.f : 1.f);
    sprite->setScaleX(m_flipX ? -1.f : 1.f);
    // Mirroring is a negative scale around the anchor. From the centre the sprite turns in place;
    // from a corner it would flip out of the button.
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(m_buttonSize.width * 0.5f, m_buttonSize.height * 0.5f));
}

bool CMScale9Button::setNormalFrame(const char* name, const engine::Rect2& insets) {
    return setNormalFrame(ZurEvadi::createIconSprite(name != nullptr ? name : ""), insets);
}

bool CMScale9Button::setNormalFrame(engine::SpriteFrame* frame, const engine::Rect2& insets) {
    if (m_normal != nullptr) {
        m_inner->removeChild(m_normal, true);
        m_normal = nullptr;
    }
    // The frame and insets are kept because Enabled() rebuilds the pressed sprite from them.
    hold(m_normalFrame, frame);
    m_normalInsets = insets;
    engine::Scale9Sprite* sprite = createScale9Sprite(frame, insets);
    if (sprite == nullptr) return false;
    m_inner->addChild(sprite, 0);
    placeSprite(sprite);
    // A new sprite starts without the gray look, so the current mode is applied again.
    ZurEvadi::setScale9SpriteGrayMode(sprite, m_grayMode);
    m_normal = sprite;
    // The pressed sprite uses the same frame and lies one layer above the normal one, hidden until
    // a press.
    setDownFrame(frame, insets);
    return true;
}

bool CMScale9Button::setDownFrame(engine::SpriteFrame* frame, const engine::Rect2& insets) {
    if (m_pressedSprite != nullptr) {
        m_inner->removeChild(m_pressedSprite, true);
        m_pressedSprite = nullptr;
    }
    engine::Scale9Sprite* sprite = createScale9Sprite(frame, insets);
    if (sprite == nullptr) return false;
    m_inner->addChild(sprite, 1);
    placeSprite(sprite);
    // A rebuild during a press keeps the press look.
    sprite->setVisible(m_pressed);
    // Both sprites can come from the same frame, so the shader is what sets the press look apart.
    ZurEvadi::setScale9SpriteNodeShader(sprite, kPressedShader);
    m_pressedSprite = sprite;
    return true;
}

bool CMScale9Button::setDisableFrame(const char* name, const engine::Rect2& insets) {
    if (m_disabledSprite != nullptr) {
        m_inner->removeChild(m_disabledSprite, true);
        m_disabledSprite = nullptr;
    }
    if (name == nullptr) {
        // Without a disabled sprite, Enabled() goes back to graying the normal one.
        hold(m_disabledFrame, nullptr);
        return false;
    }
    hold(m_disabledFrame, ZurEvadi::createIconSprite(name));
    m_disabledInsets = insets;
    engine::Scale9Sprite* sprite = createScale9Sprite(m_disabledFrame, insets);
    if (sprite == nullptr) return false;
    m_inner->addChild(sprite, 0);
    // Visible at once if the button is already disabled.
    sprite->setVisible(!m_enabled);
    placeSprite(sprite);
    m_disabledSprite = sprite;
    return true;
}

void CMScale9Button::setContentSize(const engine::Size2& size) {
    // Compared before the new size is stored; only a real change is reported to the list.
    const bool resized = !(size == getContentSize());
    m_buttonSize = size;
    engine::Node::setContentSize(size);
    if (resized) SListContent::rowChanged(this);
    // The base init can set a size before m_inner has been created.
    if (m_inner == nullptr) return;
    m_inner->setContentSize(size);
    m_inner->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    for (engine::Scale9Sprite* sprite : {m_normal, m_pressedSprite, m_disabledSprite}) {
        if (sprite == nullptr) continue;
        sprite->setPreferredSize(size);
        sprite->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    if (m_label != nullptr) m_label->setDimensions(size);
}

// ---- caption ---------------------------------------------------------------------------

void CMScale9Button::setLabel(const char* text) {
    if (text == nullptr) return;
    // An existing caption only gets new text and keeps its font, colour and position.
    if (m_label != nullptr) {
        m_label->setString(text);
        return;
    }
    // The text box is as large as the button and centres its text, so placing it at (0, 0) by its
    // lower-left corner is enough.
    m_label = engine::LabelTTF::create(text, "Droid Sans", kLabelFontSize, m_buttonSize,
                                       engine::LabelTTF::kAlignCenter, engine::LabelTTF::kAlignMiddle);
    m_inner->addChild(m_label, 2);
    m_label->setColor(m_enabled ? m_labelColor : kGrayLabelColor);
    m_label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_label->setPosition(engine::Vec2(0.f, 0.f));
}

std::string CMScale9Button::getLabel() const {
    return m_label != nullptr ? m_label->getString() : std::string();
}

void CMScale9Button::setLabelColor(const engine::Color3B& color) {
    // Remembered even without a caption, so a later setLabel() can use it.
    m_labelColor = color;
    if (m_label != nullptr) m_label->setColor(color);
}

void CMScale9Button::setLabelFontName(const char* name) {
    // Font name, size and position are not remembered: a call before setLabel() has no effect.
    if (name != nullptr && m_label != nullptr) m_label->setFontName(name);
}

void CMScale9Button::setLabelFontSize(int size) {
    if (m_label != nullptr) m_label->setFontSize(static_cast<float>(size));
}

void CMScale9Button::setLabelPosition(const engine::Vec2& position) {
    if (m_label != nullptr) m_label->setPosition(position);
}

// ---- state and look --------------------------------------------------------------------

void CMScale9Button::Enabled(bool enabled) {
    // Two ways to look disabled: with a disabled sprite the sprites are swapped, without one the
    // normal look turns gray. The choice also matters for taps, because only a button without a
    // disabled sprite refuses clicks while disabled.
    if (m_disabledSprite != nullptr) {
        m_disabledSprite->setVisible(!enabled);
        if (m_normal != nullptr) m_normal->setVisible(enabled);
        // The pressed sprite follows the state, so pressing a disabled button shows the disabled
        // frame.
        if (enabled)
            setDownFrame(m_normalFrame, m_normalInsets);
        else
            setDownFrame(m_disabledFrame, m_disabledInsets);
    } else {
        setGrayMode(!enabled);
        if (enabled && !isTouchEnabled()) setTouchEnabled(true);
    }
    m_enabled = enabled;
    // Puts the normal caption colour back after gray, also where setGrayMode() was not involved.
    if (enabled) setLabelColor(m_labelColor);
}

void CMScale9Button::setGrayMode(bool gray) {
    if (gray == m_grayMode) return;
    m_grayMode = gray;
    if (m_normal != nullptr) ZurEvadi::setScale9SpriteGrayMode(m_normal, gray);
    if (m_pressedSprite != nullptr) ZurEvadi::setScale9SpriteGrayMode(m_pressedSprite, gray);
    if (m_label != nullptr) m_label->setColor(gray ? kGrayLabelColor : m_labelColor);
}

void CMScale9Button::setFlipX(bool flip) {
    // Stored as well as applied, so sprites built later are mirrored too.
    m_flipX = flip;
    for (engine::Scale9Sprite* sprite : {m_normal, m_pressedSprite, m_disabledSprite})
        if (sprite != nullptr) sprite->setScaleX(flip ? -1.f : 1.f);
}

void CMScale9Button::setFlipY(bool flip) {
    m_flipY = flip;
    for (engine::Scale9Sprite* sprite : {m_normal, m_pressedSprite, m_disabledSprite})
        if (sprite != nullptr) sprite->setScaleY(flip ? -1.f : 1.f);
}

void CMScale9Button::setScale(float scale) {
    engine::LayerRGBA::setScale(scale);
    // Each call sets the press scale back to 0.95, so a different one must be set after
    // setScale().
    setDownScale(0.95f);
}

void CMScale9Button::setColor(const engine::Color3B& color) {
    // The disabled sprite keeps its own colour.
    if (m_normal != nullptr) m_normal->setColor(color);
    if (m_pressedSprite != nullptr) m_pressedSprite->setColor(color);
}

const engine::Color3B& CMScale9Button::getColor() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // normal sprite.
    static const engine::Color3B kWhite{255, 255, 255};
    return m_normal != nullptr ? m_normal->getColor() : kWhite;
}

void CMScale9Button::setOpacity(uint8_t opacity) {
    if (m_normal != nullptr) m_normal->setOpacity(opacity);
    if (m_pressedSprite != nullptr) m_pressedSprite->setOpacity(opacity);
}

uint8_t CMScale9Button::getOpacity() const {
    return m_normal != nullptr ? m_normal->getOpacity() : 0;
}

void CMScale9Button::setOpacityModifyRGB(bool on) {
    if (m_normal != nullptr) m_normal->setOpacityModifyRGB(on);
    if (m_pressedSprite != nullptr) m_pressedSprite->setOpacityModifyRGB(on);
}

bool CMScale9Button::isOpacityModifyRGB() const {
    return m_normal != nullptr && m_normal->isOpacityModifyRGB();
}

// ---- touch -----------------------------------------------------------------------------

void CMScale9Button::setPriority(int priority) {
    if (priority == m_priority) return;
    m_priority = priority;
    // Both copies of the priority are updated before the button registers again.
    m_touchPriority = priority;
    // Off and on again: re-registers at the new priority while in the scene.
    setTouchEnabled(false);
    // Touch is on after a priority change, even if it was off before.
    setTouchEnabled(true);
}

void CMScale9Button::registerWithTouchDispatcher() {
    // A list that passes touches on itself turns this off, so the button does not get them twice.
    if (!m_registToTouch) return;
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    if (d.isRegistered(this)) return;
    d.addTargetedDelegate(this, m_priority, true);
}

bool CMScale9Button::ccTouchBegan(engine::Touch* touch) {
    // Cheap state tests come first, then the button's own rect, then the scroll views around it,
    // which must accept the point too.
    if (!isTouchEnabled() || !isVisible() || !isParentVisible()) return false;
    if (!touchInFrameRect(touch)) return false;
    if (!SScrollView::enclosingTakesTouch(this, touch)) return false;
    buttonDown();
    // Claimed even when the button is disabled, so the touch-up still arrives and can play the
    // disabled sound.
    return true;
}

void CMScale9Button::ccTouchEnded(engine::Touch* touch) {
    // Released before the click, so the callback finds the button at rest. A finger that slides
    // off and lifts outside gives no click.
    buttonUp();
    if (touchInFrameRect(touch)) buttonClick();
}

void CMScale9Button::ccTouchCancelled(engine::Touch*) {
    buttonUp();
}

void CMScale9Button::buttonDown() {
    if (m_disabledSprite == nullptr && !m_enabled) return;
    if (m_pressedSprite != nullptr) m_pressedSprite->setVisible(true);
    // The scale is saved so the release restores it exactly: from 1 with a press scale of 0.95 it
    // goes to 0.95 and back to 1.
    if (m_inner != nullptr) m_scaleBeforePress = m_inner->getScale();
    if (m_scaleOnPress && m_inner != nullptr) m_inner->setScale(m_pressedScale * m_scaleBeforePress);
    m_pressed = true;
}

void CMScale9Button::buttonUp() {
    // A call without a press does nothing; otherwise it would write back an old saved scale.
    if (!m_pressed) return;
    if (m_scaleOnPress && std::fabs(m_pressedScale) > 0.0001f && m_inner != nullptr)
        m_inner->setScale(m_scaleBeforePress);
    m_pressed = false;
    if (m_pressedSprite != nullptr) m_pressedSprite->setVisible(false);
}

void CMScale9Button::buttonClick() {
    if (m_disabledSprite == nullptr && !m_enabled) {
        AudioPlayer::getInstance()->play(kDisabledAudioEffect);
        return;
    }
    AudioPlayer::getInstance()->play(m_audioEffect);
    engine::Object* target = m_tapTarget.get();
    if (target == nullptr || m_tapSelector == nullptr) return;
    // Copied first, since the callback may call setTapFunc() and replace it.
    const engine::CallNDFn selector = m_tapSelector;
    // The callback may remove the button: keep both alive for the call.
    retain();
    target->retain();
    (target->*selector)(this, m_tapData);
    target->release();
    release();
}

bool CMScale9Button::touchInFrameRect(engine::Touch* touch) {
    if (touch == nullptr) return false;
    // Scaled to nothing on screen: the engine would map every point to the origin.
    for (const engine::Node* n = this; n != nullptr; n = n->getParent())
        if (n->getScaleX() == 0.f || n->getScaleY() == 0.f) return false;
    return frameRectForTouch().containsPoint(convertTouchToNodeSpace(touch));
}

engine::Rect2 CMScale9Button::frameRectForTouch() {
    engine::Rect2 rect;
    if (m_customTouchRectOn) {
        rect = m_customTouchRect;
    } else {
        const engine::Size2& size = getContentSize();
        // Sizes are cut to whole points: 99.6 gives a touch width of 99.
        rect = engine::Rect2(0.f, 0.f, static_cast<float>(static_cast<int>(size.width)),
                             static_cast<float>(static_cast<int>(size.height)));
    }
    scaleRectForTouch(rect);
    return rect;
}

void CMScale9Button::scaleRectForTouch(engine::Rect2& rect) {
    if (!m_enlargeTouchRect) return;
    engine::Size2 onScreen = ZurEvadi::getContentSizeScaled(this);
    // A mirroring ancestor gives negative extents; the size on screen is the same.
    onScreen.width = std::fabs(onScreen.width);
    onScreen.height = std::fabs(onScreen.height);
    // The width alone decides, and both extents come from the same source. A button 100 wide shown
    // at half scale is measured as 50, so shrinking it on screen does not shrink its touch area
    // below the minimum.
    const engine::Size2 reference = onScreen.width < rect.size.width ? onScreen : rect.size;
    // Zero (or no) extent: factor 1, never a division by zero.
    const auto factor = [](float extent) {
        return extent > 0.f && extent < kMinTouchExtent ? kMinTouchExtent / extent : 1.f;
    };
    // Each axis grows on its own around the centre: an extent of half kMinTouchExtent gets factor
    // 2, one at or above it stays.
    ZurEvadi::scaleRectRelativeToCenter(rect, factor(reference.width), factor(reference.height));
}

void CMScale9Button::setCustomTouchSize(const engine::Size2& size) {
    m_customTouchRectOn = true;
    // Uses the content size of this moment; a later resize does not update the touch rect.
    const engine::Size2& own = getContentSize();
    engine::Rect2 rect(0.f, 0.f, size.width, size.height);
    // A negative extent means the button's own extent on that axis. Otherwise the rect is centred:
    // a size of 140 on a button 100 wide starts at -20 and ends at 120.
    if (size.width < 0.f) {
        rect.size.width = own.width;
    } else {
        rect.origin.x = (own.width - size.width) / 2.f;
    }
    if (size.height < 0.f) {
        rect.size.height = own.height;
    } else {
        rect.origin.y = (own.height - size.height) / 2.f;
    }
    m_customTouchRect = rect;
}

void CMScale9Button::setCustomTouchRect(const engine::Rect2& rect) {
    m_customTouchRectOn = true;
    // Taken as it is, in the button's own coordinates, and still subject to the minimum size.
    m_customTouchRect = rect;
}

// ---- callback --------------------------------------------------------------------------

void CMScale9Button::setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data) {
    m_tapTarget.reset(target);
    m_tapSelector = selector;
    // Handed back unchanged on each click, so it must stay valid as long as the button can be
    // tapped.
    m_tapData = data;
}

void CMScale9Button::setPosition(const engine::Vec2& position) {
    // Compared before the base call overwrites the old value, so setting the same position again
    // causes no list update.
    const bool moved = !(position == getPosition());
    engine::LayerRGBA::setPosition(position);
    if (moved) SListContent::rowChanged(this);
}

void CMScale9Button::setAnchorPoint(const engine::Vec2& anchor) {
    const bool moved = !(anchor == getAnchorPoint());
    engine::LayerRGBA::setAnchorPoint(anchor);
    if (moved) SListContent::rowChanged(this);
}

void CMScale9Button::ignoreAnchorPointForPosition(bool ignore) {
    // Switching this flag shifts where the button is drawn, so it is reported like a move.
    const bool moved = ignore != isIgnoreAnchorPointForPosition();
    engine::LayerRGBA::ignoreAnchorPointForPosition(ignore);
    if (moved) SListContent::rowChanged(this);
}
