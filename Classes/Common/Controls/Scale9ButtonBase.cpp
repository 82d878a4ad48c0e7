/*
 * Carries the state and touch handling of a scale-9 button, leaving press look, default touch rect
 * and the inert test to subclasses. A touch that passes the tests in ccTouchBegan goes to
 * buttonDown; its end goes to buttonUp and, if still inside the rect, to buttonClick, which plays
 * a sound and calls the owner through callBack. The begin and end tests both use
 * frameRectForTouch, so they share the widened area. Sprites and caption may be null throughout.
 * Changes of position or anchor are reported to the list holding the button.
 */
#include "Common/Controls/Scale9ButtonBase.h"

#include <cmath>

#include "Common/Controls/SListContent.h"
#include "Common/Controls/SScrollView.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

const engine::Color3B Scale9ButtonBase::kGrayLabelColor{160, 160, 160};

// ---- look ------------------------------------------------------------------------------

void Scale9ButtonBase::setColor(const engine::Color3B& color) {
    if (m_normal != nullptr) m_normal->setColor(color);
    if (m_pressedSprite != nullptr) m_pressedSprite->setColor(color);
}

const engine::Color3B& Scale9ButtonBase::getColor() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // normal sprite.
    static const engine::Color3B kWhite{255, 255, 255};
    return m_normal != nullptr ? m_normal->getColor() : kWhite;
}

uint8_t Scale9ButtonBase::getOpacity() const {
    return m_normal != nullptr ? m_normal->getOpacity() : 0;
}

void Scale9ButtonBase::setOpacityModifyRGB(bool on) {
    if (m_normal != nullptr) m_normal->setOpacityModifyRGB(on);
    if (m_pressedSprite != nullptr) m_pressedSprite->setOpacityModifyRGB(on);
}

bool Scale9ButtonBase::isOpacityModifyRGB() const {
    return m_normal != nullptr && m_normal->isOpacityModifyRGB();
}

void Scale9ButtonBase::setGrayMode(bool gray) {
    // A repeated call does nothing, so a sprite or caption installed while grey is not greyed by
    // passing true again.
    if (gray == m_grayMode) return;
    m_grayMode = gray;
    if (m_normal != nullptr) ZurEvadi::setScale9SpriteGrayMode(m_normal, gray);
    if (m_pressedSprite != nullptr) ZurEvadi::setScale9SpriteGrayMode(m_pressedSprite, gray);
    // Leaving grey mode restores the stored caption colour, not a fixed white.
    if (m_label != nullptr) m_label->setColor(gray ? kGrayLabelColor : m_labelColor);
}

engine::Scale9Sprite* Scale9ButtonBase::flipped(engine::Scale9Sprite* sprite) const {
    if (sprite == nullptr) return nullptr;
    // Sets the scale outright, replacing the sprite's earlier value on that axis. An axis whose
    // flip is off is left alone, so this does not undo a mirroring.
    if (m_flipX) sprite->setScaleX(-1.f);
    if (m_flipY) sprite->setScaleY(-1.f);
    return sprite;
}

// ---- caption ---------------------------------------------------------------------------

std::string Scale9ButtonBase::getLabel() const {
    return m_label != nullptr ? m_label->getString() : std::string();
}

void Scale9ButtonBase::setLabelFontName(const char* name) {
    if (name != nullptr && m_label != nullptr) m_label->setFontName(name);
}

void Scale9ButtonBase::setLabelFontSize(int size) {
    if (m_label != nullptr) m_label->setFontSize(static_cast<float>(size));
}

void Scale9ButtonBase::setLabelPosition(const engine::Vec2& position) {
    if (m_label != nullptr) m_label->setPosition(position);
}

// ---- touch -----------------------------------------------------------------------------

void Scale9ButtonBase::setPriority(int priority) {
    if (priority == m_priority) return;
    // Both values must be in place before touch is switched back on, because
    // registerWithTouchDispatcher reads m_priority.
    m_priority = priority;
    m_touchPriority = priority;
    // Off and on again: re-registers at the new priority while in the scene.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void Scale9ButtonBase::registerWithTouchDispatcher() {
    if (!m_registToTouch) return;
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    // Keeps a button that is already registered from being added a second time.
    if (d.isRegistered(this)) return;
    d.addTargetedDelegate(this, m_priority, true);
}

bool Scale9ButtonBase::ccTouchBegan(engine::Touch* touch) {
    // All refusals come before buttonDown, so a refused touch leaves no pressed look behind.
    if (!isTouchEnabled() || !isVisible() || !isParentVisible()) return false;
    if (!touchInFrameRect(touch)) return false;
    if (!SScrollView::enclosingTakesTouch(this, touch)) return false;
    buttonDown();
    return true;
}

