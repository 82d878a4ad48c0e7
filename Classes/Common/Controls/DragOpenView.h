// A slide-out panel (a singleton): the sprite "NullFrame.png" left of the
// layer's origin and a control button "Change" as its handle. The layer
// joins the running scene at z 4, at (0, window height / 2). Dragging the
// handle moves the panel along x within 0..150 and opens it when the last
// move went right (closes it otherwise); a tap toggles it. While not
// dragged the panel moves 10 points a frame toward 150 when open, toward 0
// when closed. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class BaseControlButton;

class DragOpenView : public engine::Layer {
public:
    static constexpr int kSceneZOrder = 4;
    static constexpr float kPanelOffsetX = -450.f;

    // Created (and added to the running scene) on first use.
    static DragOpenView* getInstance();
    static void releaseInstance();

    // Scale-9 backgrounds "button.png" and "buttonHighlighted.png", title in
    // "Marker Felt" 30, (159, 168, 176), white while highlighted.
    static BaseControlButton* standardButtonWithTitle(const char* title);

    bool init() override;
    void update(float dt) override;

    virtual void show() {}
    virtual void hide() {}
    virtual void onMenuClick(engine::Object*) {}

    // The handle's listener (codes 1, 8, 64).
    void returnTouchHandle(engine::Touch* touch, unsigned code);
    // Clamped to lowest..highest x.
    float returnMaxOrMin(float x) const;

    bool isDragging() const { return m_dragging; }
    bool isOpen() const { return m_open; }
    BaseControlButton* getButton() const { return m_button; }
    engine::Sprite* getPanel() const { return m_panel; }

protected:
    DragOpenView() = default;
    ~DragOpenView() override;

private:
    void onButtonCancel(engine::Object* sender, unsigned event);

    bool m_dragging = false;
    int m_maxX = 150;
    int m_minX = 0;
    bool m_open = false;
    float m_touchX = 0.f;
    float m_panelX = 0.f;
    float m_step = 10.f;
    engine::Sprite* m_panel = nullptr;      // child
    BaseControlButton* m_button = nullptr;  // child

    static DragOpenView* s_instance;
};
