// RepeatProgressBar: two RepeatSprite rows on top of each other, a back row
// of `maximum repeat` frames and a front row whose count follows
// value / maximum between the minimum and the maximum repeat count.
// The get/set pairs only store; UpdateBar redraws. Main thread.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

class RepeatSprite;

class RepeatProgressBar : public engine::Layer {
public:
    // Autoreleased; an empty back name means no back row. With w and h above
    // 0 they are the rows' base size. Null when the front row cannot be made.
    static RepeatProgressBar* createWithSpriteFrame(const std::string& frontName, const std::string& backName,
                                                    const engine::Vec2& point, int w, int h);

    bool initWithSpriteFrame(const std::string& frontName, const std::string& backName,
                             const engine::Vec2& point, int w, int h);

    virtual int getMaxValue() const { return m_maxValue; }
    virtual void setMaxValue(int value) { m_maxValue = value; }
    virtual int getValue() const { return m_value; }
    virtual void setValue(int value) { m_value = value; }
    virtual int getMaxRepeat() const { return m_maxRepeat; }
    virtual void setMaxRepeat(int count) { m_maxRepeat = count; }
    virtual int getMinRepeat() const { return m_minRepeat; }
    virtual void setMinRepeat(int count) { m_minRepeat = count; }
    virtual const engine::Vec2& getDir() const { return m_dir; }
    virtual void setDir(const engine::Vec2& dir) { m_dir = dir; }
    virtual float getMargin() const { return m_margin; }
    virtual void setMargin(float margin) { m_margin = margin; }
    virtual int getWidth() const { return m_width; }
    virtual void setWidth(int width) { m_width = width; }
    virtual int getHeight() const { return m_height; }
    virtual void setHeight(int height) { m_height = height; }

    // Clamps the value to 0..maximum, sets both rows' counts. A maximum of 0
    // or below shows the minimum repeat count.
    void UpdateBar();
    // The front row's count for the current value (as UpdateBar sets it).
    int frontCount() const;

    void changeFrontFrame(const std::string& name);
    void changeBackgroundFrame(const std::string& name);
    // Zero when the row does not exist.
    engine::Size2 getFrontFrameSize() const;
    engine::Size2 getBackgroundFrameSize() const;
    void setFrontFrameOpacity(int opacity);
    void setBackgroundFrameOpacity(int opacity);
    void setDrawOne(bool drawOne);
    void setBackgroundFrameGray(bool gray);

    RepeatSprite* FrontRow() const { return m_front; }
    RepeatSprite* BackRow() const { return m_back; }

private:
    int m_maxValue = 100;
    int m_value = 0;
    int m_maxRepeat = 1;
    int m_minRepeat = 0;
    engine::Vec2 m_dir{1.f, 0.f};
    float m_margin = 0.f;
    int m_width = 0;
    int m_height = 0;
    RepeatSprite* m_front = nullptr;  // child
    RepeatSprite* m_back = nullptr;   // child
};
