/*
 * Turns a bounded integer into a knob position on an arc, and vertical finger movement back into
 * that integer. The value and limit setters clamp and then go through updateSliderLocation, which
 * places the knob and the fill, redraws the clip if m_markersDirty is set and can fire the drag
 * callback. ccTouchBegan stores the start value and point, and later moves are measured from those
 * two, not from the previous move. onEnter and onExit add and remove the touch registration.
 */
#include "UI/Dialog/BattleHub/ArcSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// The control at the path, of class T; missing or of another class is logged.
template <class T>
T* findTyped(SFileNode* node, const char* path, engine::Node* from = nullptr) {
    engine::Node* found = node->FindControl(path, from);
    // Casting null gives null, so one test covers both failures; found tells them apart in the
    // log.
    T* typed = dynamic_cast<T*>(found);
    if (!typed)
        engine::Log::print("ArcSlider::initLayout() %s %s in %s, left off", path,
                           found ? "is not of the class it needs" : "is missing",
                           node->getXmlFilePath().c_str());
    return typed;
}

}  // namespace

ArcSlider* ArcSlider::create(int priority) {
    ArcSlider* slider = new ArcSlider(priority);
    if (!slider->initLayout()) {
        engine::Log::print("ArcSlider::create() cannot load %s", slider->getXmlFilePath().c_str());
        slider->release();
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

// The base gets one less than the slider's own touch priority: -100 gives -101 for the layout and
// -100 for the drag.
ArcSlider::ArcSlider(int priority) : SFileNode(kLayoutFile, priority - 1), m_touchPriority(priority) {
    ignoreAnchorPointForPosition(false);
}

ArcSlider::~ArcSlider() {
    // The dispatcher must not keep a destroyed delegate; this does nothing if onExit has already
    // unregistered it.
    unregister();
}

bool ArcSlider::initLayout() {
    if (!SFileNode::initLayout()) return false;
    engine::Node* arc = FindControl("1/0/1");
    setContentSize(arc ? arc->getContentSize() : engine::Size2(1.f, 1.f));
    m_fill = findTyped<engine::ProgressTimer>(this, "1/1");
    m_knob = findTyped<engine::Node>(this, "1/2");
    m_clip = findTyped<engine::ClippingNode>(this, "1/0");
    m_area = findTyped<engine::Node>(this, "1/3");
    m_marker = findTyped<engine::Node>(this, "1/4");
    m_labelHolder = findTyped<engine::Node>(this, "1/5");
    m_label = m_labelHolder ? findTyped<engine::LabelTTF>(this, "1", m_labelHolder) : nullptr;
    // The radius is the knob's x as laid out, so it has to be read before updateSliderLocation
    // below moves the knob.
    m_radius = m_knob ? m_knob->getPositionX() : 0.f;
    updateSliderLocation(false);
    showSecondLimit(false);
    return true;
}

// --- values ------------------------------------------------------------------------

void ArcSlider::setValue(int value, bool notify) {
    if (value < m_min) value = m_min;
    if (value > m_max) value = m_max;
    m_value = value;
    updateSliderLocation(notify);
}

void ArcSlider::setMinValue(int value) {
    m_min = value;
    setValue(m_value, false);
}

void ArcSlider::setMaxValue(int value) {
    // A maximum below the minimum is raised to it, so set the minimum first: with minimum 10,
    // setMaxValue(5) stores 10.
    m_max = std::max(value, m_min);
    if (m_max > 0 && m_customStep != -1) m_customStep = std::min(m_customStep, m_max);
    // Marked before setValue, because the redraw happens in the updateSliderLocation call inside
    // it.
    m_markersDirty = true;
    setValue(m_value, false);
    showSecondLimit(m_secondMax >= 0 && m_secondMax != m_max);
}

void ArcSlider::set2ndMaxValue(int value) {
    m_secondMax = value;
    m_markersDirty = true;
    setValue(m_value, false);
    const bool shown = m_secondMax >= 1 && m_secondMax != m_max;
    showSecondLimit(shown);
    if (shown && m_label) m_label->setString(std::to_string(m_secondMax));
}

void ArcSlider::setCustomStep(int step) {
    if (step < 0) {
        m_customStep = -1;
        return;
    }
    // Step 0 becomes 1, so the stored step is either -1 or at least 1, which getStep uses to tell
    // automatic from fixed.
    step = std::max(step, 1);
    if (m_max > 0) step = std::min(step, m_max);
    m_customStep = step;
}

// Returns a fraction, not a number up to 100: with limits 10..60, value 20 gives 0.2. The early
// returns keep an empty range from dividing by zero.
float ArcSlider::getPercentage() const {
    if (m_max == 0) return 0.f;
    if (m_max == m_min) return 1.f;
    return static_cast<float>(m_value - m_min) / static_cast<float>(m_max - m_min);
}

// The automatic step is 1 up to a maximum of 200, then a hundredth of the maximum cut to a whole
// number: 250 gives 2.
int ArcSlider::getStep() const {
    if (m_customStep >= 1) return m_customStep;
    if (m_max <= 200) return 1;
    return static_cast<int>(static_cast<float>(m_max) * 0.01f);
}

// --- touch registration --------------------------------------------------------------

void ArcSlider::unregister() {
    if (!m_registered) return;
    engine::TouchDispatcher::get().removeDelegate(this);
    m_registered = false;
}

// Registered only while in the scene, so a slider never shown holds no
// registration (and no reference) in the dispatcher.
void ArcSlider::setTouchable(bool touchable) {
    m_touchable = touchable;
    // Unregistering first means repeated calls, as from onEnter or setPriority, leave one
    // registration at the current priority.
    unregister();
    if (m_touchable && isRunning()) {
        engine::TouchDispatcher::get().addTargetedDelegate(this, m_touchPriority, true);
        m_registered = true;
    }
}

void ArcSlider::setPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    if (m_touchable) setTouchable(true);
}

void ArcSlider::setEnable(bool enable) {
    setTouchable(enable);
    ZurEvadi::setNodeGrayMode(GetContent(), !enable);
}

void ArcSlider::setDragSliderCallback(engine::Object* target, engine::CallNDFn selector) {
    // Held weakly: the slider does not keep its target alive, and updateSliderLocation tests it
    // before each callback.
    m_dragTarget.reset(target);
    m_dragSelector = selector;
}

void ArcSlider::onEnter() {
    SFileNode::onEnter();
    // Entering only marks the clip; it is redrawn by the next updateSliderLocation that gets past
    // the equal-limits case.
    m_markersDirty = true;
    setTouchable(m_touchable);
}

void ArcSlider::onExit() {
    unregister();
    SFileNode::onExit();
}

// --- geometry ------------------------------------------------------------------------

float ArcSlider::angleForValue(int value) const {
    // The range cancels out, leaving (1 - 2 * percentage) * 33 degrees: with limits 0..100, value
    // 25 gives 16.5, 50 gives 0 and 100 gives -33.
    const float range = static_cast<float>(m_max - m_min + 1);
    const float half = range / 2.f;
    if (half < 0.001f) return 0.f;
    float percentage;
    if (m_max == 0)
        percentage = 0.f;
    else if (m_max == m_min)
        percentage = 1.f;
    else
        percentage = static_cast<float>(value - m_min) / static_cast<float>(m_max - m_min);
    return (half - percentage * range) / half * kHalfAngle;
}

float ArcSlider::calculateSliderAngle() const {
    return angleForValue(m_value);
}

engine::Vec2 ArcSlider::calculateSliderLocation(float angle) const {
    // The sign flips between node rotation and the trigonometric angle, so positive angles lie
    // below the horizontal: radius 300 at 33 degrees gives about (251.6, -163.4).
    const float theta = -angle * kPi / 180.f;
    return engine::Vec2(m_radius * std::cos(theta), m_radius * std::sin(theta));
}

void ArcSlider::showSecondLimit(bool shown) {
    if (m_marker) m_marker->setVisible(shown);
    if (m_labelHolder) m_labelHolder->setVisible(shown);
}

void ArcSlider::updateSliderLocation(bool notify) {
    // With a single possible value the knob goes to one end, the top for a limit of 1 or more and
    // the bottom otherwise. The return skips the redraw and the callback, so m_markersDirty stays
    // set for a later call.
    if (m_max == m_min) {
        const float angle = m_max < 1 ? kHalfAngle : -kHalfAngle;
        if (m_knob) {
            m_knob->setRotation(angle);
            m_knob->setPosition(calculateSliderLocation(angle));
        }
        if (m_fill) m_fill->setPercentage(100.f);
        return;
    }
    const float angle = calculateSliderAngle();
    if (m_knob) {
        m_knob->setRotation(angle);
        m_knob->setPosition(calculateSliderLocation(angle));
    }
    if (m_fill && m_max - m_min > 0) {
        // The fill is pulled in by 4 near both ends: 90 shows as 86 and 10 as 14, while 22 to 77
        // pass unchanged.
        float p = getPercentage() * 100.f;
        if (p > 77.f)
            p -= 4.f;
        else if (p < 22.f)
            p += 4.f;
        m_fill->setPercentage(p);
    }
    if (m_markersDirty) {
        redrawMarkers();
        m_markersDirty = false;
    }
    if (notify) {
        engine::Object* target = m_dragTarget.get();
        if (target && m_dragSelector) {
            // Retained across the call, so a callback that drops the last other reference cannot
            // destroy the target midway.
            target->retain();
            (target->*m_dragSelector)(this, nullptr);
            target->release();
        }
    }
}

void ArcSlider::redrawMarkers() {
    if (!m_clip) return;
    // A draw node made here is found again on later calls and cleared, not replaced.
    engine::DrawNode* stencil = dynamic_cast<engine::DrawNode*>(m_clip->getStencil());
    if (!stencil) {
        stencil = engine::DrawNode::create();
        m_clip->setStencil(stencil);
    }
    stencil->clear();
    const engine::Color4F white(1.f, 1.f, 1.f, 1.f);
    const bool drawable = m_secondMax >= 0 && m_secondMax < m_max;
    // Without a second limit below the maximum the stencil covers the whole frame, so the arc is
    // not cut.
    if (!drawable) {
        const engine::Vec2 rect[4] = {{kClipLeft, -kClipHalfHeight},
                                      {kClipRight, -kClipHalfHeight},
                                      {kClipRight, kClipHalfHeight},
                                      {kClipLeft, kClipHalfHeight}};
        stencil->drawPolygon(rect, 4, white, 1.f, white);
        if (m_area) m_area->setVisible(false);
        return;
    }
    const float a = angleForValue(m_secondMax);
    const float theta = -a * kPi / 180.f;
    const engine::Vec2 at = calculateSliderLocation(a) + engine::Vec2(1.f, 0.f);
    if (m_marker) {
        m_marker->setRotation(a);
        m_marker->setPosition(at);
    }
    const float s = std::sin(theta);
    const float t = std::tan(theta);
    // Besides 8 to the right, the label shifts at right angles to the ray by 18 * tan(theta),
    // which is nothing at the middle and grows towards the ends.
    if (m_labelHolder) m_labelHolder->setPosition(at + engine::Vec2(8.f - 18.f * s * t, 18.f * s));
    // The upper edge follows the ray from the origin through the second limit, hence y = x *
    // tan(theta) at both sides. With limits 0..100 and a second limit of 75, theta is 16.5 degrees
    // and the edge runs from y 59.2 at x 200 to y 106.6 at x 360.
    const engine::Vec2 cut[4] = {{kClipLeft, -kClipHalfHeight},
                                 {kClipRight, -kClipHalfHeight},
                                 {kClipRight, kClipRight * t},
                                 {kClipLeft, kClipLeft * t}};
    stencil->drawPolygon(cut, 4, white, 1.f, white);
    if (m_area) m_area->setVisible(true);
}

// --- touch ---------------------------------------------------------------------------

bool ArcSlider::isTouchSlider(engine::Touch* touch) const {
    if (!m_knob) return false;
    // Tested in the knob's own space, so the grown area turns with it: a 40 by 40 knob accepts -20
    // to 60 on both axes.
    const engine::Vec2 p = m_knob->convertTouchToNodeSpace(touch);
    const engine::Size2& size = m_knob->getContentSize();
    const engine::Rect2 area(-kKnobTouchMargin, -kKnobTouchMargin, size.width + 2.f * kKnobTouchMargin,
                             size.height + 2.f * kKnobTouchMargin);
    return area.containsPoint(p);
}

bool ArcSlider::ccTouchBegan(engine::Touch* touch) {
    if (!m_touchable || !isVisible() || !isParentVisible() || !isTouchSlider(touch)) return false;
    m_startValue = m_value;
    m_touchDown = convertTouchToNodeSpace(touch);
    return true;
}

void ArcSlider::ccTouchMoved(engine::Touch* touch) {
    updateSliderLocation(touch, true);
}

void ArcSlider::ccTouchEnded(engine::Touch* touch) {
    updateSliderLocation(touch, true);
}

void ArcSlider::updateSliderLocation(engine::Touch* touch, bool notify) {
    if (!m_knob) return;
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    float height = getContentSize().height;
    if (!(height > 0.f)) height = 1.f;
    const float range = static_cast<float>(m_max - m_min + 1);
    // Upward movement raises the value: with limits 0..100 and height 202, moving 50 up gives 50 *
    // 101 / 202 = 25.
    const float d = (p.y - m_touchDown.y) * range / height;
    if (d > 0.f) {
        m_value = static_cast<float>(m_max - m_startValue) > d ? static_cast<int>(m_startValue + d) : m_max;
    } else if (d < 0.f) {
        m_value = static_cast<float>(m_startValue) + d > static_cast<float>(m_min)
                      ? static_cast<int>(m_startValue + d)
                      : m_min;
    } else {
        return;
    }
    // The maximum is exempt from snapping so that it stays reachable: with step 30 and maximum
    // 100, 95 becomes 90 but 100 stays. Steps count from 0, not from the minimum, so a result can
    // fall below it and is raised again: with minimum 10, 25 becomes 0 and then 10.
    if (m_value < m_max) {
        const int step = getStep();
        m_value = m_value / step * step;
        if (m_value < m_min) m_value = m_min;
    }
    updateSliderLocation(notify);
}
