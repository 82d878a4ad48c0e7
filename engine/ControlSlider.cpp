/*
 * Maps a value range onto the width of the background and back. Touches, and changes to either
 * limit, go through setValue, which clamps, lays out and then sends value changed if the value
 * moved. needsLayout derives the thumb position and the progress width from thumbX, so the two
 * stay in step.
 */
#include "engine/ControlSlider.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

ControlSlider* ControlSlider::create(Sprite* background, Sprite* progress, Sprite* thumb) {
    ControlSlider* s = new ControlSlider();
    if (!s->initWithSprites(background, progress, thumb)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

ControlSlider::~ControlSlider() = default;

bool ControlSlider::initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb) {
    if (!background || !progress || !thumb) {
        Log::print("ControlSlider::initWithSprites() a sprite is missing");
        return false;
    }
    if (!Control::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_background = background;
    m_progress = progress;
    m_thumb = thumb;
    Size2 size = background->getContentSize();
    setContentSize(size);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(size.width / 2.f, size.height / 2.f);
    // Anchored at its left edge, so the progress grows to the right as its width changes.
    progress->setAnchorPoint(Vec2(0.f, 0.5f));
    progress->setPosition(0.f, size.height / 2.f);
    // Kept from the start, because needsLayout rewrites the whole rectangle while only its width
    // should change.
    m_progressY = progress->getTextureRect().origin.y;
    m_progressHeight = progress->getTextureRect().size.height;
    thumb->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(background);
    addChild(progress);
    addChild(thumb);
    needsLayout();
    return true;
}

float ControlSlider::thumbX() const {
    float range = m_max - m_min;
    // Written as a negation so that a NaN range also ends here, and an empty one never divides by
    // zero.
    if (!(range > 0.f)) return 0.f;
    // With a range of 0 to 10, a value of 2.5 and a width of 200, x is 50.
    return (m_value - m_min) / range * m_background->getContentSize().width;
}

void ControlSlider::needsLayout() {
    // The thumb is the last of the three pointers set, so once it is there the other two are as
    // well.
    if (!m_thumb) return;
    float x = thumbX();
    float h = getContentSize().height;
    m_thumb->setPosition(x, h / 2.f);
    Rect2 r = m_progress->getTextureRect();
    m_progress->setTextureRect(Rect2(r.origin.x, m_progressY, x, m_progressHeight));
    m_thumb->setColor(m_selected ? Color3B(150, 150, 150) : kColorWhite);
}

void ControlSlider::setValue(float value) {
    // NaN fails both comparisons below and would slip through the clamp.
    if (std::isnan(value)) value = m_min;
    if (value < m_min) value = m_min;
    if (value > m_max) value = m_max;
    // Compared after clamping: with a maximum of 1 and a value of 1, setting 5 sends nothing.
    bool changed = value != m_value;
    m_value = value;
    needsLayout();
    if (changed) sendActionsForControlEvents(kValueChanged);
}

void ControlSlider::setMinimumValue(float v) {
    m_min = v;
    // A minimum of 5 over a maximum of 1 gives the range 5 to 5, and the value follows to 5.
    if (m_max <= m_min) m_max = m_min;
    setValue(m_value);
}

void ControlSlider::setMaximumValue(float v) {
    m_max = v;
    if (m_max <= m_min) {
        m_max = m_min;
        setValue(m_min);
        return;
    }
    setValue(m_value);
}

void ControlSlider::setValueFromTouch(Touch* touch) {
    Vec2 local = convertTouchToNodeSpace(touch);
    float w = m_background->getContentSize().width;
    float range = m_max - m_min;
    // A drag may leave the slider: over 0 to 10 and a width of 200, x = -20 gives -1, which
    // setValue clamps to 0.
    float v = (w > 0.f && range > 0.f) ? m_min + local.x / w * range : m_min;
    setValue(v);
}

bool ControlSlider::onTouchBegan(Touch* touch) {
    if (!canTakeTouch() || !isTouchInside(touch)) return false;
    setSelected(true);
    setValueFromTouch(touch);
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch) {
    // Deselecting the slider during a drag makes the remaining moves do nothing.
    if (m_selected) setValueFromTouch(touch);
}

void ControlSlider::onTouchEnded(Touch*) {
    setSelected(false);
}

void ControlSlider::onTouchCancelled(Touch*) {
    // The value reached so far is kept; a cancel does not go back to the one before the touch.
    setSelected(false);
}

}  // namespace engine
