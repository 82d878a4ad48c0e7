/*
 * Turns a sprite into a push or check button. A claimed touch runs from ccTouchBegan to
 * buttonDown, then from ccTouchEnded to buttonUp and, if it ends over the touch rect, to
 * buttonClick, which plays the sound and calls the target. m_pressed links a press to its undoing,
 * and m_registered mirrors whether the touch dispatcher knows the button. Changes of position,
 * anchor and content size are also reported to SListContent, so that a list can follow its rows.
 */
#include "Common/Controls/SButton.h"

#include <cmath>

#include "Common/Controls/SListContent.h"
#include "Common/Controls/SScrollView.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {
// Shared by the factories: runs the given initialiser and, if it fails, releases the reference
// from new, which destroys the button.
template <class Init>
SButton* made(Init init) {
    SButton* b = new SButton();
    if (!init(b)) {
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}
}  // namespace

SButton* SButton::create() {
    return made([](SButton* b) { return b->init(); });
}

SButton* SButton::createWithFrameName(const std::string& name) {
    return made([&](SButton* b) { return b->initWithFrameName(name); });
}

SButton* SButton::createWithFrameNameAndDownFrameName(const std::string& up, const std::string& down) {
    return made([&](SButton* b) { return b->initWithFrameNameAndDownFrameName(up, down); });
}

SButton::SButton() = default;

SButton::~SButton() {
    // The button can still be registered here, since onExit unregisters it only while
    // m_registToTouch is on.
    if (m_registered) engine::TouchDispatcher::get().removeDelegate(this);
    hold(m_upFrame, nullptr);
    hold(m_downFrame, nullptr);
}

// Makes the slot own the new frame and gives up the old one. Retaining comes first because both
// may be the same frame, which the release could otherwise destroy. A null frame empties the slot.
void SButton::hold(engine::SpriteFrame*& slot, engine::SpriteFrame* frame) {
    if (frame != nullptr) frame->retain();
    if (slot != nullptr) slot->release();
    slot = frame;
}

bool SButton::initWithFrameName(const std::string& name) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name);
    if (frame == nullptr || !engine::Sprite::initWithSpriteFrame(frame)) return false;
    hold(m_upFrame, frame);
    return true;
}

bool SButton::initWithFrameNameAndDownFrameName(const std::string& up, const std::string& down) {
    if (!initWithFrameName(up)) return false;
    // A down frame that cannot be had leaves the slot null and the button still usable; the press
    // code tests for that.
    hold(m_downFrame, ZurEvadi::createIconSprite(down));
    return true;
}

// ---- frames ----------------------------------------------------------------------

void SButton::showFrame(engine::SpriteFrame* frame) {
    if (frame != nullptr) setDisplayFrame(frame);
}

bool SButton::setUpFrame(const char* name) {
    engine::SpriteFrame* frame = name != nullptr ? ZurEvadi::createIconSprite(name) : nullptr;
    if (frame == nullptr) return false;
    setUpFrame(frame);
    return true;
}

// While pressed the new frame is only stored, and buttonUp shows it on release. setDownFrame
// mirrors this: its frame shows at once only during a press.
void SButton::setUpFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return;
    hold(m_upFrame, frame);
    if (!m_pressed) showFrame(frame);
}

bool SButton::setDownFrame(const char* name) {
    engine::SpriteFrame* frame = name != nullptr ? ZurEvadi::createIconSprite(name) : nullptr;
    if (frame == nullptr) return false;
    setDownFrame(frame);
    return true;
}

void SButton::setDownFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return;
    hold(m_downFrame, frame);
    if (m_pressed) showFrame(frame);
}

// ---- look and state --------------------------------------------------------------

void SButton::setGrayMode(bool gray) {
    if (gray == m_grayMode) return;
    m_grayMode = gray;
    ZurEvadi::setSpriteGrayMode(this, gray);
}

// Also drives the gray look, so enabling the button clears a gray mode that was set separately.
void SButton::Enabled(bool on) {
    setGrayMode(!on);
    m_enabled = on;
}

void SButton::setDownScale(float scale) {
    // Both limits are excluded. Written as a negated range so that NaN, which fails every
    // comparison, is refused too.
    if (!(scale > 0.1f && scale < 10.f)) return;
    m_downScaleOn = true;
    m_downScale = scale;
}

// Without an up frame neither the state nor the picture changes. Without a down frame the state
// changes but the up frame stays on show.
void SButton::setChcked(bool checked) {
    if (m_upFrame == nullptr) return;
    m_checked = checked;
    showFrame(checked && m_downFrame != nullptr ? m_downFrame : m_upFrame);
}

