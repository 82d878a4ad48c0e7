// A node that ignores its anchor and, initialised through its own init, is
// sized to the window. It takes touches and keys while running:
// entering with touch enabled calls registerWithTouchDispatcher() (one by
// one with the priority and swallow flag, or all at once with the priority);
// exit unregisters. Toggling touch while running registers or unregisters at
// once; a priority change while registered applies at once. Keys enabled
// registers the layer for back and menu while running.
#pragma once

#include "engine/KeyDelegate.h"
#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace engine {

class Layer : public Node, public TouchDelegate, public KeyDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();  // autoreleased
    Layer();
    ~Layer() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallows; }
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keysEnabled; }

    // Called on enter with touch enabled (and when touch is enabled while
    // running); override to register differently.
    virtual void registerWithTouchDispatcher();
    // Whether this layer is registered with the touch dispatcher.
    bool isTouchRegistered() const;

protected:
    void unregisterTouch();

    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_swallows = true;
    bool m_keysEnabled = false;
};

}  // namespace engine
