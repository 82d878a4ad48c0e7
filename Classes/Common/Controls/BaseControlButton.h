// The engine's control button with a touch listener that hears every touch
// phase before the button handles it: code 1 for every touch offered (before
// the button decides whether to claim it), 8 for each move and 64 for the
// end of a claimed touch (before the button's own control events).
// Cancellation is the engine button's alone. The listener target is not
// retained; a destroyed target is skipped. Main thread only.
#pragma once

#include "engine/ControlButton.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Touch;
}  // namespace engine

class BaseControlButton : public engine::ControlButton {
public:
    using ListenerFn = void (engine::Object::*)(engine::Touch* touch, unsigned code);
    enum Phase : unsigned { kPhaseBegan = 1, kPhaseMoved = 8, kPhaseEnded = 64 };

    // Autoreleased; null (the object destroyed) when initialisation fails.
    static BaseControlButton* create(engine::LabelTTF* title, engine::Scale9Sprite* background);
    ~BaseControlButton() override;

    void addListener(engine::Object* target, ListenerFn selector);
    // Clears the target; the selector stays but is no longer called.
    void removeListener();

    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchMoved(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);

    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchMoved(engine::Touch* touch) override { ccTouchMoved(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }

protected:
    BaseControlButton() = default;

private:
    void tell(engine::Touch* touch, unsigned code);

    engine::WeakRef<engine::Object> m_listenerTarget;
    ListenerFn m_listenerSelector = nullptr;
};

#define BASE_CONTROL_LISTENER(fn) static_cast<BaseControlButton::ListenerFn>(&fn)
