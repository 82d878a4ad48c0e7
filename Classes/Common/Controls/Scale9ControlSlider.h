// A horizontal integer slider on the engine's control: a track of two end
// caps and a row of whole fill tiles, a thumb dragged along it and an
// optional "%d/%d" tip (value / maximum) centred on it.
//
// The track runs from x 10 to width - 10; the width is rounded up to whole
// tiles (2 x cap width + n x tile width). Besides the range a drag is held
// to an allowed range, which setMinimumValue / setMaximumValue reset to the
// range and the allowed setters can narrow. Every setValue sends the
// control's value-changed event; the drag callback gets (slider, int* the
// value before the change). A touch-down sets the value under the finger,
// moves follow it and the release keeps it; a cancelled touch ends the drag
// the same way without a change. The tip label, the thumb and the track are
// missing when a frame name was null: such a slider ignores drags. Created,
// its content size is the window's until a layout (or the caller) sizes it.
// Main thread only.
#pragma once

#include "engine/Control.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Sprite;
class Touch;
}  // namespace engine

class RepeatProgressBar;

class Scale9ControlSlider : public engine::Control {
public:
    static constexpr float kTrackMargin = 10.f;
    static constexpr int kTipFontSize = 18;

    // Autoreleased; null only when the control cannot initialise.
    static Scale9ControlSlider* create(int width, int height, const char* capFrame, const char* fillFrame,
                                       const char* thumbFrame);
    Scale9ControlSlider(int width, int height);
    ~Scale9ControlSlider() override;

    // False, nothing built, when a name is null.
    bool initWithScale9Sprites(const char* capFrame, const char* fillFrame, const char* thumbFrame);

    virtual int getValue() const { return m_value; }
    virtual void setValue(int value);
    virtual int getMinimumValue() const { return m_minimum; }
    virtual void setMinimumValue(int value);
    virtual int getMaximumValue() const { return m_maximum; }
    virtual void setMaximumValue(int value);
    virtual int getMinimumAllowedValue() const { return m_minimumAllowed; }
    virtual void setMaximumAllowedValue(int value);
    virtual int getMaximumAllowedValue() const { return m_maximumAllowed; }
    virtual void setMinimumAllowedValue(int value);

    void setEnabled(bool enabled) override;
    void setShowTipText(bool show);
    void setTextFontSize(int size);
    void setTipTextColor(const engine::Color3B& color);
    void setCustomTouchHeight(int height) { m_customTouchHeight = height; }
    int getCustomTouchHeight() const { return m_customTouchHeight; }
    void setDragSliderCallback(engine::Object* target, engine::CallNDFn selector);

    // The value a track point gives (slider space x).
    int valueForLocation(float x) const;
    // The track's width after rounding to whole tiles.
    float getSliderWidth() const { return m_width; }
    float getSliderHeight() const { return m_height; }

    engine::Sprite* getThumb() const { return m_thumb; }
    engine::Sprite* getLeftCap() const { return m_leftCap; }
    engine::Sprite* getRightCap() const { return m_rightCap; }
    RepeatProgressBar* getFillBar() const { return m_fill; }
    engine::LabelTTF* getTipLabel() const { return m_tip; }

    // --- engine --------------------------------------------------------------
    void registerWithTouchDispatcher() override;
    bool isTouchInside(engine::Touch* touch) override;
    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchMoved(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    virtual void ccTouchCancelled(engine::Touch* touch);
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchMoved(engine::Touch* touch) override { ccTouchMoved(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }
    void onTouchCancelled(engine::Touch* touch) override { ccTouchCancelled(touch); }

protected:
    void needsLayout() override;

private:
    engine::Vec2 locationFromTouch(engine::Touch* touch) const;
    void sliderBegan(const engine::Vec2& location);
    void sliderMoved(const engine::Vec2& location);
    void sliderEnded();
    void callDrag(int previous);

    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_minimumAllowed = 0;
    int m_maximumAllowed = 0;
    engine::WeakRef<engine::Object> m_dragTarget;
    engine::CallNDFn m_dragSelector = nullptr;
    float m_width;
    float m_height;
    engine::LabelTTF* m_tip = nullptr;  // a child, as are the sprites below
    int m_customTouchHeight = -1;
    RepeatProgressBar* m_fill = nullptr;
    engine::Sprite* m_thumb = nullptr;
    engine::Sprite* m_leftCap = nullptr;
    engine::Sprite* m_rightCap = nullptr;
};