void SButton::setSize(const engine::Size2& size) {
    // The old size is copied before setContentSize replaces it. An axis of zero extent keeps its
    // scale, which avoids dividing by zero.
    const engine::Size2 own = getContentSize();
    if (own.width != 0.f) setScaleX(size.width / own.width);
    if (own.height != 0.f) setScaleY(size.height / own.height);
    setContentSize(size);
}

// ---- touch -------------------------------------------------------------------------

void SButton::setPriority(int priority) {
    if (priority == m_priority) return;
    m_priority = priority;
    // Before registration the value is only stored; registerWithTouchDispatcher passes it on
    // later.
    if (m_registered) engine::TouchDispatcher::get().setPriority(priority, this);
}

void SButton::registerWithTouchDispatcher() {
    // Keeps a second call from adding the same delegate twice.
    if (m_registered) return;
    engine::TouchDispatcher::get().addTargetedDelegate(this, m_priority, true);
    m_registered = true;
}

void SButton::onEnter() {
    engine::Sprite::onEnter();
    if (m_registToTouch) registerWithTouchDispatcher();
}

void SButton::onExit() {
    if (m_registToTouch) {
        engine::TouchDispatcher::get().removeDelegate(this);
        // Must be cleared, or the next onEnter would take the button for registered and it would
        // get no touches.
        m_registered = false;
    }
    engine::Sprite::onExit();
}

void SButton::visit() {
    // Skips the children as well as the button's own picture.
    if (!m_inView) return;
    engine::Sprite::visit();
}

// m_enabled is not tested here: a disabled button still claims a touch on it, and buttonDown and
// buttonClick then do nothing.
bool SButton::ccTouchBegan(engine::Touch* touch) {
    if (!m_touchEnabled || !isVisible() || !isParentVisible()) return false;
    if (!touchInFrameRect(touch)) {
        // An exclusive check button unchecks itself when a touch lands elsewhere, yet leaves that
        // touch unclaimed for others.
        if (m_checkable && m_exclusiveChecked && m_checked) setChcked(false);
        return false;
    }
    if (!SScrollView::enclosingTakesTouch(this, touch)) return false;
    buttonDown();
    return true;
}

void SButton::ccTouchEnded(engine::Touch* touch) {
    // Comes before the hit test and the click: it restores the scale, so the rect is tested at its
    // unpressed size, and flips a check button, so the callback sees the new state.
    buttonUp();
    if (touchInFrameRect(touch)) buttonClick();
}

void SButton::ccTouchCancelled(engine::Touch*) {
    if (!m_pressed) return;
    // A check button cannot go through buttonUp, which would flip its state.
    if (!m_checkable) {
        buttonUp();
        return;
    }
    // The check state stays: show its frame again.
    m_pressed = false;
    if (m_enabled) setChcked(m_checked);
}

void SButton::buttonDown() {
    if (!m_enabled) return;
    m_pressed = true;
    // Kept so that release returns to the button's own scale: at scale 2 with a down scale of 0.9
    // the press shows 1.8, and release gives 2 again, not 1.
    m_scaleBeforePress = getScale();
    if (m_downFrame == nullptr && m_downScaleOn && !m_checkable) {
        setScale(m_downScale * m_scaleBeforePress);
        return;
    }
    if (m_checkable) {
        // The press previews the opposite state; a check button never scales.
        showFrame(m_checked || m_downFrame == nullptr ? m_upFrame : m_downFrame);
        return;
    }
    if (m_downFrame != nullptr) showFrame(m_downFrame);
    if (m_downScaleOn) setScale(m_downScale * m_scaleBeforePress);
}

void SButton::buttonUp() {
    // Without a press there is nothing to undo; going on would flip a check button or restore an
    // outdated scale.
    if (!m_pressed) return;
    m_pressed = false;
    if (!m_enabled) return;
    if (m_downFrame == nullptr && m_downScaleOn && !m_checkable && std::fabs(m_downScale) > 0.0001f)
        setScale(m_scaleBeforePress);
    if (m_checkable) {
        setChcked(!m_checked);
        return;
    }
    if (m_upFrame != nullptr) showFrame(m_upFrame);
    if (m_downScaleOn) setScale(m_scaleBeforePress);
}

