/*
 * Carries a sprite button from touch-down to click. Setting a frame initialises the sprite again
 * and rebuilds the overlay child that serves as its pressed look. A touch passes the tests in
 * ccTouchBegan, then buttonDown saves the scale and shows the overlay; the end of the touch runs
 * buttonUp, which undoes the press, and goes on to buttonClick if the finger is still inside.
 * m_registered records whether the dispatcher holds this object, and onEnter, onExit and the
 * destructor act on it. The position, anchor and size overrides pass real changes on to
 * SListContent.
 */
#include "Common/Controls/CMButton.h"

#include <cmath>

#include "Common/Controls/SListContent.h"
#include "Common/Controls/SScrollView.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

const engine::Color3B CMButton::kDefaultLabelColor{235, 254, 255};

CMButton* CMButton::createWithFrameName(const std::string& name) {
    CMButton* b = new CMButton();
    if (!b->initWithFrameName(name)) {
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}

CMButton::~CMButton() {
    if (m_registered) engine::TouchDispatcher::get().removeDelegate(this);
    if (m_normalFrame != nullptr) m_normalFrame->release();
}

bool CMButton::initWithFrameName(const std::string& name) {
    if (!setNormalFrame(name)) return false;
    setScale(1.f);
    return true;
}

// ---- frame -----------------------------------------------------------------------------

bool CMButton::setNormalFrame(const std::string& name) {
    return setNormalFrame(ZurEvadi::createIconSprite(name));
}

bool CMButton::setNormalFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return false;
    // Retaining the new frame before releasing the old one matters when both are the same object:
    // the other order could free it while it is still needed.
    frame->retain();
    if (m_normalFrame != nullptr) m_normalFrame->release();
    m_normalFrame = frame;
    // The sprite's own init clears the flips; the button keeps its look.
    const bool flipX = isFlipX();
    const bool flipY = isFlipY();
    if (!engine::Sprite::initWithSpriteFrame(frame)) return false;
    engine::Sprite::setFlipX(flipX);
    engine::Sprite::setFlipY(flipY);
    // Must be read after the init so that it is the new frame's size. Half of it centres the
    // overlay: a 100 by 40 frame puts it at (50, 20).
    const engine::Size2 s = getContentSize();
    if (m_overlay != nullptr) {
        removeChild(m_overlay, true);
        m_overlay = nullptr;
    }
    m_overlay = engine::Sprite::createWithSpriteFrame(frame);
    if (m_overlay != nullptr) {
        addChild(m_overlay, 1);
        m_overlay->setVisible(false);
        m_overlay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_overlay->setOpacity(kOverlayOpacity);
        m_overlay->setPosition(engine::Vec2(s.width / 2.f, s.height / 2.f));
        // The overlay mirrors by negative scale; its centred anchor makes it turn in place instead
        // of swinging outside the button.
        m_overlay->setScaleX(flipX ? -1.f : 1.f);
        m_overlay->setScaleY(flipY ? -1.f : 1.f);
        ZurEvadi::setNodeShader(m_overlay, kPressedShader);
    }
    // The new overlay starts hidden, so a press in progress has to be shown again.
    if (m_pressed) buttonDown();
    return true;
}

// Works through the scale and replaces any earlier one; the content size stays. With 100 by 50
// content, (150, 50) gives the scales 1.5 and 1.
void CMButton::setSize(const engine::Size2& size) {
    const engine::Size2 own = getContentSize();
    if (own.width != 0.f) setScaleX(size.width / own.width);
    if (own.height != 0.f) setScaleY(size.height / own.height);
}

// ---- caption ---------------------------------------------------------------------------

void CMButton::setText(const char* text) {
    if (text == nullptr) return;
    if (m_label != nullptr) {
        m_label->setString(text);
        return;
    }
    // Only the first text creates the label, in a box of the content size at that moment, so the
    // frame should be in place beforehand. Later calls change the string alone.
    m_label = engine::LabelTTF::create(text, "Droid Sans", kLabelFontSize, getContentSize(),
                                       engine::LabelTTF::kAlignCenter, engine::LabelTTF::kAlignMiddle);
    addChild(m_label, 2);
    m_label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_label->setPosition(engine::Vec2(0.f, 0.f));
    m_label->setColor(kDefaultLabelColor);
}

std::string CMButton::getText() const {
    return m_label != nullptr ? m_label->getString() : std::string();
}

// Like the other caption setters, does nothing until setText has made the label; a size given
// earlier is not remembered.
void CMButton::setLabelFontSize(int size) {
    if (m_label != nullptr) m_label->setFontSize(static_cast<float>(size));
}

