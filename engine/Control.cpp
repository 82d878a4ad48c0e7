/*
 * Keeps a control's flags and its list of targets, and passes events on to them. Each flag setter
 * ends in needsLayout, the hook where a subclass brings its looks in line with getState. The touch
 * handlers of button and slider ask canTakeTouch and isTouchInside before they claim a touch.
 */
#include "engine/Control.h"

#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Control::Control() {
    m_touchEnabled = true;
    m_touchMode = TouchMode::OneByOne;
    m_touchPriority = 1;
    m_swallows = true;
}

bool Control::init() {
    return LayerRGBA::init();
}

void Control::addTargetWithActionForControlEvents(Object* target, ControlFn action, unsigned events) {
    if (!target || !action || events == 0) return;
    m_targets.push_back(Target{WeakRef<Object>(target), action, events});
}

void Control::removeTargetWithActionForControlEvents(Object* target, ControlFn action, unsigned events) {
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        // A null action matches every action of the target.
        if (it->target.raw() == target && (!action || it->action == action)) {
            // Only the given bits go: an entry for 33 (touch down and touch up inside) less 1
            // stays registered for 32.
            it->events &= ~events;
            if (it->events == 0) {
                it = m_targets.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void Control::sendActionsForControlEvents(unsigned events) {
    // Holds the control through the loop, since an action may drop the last other reference to it.
    retain();
    for (unsigned bit = 1; bit <= kValueChanged; bit <<= 1) {
        if (!(events & bit)) continue;
        // Copied afresh for each event bit, so actions may add or remove targets without breaking
        // the iteration.
        std::vector<Target> snapshot = m_targets;
        for (const Target& t : snapshot) {
            if (!(t.events & bit)) continue;
            Object* obj = t.target.get();
            if (!obj) continue;
            obj->retain();
            (obj->*t.action)(this, bit);
            obj->release();
        }
    }
    release();
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

Control::State Control::getState() const {
    // Disabled wins over selected, and selected over highlighted.
    if (!m_enabled) return State::Disabled;
    if (m_selected) return State::Selected;
    if (m_highlighted) return State::Highlighted;
    return State::Normal;
}

Vec2 Control::getTouchLocation(Touch* touch) const {
    if (!touch) return Vec2();
    Node* parent = getParent();
    return parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool Control::isTouchInside(Touch* touch) {
    return boundingBox().containsPoint(getTouchLocation(touch));
}

bool Control::canTakeTouch() const {
    return m_enabled && isVisibleWithAncestors();
}

void Control::registerWithTouchDispatcher() {
    TouchDispatcher::get().addTargetedDelegate(this, m_touchPriority, true);
}

}  // namespace engine