void SButton::buttonClick() {
    if (!m_enabled) return;
    // The callback may remove the button: keep both alive for the call.
    retain();
    AudioPlayer::getInstance()->play(m_audioEffect);
    engine::Object* target = m_tapTarget.get();
    if (target != nullptr && m_tapSelector != nullptr) {
        // Without data of its own the callback gets a pointer to the button's check flag, to be
        // read as a bool. It points into the button, so it must not be kept beyond the button's
        // life.
        void* data = m_tapData != nullptr ? m_tapData : static_cast<void*>(&m_checked);
        // Copied, since the callback may set another one.
        const engine::CallNDFn selector = m_tapSelector;
        target->retain();
        (target->*selector)(this, data);
        target->release();
    }
    release();
}

bool SButton::touchInFrameRect(engine::Touch* touch) const {
    if (touch == nullptr) return false;
    return frameRectForTouch().containsPoint(convertTouchToNodeSpace(touch));
}

// In node space, the first that applies: the custom rect, the whole content area when no frame is
// shown, or the rect worked out from the shown frame.
engine::Rect2 SButton::frameRectForTouch() const {
    if (m_customTouchRectOn) return m_customTouchRect;
    if (displayFrame() == nullptr) return engine::Rect2(engine::Vec2(), getContentSize());
    return ZurEvadi::spriteFrameRect(displayFrame());
}

void SButton::scaleRectForTouch(engine::Rect2& rect) const {
    if (!m_enlargeSmallTouchRect) return;
    const engine::Size2 onScreen = ZurEvadi::getContentSizeScaled(this);
    // Width alone decides which size is measured, for both axes: the on-screen size if it is
    // narrower than the rect, else the rect's own.
    const engine::Size2 reference = onScreen.width < rect.size.width ? onScreen : rect.size;
    const auto factor = [](float extent) {
        // An extent of half the minimum gives 2, doubling the rect about its centre; zero gives 1,
        // which avoids dividing by zero.
        return extent > 0.f && extent < kMinTouchExtent ? kMinTouchExtent / extent : 1.f;
    };
    ZurEvadi::scaleRectRelativeToCenter(rect, factor(reference.width), factor(reference.height));
}

// Centres the rect on the content: a width of 140 on a content width of 100 starts at -20 and
// reaches 20 past each side. A negative extent means the content's own, and a zero size switches
// the custom rect off. The result is fixed here and does not follow later changes of content size.
void SButton::setCustomTouchSize(const engine::Size2& size) {
    m_customTouchRectOn = size != engine::Size2();
    const engine::Size2 own = getContentSize();
    engine::Rect2 rect(engine::Vec2(), size);
    if (size.width < 0.f) {
        rect.size.width = own.width;
        rect.origin.x = 0.f;
    } else {
        rect.origin.x = (own.width - size.width) / 2.f;
    }
    if (size.height < 0.f) {
        rect.size.height = own.height;
        rect.origin.y = 0.f;
    } else {
        rect.origin.y = (own.height - size.height) / 2.f;
    }
    m_customTouchRect = rect;
}

// Takes the rect as given, in node space: no centring and no special meaning for negative extents.
void SButton::setCustomTouchSize(const engine::Size2& size, float x, float y) {
    m_customTouchRectOn = size != engine::Size2();
    m_customTouchRect = engine::Rect2(x, y, size.width, size.height);
}

// ---- callback ----------------------------------------------------------------------

void SButton::setTapFunc(engine::Object* target, engine::CallNDFn selector) {
    m_tapTarget.reset(target);
    m_tapSelector = selector;
}

void SButton::setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data) {
    m_tapTarget.reset(target);
    m_tapSelector = selector;
    m_tapData = data;
}

void SButton::setPosition(const engine::Vec2& position) {
    // Compared before the base call overwrites the old value, and reported after it, so that the
    // list reads the new one. An unchanged value causes no report. The three setters below follow
    // the same order.
    const bool moved = !(position == getPosition());
    engine::Sprite::setPosition(position);
    if (moved) SListContent::rowChanged(this);
}

void SButton::setAnchorPoint(const engine::Vec2& anchor) {
    const bool moved = !(anchor == getAnchorPoint());
    engine::Sprite::setAnchorPoint(anchor);
    if (moved) SListContent::rowChanged(this);
}

void SButton::ignoreAnchorPointForPosition(bool ignore) {
    const bool moved = ignore != isIgnoreAnchorPointForPosition();
    engine::Sprite::ignoreAnchorPointForPosition(ignore);
    if (moved) SListContent::rowChanged(this);
}

void SButton::setContentSize(const engine::Size2& size) {
    const bool resized = !(size == getContentSize());
    engine::Sprite::setContentSize(size);
    if (resized) SListContent::rowChanged(this);
}