// Without a label the getters answer with the values a first setText would use. A fractional size
// is cut, so 24.5 reads as 24.
int CMButton::getLabelFontSize() const {
    return m_label != nullptr ? static_cast<int>(m_label->getFontSize()) : static_cast<int>(kLabelFontSize);
}

void CMButton::setLabelFontColor(const engine::Color3B& color) {
    if (m_label != nullptr) m_label->setColor(color);
}

engine::Color3B CMButton::getLabelFontColor() const {
    return m_label != nullptr ? m_label->getColor() : kDefaultLabelColor;
}

void CMButton::setLabelFontName(const char* name) {
    if (name != nullptr && m_label != nullptr) m_label->setFontName(name);
}

std::string CMButton::getLabelFontName() const {
    return m_label != nullptr ? m_label->getFontName() : std::string("Droid Sans");
}

void CMButton::setLabelPosition(const engine::Vec2& position) {
    if (m_label != nullptr) m_label->setPosition(position);
}

// ---- state and look --------------------------------------------------------------------

void CMButton::Enabled(bool enabled) {
    setGrayMode(!enabled);
    m_enabled = enabled;
}

void CMButton::setGrayMode(bool gray) {
    if (gray == m_grayMode) return;
    m_grayMode = gray;
    ZurEvadi::setSpriteGrayMode(this, gray);
}

void CMButton::setFlipX(bool flip) {
    engine::Sprite::setFlipX(flip);
    if (m_overlay != nullptr) m_overlay->setScaleX(flip ? -1.f : 1.f);
}

void CMButton::setFlipY(bool flip) {
    engine::Sprite::setFlipY(flip);
    if (m_overlay != nullptr) m_overlay->setScaleY(flip ? -1.f : 1.f);
}

void CMButton::setScale(float scale) {
    engine::Sprite::setScale(scale);
    setDownScale(0.95f);
}

// Returning early leaves out the children too, since the base visit draws them. isVisible, which
// ccTouchBegan tests, is unaffected.
void CMButton::visit() {
    if (!m_inView) return;
    engine::Sprite::visit();
}

// ---- touch -----------------------------------------------------------------------------

void CMButton::setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data) {
    m_tapTarget.reset(target);
    m_tapSelector = selector;
    m_tapData = data;
}

void CMButton::setPriority(int priority) {
    if (priority == m_priority) return;
    m_priority = priority;
    if (m_registered) engine::TouchDispatcher::get().setPriority(priority, this);
}

void CMButton::registerWithTouchDispatcher() {
    if (!m_registToTouch || m_registered) return;
    engine::TouchDispatcher::get().addTargetedDelegate(this, m_priority, true);
    m_registered = true;
}

void CMButton::onEnter() {
    engine::Sprite::onEnter();
    if (m_registToTouch) registerWithTouchDispatcher();
}

void CMButton::onExit() {
    // Both flags count: register-to-touch may have been switched off after entering, and the
    // dispatcher would then still hold the button.
    if (m_registToTouch || m_registered) {
        engine::TouchDispatcher::get().removeDelegate(this);
        m_registered = false;
    }
    engine::Sprite::onExit();
}

// m_enabled is not among the tests: buttonDown and buttonClick check it themselves, which lets a
// disabled button claim the touch without reacting.
bool CMButton::ccTouchBegan(engine::Touch* touch) {
    if (!m_touchEnabled || !isVisible() || !isParentVisible()) return false;
    if (!SScrollView::enclosingTakesTouch(this, touch)) return false;
    if (!touchInFrameRect(touch)) return false;
    buttonDown();
    return true;
}

void CMButton::ccTouchEnded(engine::Touch* touch) {
    // Released first, so the callback meets a button at rest and may rescale it without a later
    // release undoing that.
    buttonUp();
    if (touchInFrameRect(touch)) buttonClick();
}

void CMButton::ccTouchCancelled(engine::Touch*) {
    buttonUp();
}

void CMButton::buttonDown() {
    if (!m_enabled) return;
    m_pressed = true;
    // Read before scaling, since buttonUp restores exactly this value. Naming the base setScale
    // below bypasses the override.
    m_scaleBeforePress = getScale();
    if (m_scaleOnPress) engine::Sprite::setScale(m_pressedScale * m_scaleBeforePress);
    if (m_overlayEnabled && m_overlay != nullptr) m_overlay->setVisible(true);
}

