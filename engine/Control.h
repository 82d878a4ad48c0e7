// The base of extension controls: a colour-and-opacity layer sized to the
// window when initialised, with enabled, selected and highlighted flags and a
// state. Registered one by one, swallowing, priority 1 by default, on enter.
// Targets per event (several per event, called in registration order; held
// weakly). A disabled control, or one not visible with its ancestors, claims
// no touch.
#pragma once

#include <vector>

#include "engine/LayerRGBA.h"
#include "engine/Object.h"

namespace engine {

using ControlFn = void (Object::*)(Object* sender, unsigned event);

class Control : public LayerRGBA {
public:
    enum Event : unsigned {
        kTouchDown = 1 << 0,
        kDragInside = 1 << 1,
        kDragOutside = 1 << 2,
        kDragEnter = 1 << 3,
        kDragExit = 1 << 4,
        kTouchUpInside = 1 << 5,
        kTouchUpOutside = 1 << 6,
        kCancel = 1 << 7,
        kValueChanged = 1 << 8,
    };
    enum class State { Normal, Highlighted, Disabled, Selected };

    Control();
    bool init() override;

    void addTargetWithActionForControlEvents(Object* target, ControlFn action, unsigned events);
    void removeTargetWithActionForControlEvents(Object* target, ControlFn action, unsigned events);
    // Calls every target registered for any of the events, in registration order.
    void sendActionsForControlEvents(unsigned events);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    State getState() const;

    // The touch in the parent's space against the bounding box.
    virtual bool isTouchInside(Touch* touch);
    // The touch location in the parent's space (world without a parent).
    Vec2 getTouchLocation(Touch* touch) const;
    // Enabled and visible with its ancestors.
    bool canTakeTouch() const;

    void registerWithTouchDispatcher() override;

protected:
    virtual void needsLayout() {}

    struct Target {
        WeakRef<Object> target;
        ControlFn action;
        unsigned events;
    };
    std::vector<Target> m_targets;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
};

}  // namespace engine

#define ENGINE_CONTROL(fn) static_cast<engine::ControlFn>(&fn)
