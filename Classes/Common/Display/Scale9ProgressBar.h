// Scale9ProgressBar: a track of two end caps ("<corner>_01.png",
// "<corner>_02.png") and a middle frame tiled between them (a
// RepeatProgressBar of whole frames), with a nine-slice thumb stretched over
// it from the left (or the bottom, vertical) in proportion to
// value / maximum, and an optional tip label "value/maximum". Setting the
// content size places the tip and redraws at once. Main thread.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

class RepeatProgressBar;
namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class Scale9ProgressBar : public engine::Layer {
public:
    // Autoreleased; null when any name is null.
    static Scale9ProgressBar* create(int width, int height, const char* cornerName, const char* middleName,
                                     const char* thumbName, const engine::Rect2& insets);
    Scale9ProgressBar(int width, int height);

    bool initWithSpriteFrame(const char* cornerName, const char* middleName, const char* thumbName,
                             const engine::Rect2& insets);

    void setMaxValue(int value) { m_maxValue = value; }
    int getMaxValue() const { return m_maxValue; }
    // Keeps the value before as the previous value.
    void setValue(int value);
    int getValue() const { return m_value; }
    int getPreviousValue() const { return m_previousValue; }
    void setHor(bool horizontal) { m_horizontal = horizontal; }
    bool isHor() const { return m_horizontal; }

    // Immediately: the thumb at once. Otherwise a timed fill (0.5 s ticks,
    // 0.05 of the range each) from a full thumb. A maximum of 0 or below
    // shows the thumb at its minimum size.
    void UpdateBar(bool immediately);

    using engine::Layer::setContentSize;
    void setContentSize(const engine::Size2& size) override;

    void setShowTipText(bool show);
    void setTipTextColor(const engine::Color3B& color);
    void setTextFontSize(int size);
    // 0 above the bar, 2 below, anything else centred.
    void setTextVerticalAlign(int align);

    const engine::Size2& getBarSize() const { return m_barSize; }
    const engine::Size2& getThumbMinSize() const { return m_thumbMinSize; }
    float getShownRatio() const { return m_shownRatio; }
    bool isFilling() const { return m_scheduled; }
    engine::Sprite* LeftCap() const { return m_leftCap; }
    engine::Sprite* RightCap() const { return m_rightCap; }
    RepeatProgressBar* Middle() const { return m_middle; }
    engine::Scale9Sprite* Thumb() const { return m_thumb; }
    engine::LabelTTF* TipLabel() const { return m_tip; }

private:
    void sizeThumb(float xRatio, float yRatio);
    void fillTick(float dt);

    int m_previousValue = 0;
    int m_maxValue = 100;
    int m_value = 0;
    bool m_horizontal = true;
    engine::Size2 m_thumbMinSize;
    engine::Size2 m_barSize;
    float m_xRatio = 1.f;
    float m_yRatio = 1.f;
    float m_shownRatio = 1.f;
    bool m_scheduled = false;
    int m_tipVerticalAlign = 1;
    engine::Sprite* m_leftCap = nullptr;      // child
    engine::Sprite* m_rightCap = nullptr;     // child
    RepeatProgressBar* m_middle = nullptr;    // child
    engine::Scale9Sprite* m_thumb = nullptr;  // child
    engine::LabelTTF* m_tip = nullptr;        // child
};