void CMButton::buttonUp() {
    if (!m_pressed) return;
    m_pressed = false;
    if (m_scaleOnPress) engine::Sprite::setScale(m_scaleBeforePress);
    if (m_enabled && m_overlay != nullptr) m_overlay->setVisible(false);
}

void CMButton::buttonClick() {
    if (!m_enabled) return;
    // Played before the callback is looked up, so a button without a target, or whose target is
    // gone, still sounds.
    AudioPlayer::getInstance()->play(m_audioEffect);
    engine::Object* target = m_tapTarget.get();
    if (target == nullptr || m_tapSelector == nullptr) return;
    const engine::CallNDFn selector = m_tapSelector;
    // The callback may remove the button: keep both alive for the call.
    retain();
    target->retain();
    (target->*selector)(this, m_tapData);
    target->release();
    release();
}

bool CMButton::touchInFrameRect(engine::Touch* touch) const {
    if (touch == nullptr) return false;
    // Scaled to nothing on screen: the engine would map every point to the origin.
    for (const engine::Node* n = this; n != nullptr; n = n->getParent())
        if (n->getScaleX() == 0.f || n->getScaleY() == 0.f) return false;
    return frameRectForTouch().containsPoint(convertTouchToNodeSpace(touch));
}

engine::Rect2 CMButton::frameRectForTouch() const {
    if (m_customTouchRectOn) return m_customTouchRect;
    if (displayFrame() != nullptr) return ZurEvadi::spriteFrameRect(displayFrame());
    const engine::Size2& s = getContentSize();
    return engine::Rect2(0.f, 0.f, s.width, s.height);
}

void CMButton::setCustomTouchSize(const engine::Size2& size) {
    // Content of 100 by 40 with size (60, -1) gives the rect (20, 0, 60, 40): 60 is centred by
    // (100 - 60) / 2, and the negative height takes the full 40.
    m_customTouchRectOn = !(size.width == 0.f && size.height == 0.f);
    const engine::Size2& own = getContentSize();
    engine::Rect2 rect(0.f, 0.f, size.width, size.height);
    if (size.width < 0.f)
        rect.size.width = own.width;
    else
        rect.origin.x = (own.width - size.width) / 2.f;
    if (size.height < 0.f)
        rect.size.height = own.height;
    else
        rect.origin.y = (own.height - size.height) / 2.f;
    m_customTouchRect = rect;
}

void CMButton::setCustomTouchSize(const engine::Size2& size, float x, float y) {
    m_customTouchRectOn = !(size.width == 0.f && size.height == 0.f);
    m_customTouchRect = engine::Rect2(x, y, size.width, size.height);
}

void CMButton::scaleRectForTouch(engine::Rect2& rect) const {
    if (!m_enlargeTouchRect) return;
    engine::Size2 onScreen = ZurEvadi::getContentSizeScaled(this);
    onScreen.width = std::fabs(onScreen.width);
    onScreen.height = std::fabs(onScreen.height);
    // The width alone decides which size is measured on both axes. With a rect of 80 by 100 and 32
    // by 50 on screen, the factors are 64 / 32 = 2 and 64 / 50 = 1.28, making the rect 160 by 128.
    const engine::Size2 reference = onScreen.width < rect.size.width ? onScreen : rect.size;
    // Zero (or no) extent: factor 1, never a division by zero.
    const auto factor = [](float extent) {
        return extent > 0.f && extent < kMinTouchExtent ? kMinTouchExtent / extent : 1.f;
    };
    ZurEvadi::scaleRectRelativeToCenter(rect, factor(reference.width), factor(reference.height));
}

void CMButton::setPosition(const engine::Vec2& position) {
    // Compared before the base call, which overwrites the old value; the list is told afterwards
    // so that it can read the new one. Setting the same position again reports nothing. The next
    // three overrides keep the same order.
    const bool moved = !(position == getPosition());
    engine::Sprite::setPosition(position);
    if (moved) SListContent::rowChanged(this);
}

void CMButton::setAnchorPoint(const engine::Vec2& anchor) {
    const bool moved = !(anchor == getAnchorPoint());
    engine::Sprite::setAnchorPoint(anchor);
    if (moved) SListContent::rowChanged(this);
}

void CMButton::ignoreAnchorPointForPosition(bool ignore) {
    const bool moved = ignore != isIgnoreAnchorPointForPosition();
    engine::Sprite::ignoreAnchorPointForPosition(ignore);
    if (moved) SListContent::rowChanged(this);
}

void CMButton::setContentSize(const engine::Size2& size) {
    const bool resized = !(size == getContentSize());
    engine::Sprite::setContentSize(size);
    if (resized) SListContent::rowChanged(this);
}
