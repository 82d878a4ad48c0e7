// The on/off slider switch ("SwitchButton.xml", layout element
// "SwitchButton"): track "1" (its size is the switch's), off area "2", on
// area "3", thumb "4" with its state label "4/1". A tap on the thumb toggles;
// a horizontal drag of 16 points or more sets the state by the area under
// the finger. When a touch changed the state the thumb glides to its place in
// 0.2 s and the callback gets (this switch, pointer to the state); setOn
// snaps without a callback. A targeted, swallowing touch handler while on
// the stage and touchable. Main thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/SFileNode.h"
#include "engine/Object.h"
#include "engine/TouchDelegate.h"

namespace engine {
class LabelTTF;
class Sprite;
class Touch;
}  // namespace engine

class SwitchButton : public SFileNode, public engine::TouchDelegate {
public:
    static constexpr const char* kLayout = "SwitchButton.xml";
    static constexpr float kDragDistance = 16.f;
    static constexpr float kGlideSeconds = 0.2f;
    static constexpr const char* kThumbOn = "progbar3_thumb.png";
    static constexpr const char* kThumbOff = "progbar3_thumb1.png";
    static constexpr int kGlideTag = 0x5b;

    // Loads the layout at once; autoreleased; null when the layout fails.
    static SwitchButton* create(int priority);

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setEnable(bool enable) { m_enabled = enable; }
    bool isEnable() const { return m_enabled; }
    // Registers (touchable) or unregisters with the touch dispatcher.
    void setTouchable(bool touchable);
    bool isTouchable() const { return m_touchable; }
    bool isRegistered() const { return m_registered; }
    void setPriority(int priority);
    int getriority() const { return m_touchPriority; }
    void setTapFunc(engine::Object* target, engine::CallNDFn fn);

    engine::Sprite* getThumb() const { return m_thumb; }
    engine::LabelTTF* getStateLabel() const { return m_label; }
    // Thumb place, label and frame by the state.
    void onMoveStateSpriteFinished();

private:
    explicit SwitchButton(int priority);
    static bool isTouchIn(const engine::Node* node, const engine::Touch* touch);

    bool m_on = false;
    bool m_enabled = true;
    bool m_touchable = true;
    bool m_registered = false;
    bool m_moved = false;
    bool m_stateAtStart = false;
    int m_touchPriority;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_fn = nullptr;
    engine::Vec2 m_touchStart{0.f, 0.f};
    engine::Node* m_track = nullptr;  // controls of the layout
    engine::Sprite* m_thumb = nullptr;
    engine::Node* m_offArea = nullptr;
    engine::Node* m_onArea = nullptr;
    engine::LabelTTF* m_label = nullptr;
};

// Builds the layout element "SwitchButton" at the element's priority.
class SwitchButtonFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
