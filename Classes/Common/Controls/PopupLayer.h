// A full-window touch catcher put under pop-ups. It draws nothing.
//
// After init: sized to the window, touch on, priority -200, full-touch mode
// and swallowing. Registered as a targeted delegate with the stored priority
// and swallowing flag when it enters the scene; the setters only store, so a
// priority or swallowing change takes effect at the next entry, the full mode
// at the next touch.
//
// Touch began: refused while the layer or an ancestor is hidden; claimed in
// full mode; otherwise a touch outside (0, 0, content size) runs the
// touch-out callback as (layer, null) and is claimed when that callback is
// set, else left to the handlers below; a touch inside is claimed. Touch
// ended: while visible and without a touch-out callback, every tap callback
// runs in the order added as (layer, Vec2* end point in layer space).
//
// Callbacks run over a snapshot with the layer kept alive: a callback may
// remove tap callbacks (a removed one that has not run yet is skipped), add
// some (they run from the next tap) or take the layer off its parent.
// Targets are not retained; a destroyed target is skipped. Main thread only.
#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class Touch;
}  // namespace engine

class PopupLayer : public engine::Layer {
public:
    static constexpr int kDefaultPriority = -200;

    // A control callback: target (weak) and member function.
    struct TapFuncMeta {
        TapFuncMeta() = default;
        TapFuncMeta(engine::Object* target, engine::CallNDFn selector);
        // Compares the member function only.
        bool operator==(engine::CallNDFn selector) const { return m_selector == selector; }
        bool isValid() const { return m_target.get() != nullptr && m_selector != nullptr; }
        void operator()(engine::Node* node, void* data) const;

        engine::WeakRef<engine::Object> m_target;
        engine::CallNDFn m_selector = nullptr;
    };

    // Autoreleased; null when init fails.
    static PopupLayer* create();
    PopupLayer();
    ~PopupLayer() override;

    bool init() override;

    void setPriority(int priority) { m_priority = priority; }
    int getPriority() const { return m_priority; }
    void setTouchFullMode(bool full) { m_touchFullMode = full; }
    bool isTouchFullMode() const { return m_touchFullMode; }
    // Stores only (the engine layer would re-register at once).
    void setSwallowsTouches(bool swallows) override { m_swallows = swallows; }

    // False for a null target or member function, or a member function
    // already added (whatever its target).
    bool addTapFunc(engine::Object* target, engine::CallNDFn selector);
    void removeTabFunc(engine::CallNDFn selector);
    size_t getTapFuncCount() const { return m_tapFuncs.size(); }
    // Replaces it without a test; (null, null) clears it.
    void setTouchOutFunc(engine::Object* target, engine::CallNDFn selector);
    const TapFuncMeta& getTouchOutFunc() const { return m_touchOutFunc; }

    void execCallbackFuncs(engine::Touch* touch);

    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }

private:
    bool hasTapFunc(const TapFuncMeta& meta) const;

    std::vector<TapFuncMeta> m_tapFuncs;
    TapFuncMeta m_touchOutFunc;
    int m_priority = 0;
    bool m_touchFullMode = false;
};
