// SProgressBar: a horizontal bar of two nine-slice sprites, the back sprite
// (track, optional) and the front sprite (fill), with an optional tip label
// "value/maximum". The fill follows the value between a minimum and a
// maximum, drawn at once or by a timed fill that moves the shown percentage
// one point per tick. setValue/setMinValue/setMaxValue only store;
// UpdateBar and setPercent redraw. Main thread.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

// Which change the timed fill animates: 0 increases (decreases jump),
// 2 decreases (increases jump); 1 and 3 fill as 0.
enum enProgressBarDir {
    kProgressBarDirIncrease = 0,
    kProgressBarDirOne = 1,
    kProgressBarDirDecrease = 2,
    kProgressBarDirThree = 3,
};

class SProgressBar : public engine::Layer {
public:
    // Autoreleased; null only when no sprite can be had for the front name.
    static SProgressBar* createWithScale9SpriteFrame(const std::string& frontName,
                                                     const std::string& backName,
                                                     const engine::Rect2& insets);
    SProgressBar();
    ~SProgressBar() override;

    // An empty back name means no track.
    bool initWithSpriteFrame(const std::string& frontName, const std::string& backName,
                             const engine::Rect2& insets);

    void setMinValue(int value) { m_minValue = value; }
    int getMinValue() const { return m_minValue; }
    void setMaxValue(int value) { m_maxValue = value; }
    int getMaxValue() const { return m_maxValue; }
    // Clamped to minimum..maximum while clamping is on.
    void setValue(int value);
    int getValue() const { return m_value; }

    // Redraws from the value; a maximum equal to the minimum draws empty.
    void UpdateBar(bool immediately);
    // Redraws at a percentage (clamped to 0..100); not immediately: the timed
    // fill moves towards it.
    void setPercent(float percent, bool immediately);

    // Full width; the fill shows full width until the next redraw.
    void setWidth(int width);
    int getWidth() const { return m_width; }
    void setDir(enProgressBarDir dir);
    enProgressBarDir getDir() const { return m_dir; }
    // Seconds between two ticks of the timed fill.
    void setDuration(float seconds) { m_stepInterval = seconds; }
    void setBarMinWidth(int width) { m_barMinWidth = width; }
    void setClamVlaue(bool clamp) { m_clampValue = clamp; }

    void setShowTipText(bool show);
    void setTipTextColor(const engine::Color3B& color);
    void setTextFontSize(int size);
    // 0 above the bar, 2 below, anything else centred.
    void setTextVerticalAlign(int align);
    void setTextHorizontalAlign(int align);

    engine::Scale9Sprite* FrontSprite() const { return m_front; }
    engine::Scale9Sprite* BackSprite() const { return m_back; }
    engine::LabelTTF* TipLabel() const { return m_tip; }
    float getTargetPercent() const { return m_targetPercent; }
    float getShownPercent() const { return m_shownPercent; }
    bool isFilling() const { return !m_idle; }

private:
    void drawFill(float percent, bool contentSizeOnly);
    void stopFill();
    void fillTick(float dt);

    engine::Scale9Sprite* m_front = nullptr;  // child of the back sprite, or of the bar
    engine::Scale9Sprite* m_back = nullptr;   // child
    engine::LabelTTF* m_tip = nullptr;        // child
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_value = 0;
    // The value and maximum the tip last showed (formatted only when they change).
    bool m_tipShown = false;
    int m_tipValue = 0;
    int m_tipMax = 0;
    int m_width = 200;
    int m_frontNaturalWidth = 0;
    int m_frontHeight = 0;
    int m_backHeight = 0;
    int m_barMinWidth = 0;
    int m_tipVerticalAlign = 1;
    int m_tipHorizontalAlign = 1;
    float m_targetPercent = 0.f;
    float m_shownPercent = 0.f;
    bool m_idle = true;
    enProgressBarDir m_dir = kProgressBarDirIncrease;
    float m_stepInterval = 0.05f;
    bool m_clampValue = false;
};
