// A slider: background, progress and thumb sprites; float minimum, maximum
// and value, the value clamped to [minimum, maximum]. A maximum at or below
// the minimum becomes equal to it (value = minimum). Thumb x =
// (value - min) / (max - min) x background width (0 for an empty range); the
// progress sprite's rectangle width equals the thumb x. A began inside the
// bounding box selects the thumb and sets the value from the touch x; moves
// set it; ended deselects. Every change of value sends value changed.
#pragma once

#include "engine/Control.h"

namespace engine {

class Sprite;

class ControlSlider : public Control {
public:
    // Autoreleased; null when a sprite is null.
    static ControlSlider* create(Sprite* background, Sprite* progress, Sprite* thumb);
    ~ControlSlider() override;

    virtual bool initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb);

    void setValue(float value);
    float getValue() const { return m_value; }
    void setMinimumValue(float v);
    float getMinimumValue() const { return m_min; }
    void setMaximumValue(float v);
    float getMaximumValue() const { return m_max; }
    float thumbX() const;

    Sprite* getBackgroundSprite() const { return m_background; }
    Sprite* getProgressSprite() const { return m_progress; }
    Sprite* getThumbSprite() const { return m_thumb; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    void needsLayout() override;

private:
    void setValueFromTouch(Touch* touch);

    Sprite* m_background = nullptr;  // children
    Sprite* m_progress = nullptr;
    Sprite* m_thumb = nullptr;
    float m_progressHeight = 0.f;
    float m_progressY = 0.f;
    float m_value = 0.f;
    float m_min = 0.f;
    float m_max = 1.f;
};

}  // namespace engine
