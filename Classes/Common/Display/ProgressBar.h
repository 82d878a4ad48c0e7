// ProgressBar: a bar sprite cropped by the engine's progress timer (bar
// type, filling from the left), over an optional background sprite, with a
// centred tip label "value/maximum". Each UpdateBar runs the timer from the
// previous value's percentage to the current one over the duration.
// setValue/setMaxValue only store. Main thread.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

class ProgressBar : public engine::Layer {
public:
    // Autoreleased; an empty back name means no background. Null when no bar
    // sprite can be had.
    static ProgressBar* createWithSpriteFrame(const std::string& frontName, const std::string& backName);
    ~ProgressBar() override;

    bool initWithSpriteFrame(const std::string& frontName, const std::string& backName);

    void setMaxValue(int value) { m_maxValue = value; }
    int getMaxValue() const { return m_maxValue; }
    // Keeps the value before as the start of the next fill.
    void setValue(int value);
    int getValue() const { return m_value; }
    int getPreviousValue() const { return m_previousValue; }

    // Animated redraw from the previous value; a maximum of 0 or below shows 0 %.
    void UpdateBar();
    // Stops the fill and shows the value at once; the previous value stays.
    void setValueImmediately(int value);
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setBarChangeRate(const engine::Vec2& rate);
    void setMidpoint(const engine::Vec2& midpoint);
    void setAntiAliasTexParameters();

    void setShowTipText(bool show);
    void setTipTextColor(const engine::Color3B& color);
    void setTextFontSize(int size);

    engine::ProgressTimer* Timer() const { return m_timer; }
    engine::Sprite* Background() const { return m_background; }
    engine::LabelTTF* TipLabel() const { return m_tip; }

private:
    float percentOf(int value) const;

    int m_maxValue = 100;
    int m_value = 100;
    int m_previousValue = 100;
    engine::Sprite* m_background = nullptr;    // child
    engine::ProgressTimer* m_timer = nullptr;  // child
    engine::LabelTTF* m_tip = nullptr;         // child
    float m_duration = 0.f;
};
