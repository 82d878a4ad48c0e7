// A button: a title label and a nine-piece background per state, with
// per-state title text and colour falling back to the normal state's.
// Content size = the preferred size when one is set, else the title size
// plus 12 points left and right and 8 above and below.
// Touch: began inside -> highlighted, touch down; each move -> drag enter or
// exit when that changes, then drag inside or outside (the highlight
// follows); ended -> highlight off, touch up inside or outside; cancelled ->
// highlight off, cancel. With zoom-on-touch-down (default on) its scale is
// 1.1 x its own while highlighted, restored at once on release.
#pragma once

#include <map>
#include <string>

#include "engine/Control.h"

namespace engine {

class LabelTTF;
class Scale9Sprite;

class ControlButton : public Control {
public:
    static constexpr float kMarginX = 12.f;
    static constexpr float kMarginY = 8.f;
    static constexpr float kZoom = 1.1f;

    // Autoreleased; a null title gets an empty label.
    static ControlButton* create(LabelTTF* title, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& font, float size);
    ~ControlButton() override;

    virtual bool initWithLabelAndBackground(LabelTTF* title, Scale9Sprite* background);

    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // The background shown now.
    Scale9Sprite* getBackgroundSprite() const { return m_currentBackground; }
    LabelTTF* getTitleLabel() const { return m_title; }

    void setPreferredSize(const Size2& size);
    Size2 getPreferredSize() const { return m_preferred; }
    void setZoomOnTouchDown(bool on) { m_zoom = on; }
    bool getZoomOnTouchDown() const { return m_zoom; }

    void setHighlighted(bool highlighted) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    void needsLayout() override;

private:
    LabelTTF* m_title = nullptr;                  // child
    Scale9Sprite* m_currentBackground = nullptr;  // child, one of the state sprites
    std::map<State, std::string> m_titles;
    std::map<State, Color3B> m_colors;
    std::map<State, Scale9Sprite*> m_backgrounds;  // retained
    Size2 m_preferred;
    bool m_hasPreferred = false;
    bool m_zoom = true;
    bool m_inside = false;
    bool m_zoomed = false;
    float m_baseScaleX = 1.f;
    float m_baseScaleY = 1.f;
};

}  // namespace engine
