/*
 * Builds an integer slider from sprites and turns touches into values. A touch passes through
 * locationFromTouch and valueForLocation to setValue, which clamps it, moves the thumb through
 * needsLayout and sends the value-changed event; callDrag then hands the earlier value to the drag
 * target. The sprite members are set together or stay null, and layout and drag code test m_thumb
 * before working. initWithScale9Sprites also settles m_width and resets the range to 0..1, so set
 * the range after it.
 */
#include "Common/Controls/Scale9ControlSlider.h"

#include <algorithm>
#include <string>

#include "Common/Display/RepeatProgressBar.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {
const engine::Color3B kPressedTint(166, 166, 166);
const engine::Color3B kWhite(255, 255, 255);
}  // namespace

Scale9ControlSlider* Scale9ControlSlider::create(int width, int height, const char* capFrame,
                                                 const char* fillFrame, const char* thumbFrame) {
    Scale9ControlSlider* slider = new Scale9ControlSlider(width, height);
    if (!slider->init()) {
        slider->release();
        return nullptr;
    }
    // A failed build is only logged: the caller still gets a slider, with null sprite members.
    if (!slider->initWithScale9Sprites(capFrame, fillFrame, thumbFrame))
        engine::Log::print(
            "Scale9ControlSlider::create() a frame name is missing, the slider has no sprites");
    slider->autorelease();
    return slider;
}

Scale9ControlSlider::Scale9ControlSlider(int width, int height)
    : m_width(static_cast<float>(width)), m_height(static_cast<float>(height)) {
    setContentSize(engine::Size2(m_width, m_height));
}

Scale9ControlSlider::~Scale9ControlSlider() = default;

bool Scale9ControlSlider::initWithScale9Sprites(const char* capFrame, const char* fillFrame,
                                                const char* thumbFrame) {
    if (!capFrame || !fillFrame || !thumbFrame) return false;
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);

    engine::Sprite* leftCap = ZurEvadi::createSprite(capFrame);
    engine::Sprite* rightCap = ZurEvadi::createSprite(capFrame);
    RepeatProgressBar* fill =
        RepeatProgressBar::createWithSpriteFrame(fillFrame, "", engine::Vec2(1.f, 1.f), 0, 0);
    engine::Sprite* thumb = ZurEvadi::createSprite(thumbFrame);
    engine::LabelTTF* tip = engine::LabelTTF::create("", "Droid Sans", static_cast<float>(kTipFontSize));
    if (!leftCap || !rightCap || !fill || !thumb || !tip) {
        engine::Log::print(
            "Scale9ControlSlider::initWithScale9Sprites() cannot build its sprites (%s, %s, %s)", capFrame,
            fillFrame, thumbFrame);
        return false;
    }
    // Assigned only once all five parts exist, so a non-null m_thumb means the caps, fill and tip
    // are there too.
    m_leftCap = leftCap;
    m_rightCap = rightCap;
    m_fill = fill;
    m_thumb = thumb;
    m_tip = tip;
    addChild(m_rightCap);
    addChild(m_leftCap);
    addChild(m_fill);
    addChild(m_tip);
    addChild(m_thumb);

    // Whole tiles only; a frame without width counts as 1 point, a track
    // shorter than the caps holds no tile.
    const engine::Size2 cap = m_leftCap->getContentSize();
    const int tile = std::max(1, static_cast<int>(m_fill->getFrontFrameSize().width));
    const int inner = std::max(0, static_cast<int>(m_width - 2.f * cap.width));
    // Rounds up. With a width of 200, caps of 20 and tiles of 30, inner is 160: 5 tiles and a rest
    // of 10, so 6 tiles and a final m_width of 220.
    int tiles = inner / tile + (inner % tile ? 1 : 0);
    tiles = std::max(0, tiles);
    m_width = 2.f * cap.width + static_cast<float>(tiles * tile);

    // The cap's height sets one factor for caps, fill and thumb: 30 over a cap 20 high gives 1.5.
    // A cap without height keeps 1 and avoids a division by zero.
    const float scaleY = cap.height > 0.f ? m_height / cap.height : 1.f;
    m_leftCap->setScaleY(scaleY);
    m_rightCap->setScaleY(scaleY);
    // Mirrored about the left-edge anchor set below, this cap extends leftwards from x = m_width
    // and so closes the track.
    m_rightCap->setScaleX(-1.f);
    m_fill->setScaleY(scaleY);
    m_thumb->setScaleY(scaleY);

    m_fill->setMargin(0.f);
    // One unit per tile and a value equal to the maximum keep the bar full; later value changes
    // move the thumb and leave the fill alone.
    m_fill->setMaxValue(tiles);
    m_fill->setMaxRepeat(tiles);
    m_fill->setValue(tiles);
    m_fill->UpdateBar();

    const float midY = m_height / 2.f;
    m_leftCap->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_rightCap->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_fill->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_thumb->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_leftCap->setPosition(0.f, midY);
    m_rightCap->setPosition(m_width, midY);
    m_fill->setPosition(cap.width, midY);
    m_thumb->setPosition(0.f, midY);

    m_minimum = 0;
    m_maximum = 1;
    // Needs the children and the rounded m_width in place, since it positions the thumb and writes
    // the tip text.
    setValue(0);

    m_tip->setVisible(false);
    m_tip->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_tip->setPosition(0.f, 0.f);
    m_tip->setDimensions(engine::Size2(m_width, m_height));
    m_tip->setHorizontalAlignment(engine::LabelTTF::kAlignCenter);
    m_tip->setVerticalAlignment(engine::LabelTTF::kAlignMiddle);
    return true;
}