void Scale9ButtonBase::ccTouchEnded(engine::Touch* touch) {
    // Releasing comes before the click, whose callback may remove the button. A touch that has
    // slid off the rect releases without clicking.
    buttonUp();
    if (touchInFrameRect(touch)) buttonClick();
}

void Scale9ButtonBase::ccTouchCancelled(engine::Touch*) {
    buttonUp();
}

void Scale9ButtonBase::buttonClick() {
    // An inert button still claims the touch; it is turned away here, with the disabled sound and
    // no callback.
    if (!takesPress()) {
        AudioPlayer::getInstance()->play(kDisabledAudioEffect);
        return;
    }
    AudioPlayer::getInstance()->play(m_audioEffect);
    callBack(m_tapTarget, m_tapSelector, m_tapData);
}

void Scale9ButtonBase::callBack(const engine::WeakRef<engine::Object>& target, engine::CallNDFn selector,
                                void* data) {
    engine::Object* t = target.get();
    // The target is held weakly, so a destroyed one reads as null and the click ends quietly.
    if (t == nullptr || selector == nullptr) return;
    // The callback may remove the button: keep both alive for the call.
    retain();
    t->retain();
    (t->*selector)(this, data);
    t->release();
    release();
}

bool Scale9ButtonBase::touchInFrameRect(engine::Touch* touch) {
    if (touch == nullptr) return false;
    // Scaled to nothing on screen: the engine would map every point to the origin.
    for (const engine::Node* n = this; n != nullptr; n = n->getParent())
        if (n->getScaleX() == 0.f || n->getScaleY() == 0.f) return false;
    // The rect is in node space, so the touch is converted to the same space before the test.
    return frameRectForTouch().containsPoint(convertTouchToNodeSpace(touch));
}

engine::Rect2 Scale9ButtonBase::frameRectForTouch() {
    // Works on a copy: widening never accumulates in m_customTouchRect over repeated touches.
    engine::Rect2 rect = m_customTouchRectOn ? m_customTouchRect : defaultTouchRect();
    scaleRectForTouch(rect);
    return rect;
}

void Scale9ButtonBase::scaleRectForTouch(engine::Rect2& rect) {
    if (!m_enlargeTouchRect) return;
    engine::Size2 onScreen = ZurEvadi::getContentSizeScaled(this);
    // A mirroring ancestor gives negative extents; the size on screen is the same.
    onScreen.width = std::fabs(onScreen.width);
    onScreen.height = std::fabs(onScreen.height);
    // The width alone decides which size serves both axes. A 100 x 40 rect shown at half size uses
    // 50 x 20, giving factors 1.28 and 3.2 and a 128 x 128 node rect, which is 64 x 64 on screen.
    // Shown at double size it uses 100 x 40, giving 1 and 1.6.
    const engine::Size2 reference = onScreen.width < rect.size.width ? onScreen : rect.size;
    // Zero (or no) extent: factor 1, never a division by zero.
    const auto factor = [](float extent) {
        // The factor is never below 1, so a rect is widened or kept, not shrunk.
        return extent > 0.f && extent < kMinTouchExtent ? kMinTouchExtent / extent : 1.f;
    };
    ZurEvadi::scaleRectRelativeToCenter(rect, factor(reference.width), factor(reference.height));
}

void Scale9ButtonBase::setCustomTouchRect(const engine::Rect2& rect) {
    m_customTouchRectOn = true;
    m_customTouchRect = rect;
}

void Scale9ButtonBase::setPosition(const engine::Vec2& position) {
    // Compared before the base call, which overwrites the old position. An unchanged position does
    // not disturb the list.
    const bool moved = !(position == getPosition());
    engine::LayerRGBA::setPosition(position);
    if (moved) SListContent::rowChanged(this);
}

void Scale9ButtonBase::setAnchorPoint(const engine::Vec2& anchor) {
    // The anchor shifts where the button is drawn even at an unchanged position, so the list is
    // told of it too.
    const bool moved = !(anchor == getAnchorPoint());
    engine::LayerRGBA::setAnchorPoint(anchor);
    if (moved) SListContent::rowChanged(this);
}

void Scale9ButtonBase::ignoreAnchorPointForPosition(bool ignore) {
    // Follows the same pattern: compare, apply, then notify, so the list sees the new setting when
    // it is called.
    const bool moved = ignore != isIgnoreAnchorPointForPosition();
    engine::LayerRGBA::ignoreAnchorPointForPosition(ignore);
    if (moved) SListContent::rowChanged(this);
}