// --- values ----------------------------------------------------------------------

void Scale9ControlSlider::setValue(int value) {
    // Clamped to the range, not the allowed range, so code can set values a drag cannot reach. The
    // event goes out even for an unchanged value, and after the layout, so a listener finds the
    // thumb already moved.
    if (value < m_minimum) value = m_minimum;
    if (value > m_maximum) value = m_maximum;
    m_value = value;
    needsLayout();
    sendActionsForControlEvents(kValueChanged);
}

void Scale9ControlSlider::setMinimumValue(int value) {
    m_minimum = value;
    // The allowed minimum is overwritten here, so call setMinimumAllowedValue after this setter,
    // not before.
    m_minimumAllowed = value;
    if (m_maximum < value) m_maximum = value;
    setValue(m_value);
}

void Scale9ControlSlider::setMaximumValue(int value) {
    m_maximum = value;
    m_maximumAllowed = value;
    if (m_minimum > value) m_minimum = value;
    // Needed even when the value stays in range, as the thumb's place depends on the maximum:
    // value 1 is at the right end of 0..1 but a tenth of the way along 0..10.
    setValue(m_value);
}

void Scale9ControlSlider::setMinimumAllowedValue(int value) {
    // The current value is left alone; the bound acts when valueForLocation next maps a touch.
    m_minimumAllowed = std::max(value, m_minimum);
}

void Scale9ControlSlider::setMaximumAllowedValue(int value) {
    m_maximumAllowed = std::min(value, m_maximum);
}

// Linear map, the inverse of the thumb placement in needsLayout. With m_width 220 the track is 200
// long; for a range of 0..10, x = 110 gives 5, while x = 109 gives 4.95, which the cast cuts to 4.
int Scale9ControlSlider::valueForLocation(float x) const {
    const float track = m_width - 2.f * kTrackMargin;
    if (track < 1.f) return m_minimumAllowed;
    float v = static_cast<float>(m_minimum) +
              static_cast<float>(m_maximum - m_minimum) * (x - kTrackMargin) / track;
    // Points in the margins map outside the range: x = 0 gives -0.5 with the numbers above. The
    // maximum is applied last, so it wins if the bounds cross.
    v = std::max(v, static_cast<float>(m_minimumAllowed));
    v = std::min(v, static_cast<float>(m_maximumAllowed));
    return static_cast<int>(v);
}

// --- look --------------------------------------------------------------------------

void Scale9ControlSlider::needsLayout() {
    if (!m_thumb) return;
    // An empty range puts the thumb at the left end instead of dividing by zero.
    const float ratio = m_maximum == m_minimum ? 0.f
                                               : static_cast<float>(m_value - m_minimum) /
                                                     static_cast<float>(m_maximum - m_minimum);
    m_thumb->setPositionX(kTrackMargin + (m_width - 2.f * kTrackMargin) * ratio);
    if (m_tip) m_tip->setString(std::to_string(m_value) + "/" + std::to_string(m_maximum));
}

void Scale9ControlSlider::setEnabled(bool enabled) {
    engine::Control::setEnabled(enabled);
    if (m_thumb) m_thumb->setOpacity(enabled ? 255 : 128);
}

void Scale9ControlSlider::setShowTipText(bool show) {
    if (m_tip) m_tip->setVisible(show);
}

void Scale9ControlSlider::setTextFontSize(int size) {
    if (m_tip) m_tip->setFontSize(static_cast<float>(size));
}

void Scale9ControlSlider::setTipTextColor(const engine::Color3B& color) {
    if (m_tip) m_tip->setColor(color);
}

void Scale9ControlSlider::setDragSliderCallback(engine::Object* target, engine::CallNDFn selector) {
    m_dragTarget.reset(target);
    m_dragSelector = selector;
}

void Scale9ControlSlider::callDrag(int previous) {
    engine::Object* target = m_dragTarget.get();
    if (!target || !m_dragSelector) return;
    // Keeps the target alive if the callback drops its last other reference. The int pointer
    // refers to this call's parameter, so the callback must not keep it.
    target->retain();
    (target->*m_dragSelector)(this, &previous);
    target->release();
}

// --- touch -------------------------------------------------------------------------

void Scale9ControlSlider::registerWithTouchDispatcher() {
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::get();
    if (dispatcher.isRegistered(this))
        dispatcher.setPriority(getTouchPriority(), this);
    else
        dispatcher.addTargetedDelegate(this, getTouchPriority(), true);
}

bool Scale9ControlSlider::isTouchInside(engine::Touch* touch) {
    engine::Rect2 box = boundingBox();
    if (m_customTouchHeight > 0) {
        const float h = static_cast<float>(m_customTouchHeight);
        // Resizes the box about its middle: a box 30 high with a touch height of 60 gains 15 below
        // and 15 above.
        box.origin.y += (box.size.height - h) / 2.f;
        box.size.height = h;
    }
    return box.containsPoint(getTouchLocation(touch));
}

engine::Vec2 Scale9ControlSlider::locationFromTouch(engine::Touch* touch) const {
    engine::Vec2 p = convertTouchToNodeSpace(touch);
    p.x = std::min(std::max(p.x, 0.f), m_width);
    return p;
}

bool Scale9ControlSlider::ccTouchBegan(engine::Touch* touch) {
    if (!isTouchInside(touch) || !canTakeTouch()) return false;
    sliderBegan(locationFromTouch(touch));
    return true;
}

void Scale9ControlSlider::ccTouchMoved(engine::Touch* touch) {
    sliderMoved(locationFromTouch(touch));
}

void Scale9ControlSlider::ccTouchEnded(engine::Touch*) {
    sliderEnded();
}

void Scale9ControlSlider::ccTouchCancelled(engine::Touch*) {
    // No setValue and no drag call: the value the drag had reached stays.
    if (!m_thumb) return;
    m_thumb->setColor(kWhite);
    setSelected(false);
}

void Scale9ControlSlider::sliderBegan(const engine::Vec2& location) {
    if (!m_thumb) return;
    const int previous = m_value;
    setSelected(true);
    m_thumb->setColor(kPressedTint);
    setValue(valueForLocation(location.x));
    // A press on the current value makes no drag call, whereas sliderMoved reports each move even
    // if the value stays.
    if (m_value != previous) callDrag(previous);
}

void Scale9ControlSlider::sliderMoved(const engine::Vec2& location) {
    if (!m_thumb) return;
    const int previous = m_value;
    setValue(valueForLocation(location.x));
    callDrag(previous);
}

// The value stays what the last touch gave: reading it back from the
// thumb's x would truncate it one lower on some widths.
void Scale9ControlSlider::sliderEnded() {
    if (!m_thumb) return;
    // Sends a closing event and drag call for the value already held, so listeners can treat it as
    // the end of the drag.
    if (isSelected()) {
        const int previous = m_value;
        setValue(m_value);
        callDrag(previous);
    }
    m_thumb->setColor(kWhite);
    setSelected(false);
}
