// A number picker drawn as an arc: the knob rides a circle about the layout
// origin, 33 degrees either side of the horizontal (+33 at the minimum, the
// bottom end; -33 at the maximum, the top end), a progress fill follows it,
// and an optional second limit below the maximum is marked on the arc, the
// arc graphic beyond it clipped off.
//
// Its look is "ArcSlider.xml" (SFileNode), loaded at once by create: "1/0"
// the clipping node (its stencil a draw node), "1/0/1" the arc graphic
// (its size is the slider's), "1/1" the fill (progress timer), "1/2" the
// knob (its x is the arc radius), "1/3" the second-limit area, "1/4" its
// marker, "1/5" the marker's label holder with the label "1". A node that is
// missing or of another class is logged and its feature left off; without a
// knob the slider takes no drags.
//
// Touch: a swallowing delegate at its priority while in the scene and
// touchable; a drag starts on the knob (grown by 20 points) and moves the
// value by the finger's vertical distance from where it came down, a full
// slider height for the whole range, snapped down to the step below the
// maximum. The drag callback gets (slider, null). Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/Object.h"
#include "engine/TouchDelegate.h"

namespace engine {
class ClippingNode;
class DrawNode;
class LabelTTF;
class ProgressTimer;
class Touch;
}  // namespace engine

class ArcSlider : public SFileNode, public engine::TouchDelegate {
public:
    static constexpr const char* kLayoutFile = "ArcSlider.xml";
    static constexpr float kHalfAngle = 33.f;
    static constexpr float kKnobTouchMargin = 20.f;
    // The clip's frame: x 200..360, y -187..187.
    static constexpr float kClipLeft = 200.f;
    static constexpr float kClipRight = 360.f;
    static constexpr float kClipHalfHeight = 187.f;

    // Autoreleased; null when the layout cannot be loaded.
    static ArcSlider* create(int priority);
    explicit ArcSlider(int priority);
    ~ArcSlider() override;

    bool initLayout() override;

    // Limited to [minimum, maximum]; with notify the drag callback fires.
    void setValue(int value, bool notify);
    int getValue() const { return m_value; }
    void setMinValue(int value);
    int getMinValue() const { return m_min; }
    void setMaxValue(int value);
    int getMaxValue() const { return m_max; }
    void set2ndMaxValue(int value);
    int get2ndMaxValue() const { return m_secondMax; }
    // Negative: automatic (-1); else at least 1 and at most a positive maximum.
    void setCustomStep(int step);
    int getCustomStep() const { return m_customStep; }
    int getRange() const { return m_max - m_min + 1; }
    float getPercentage() const;
    int getStep() const;

    void setTouchable(bool touchable);
    bool isTouchable() const { return m_touchable; }
    void setPriority(int priority);
    int getriority() const { return m_touchPriority; }
    void setEnable(bool enable);
    bool isEnable() const { return isTouchable(); }
    void setDragSliderCallback(engine::Object* target, engine::CallNDFn selector);

    // The knob's angle for the current value, and the knob's point for an angle.
    float calculateSliderAngle() const;
    engine::Vec2 calculateSliderLocation(float angle) const;
    float getArcRadius() const { return m_radius; }

    engine::Node* getKnob() const { return m_knob; }
    engine::ProgressTimer* getFill() const { return m_fill; }
    engine::ClippingNode* getClip() const { return m_clip; }
    engine::Node* getSecondLimitArea() const { return m_area; }
    engine::Node* getSecondLimitMarker() const { return m_marker; }
    engine::Node* getSecondLimitLabelHolder() const { return m_labelHolder; }
    engine::LabelTTF* getSecondLimitLabel() const { return m_label; }
    bool isRegistered() const { return m_registered; }

    // --- engine --------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchMoved(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchMoved(engine::Touch* touch) override { ccTouchMoved(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }

private:
    // The angle the knob has at a value (the value is not limited).
    float angleForValue(int value) const;
    void updateSliderLocation(bool notify);
    void updateSliderLocation(engine::Touch* touch, bool notify);
    void redrawMarkers();
    void showSecondLimit(bool shown);
    bool isTouchSlider(engine::Touch* touch) const;
    void unregister();

    engine::WeakRef<engine::Object> m_dragTarget;
    engine::CallNDFn m_dragSelector = nullptr;
    int m_value = 0;
    int m_startValue = 0;
    int m_min = 0;
    int m_max = 100;
    int m_secondMax = -1;
    bool m_touchable = true;
    bool m_registered = false;
    int m_touchPriority;
    engine::Vec2 m_touchDown;
    float m_radius = 0.f;
    int m_customStep = -1;
    bool m_markersDirty = true;
    // Nodes of the loaded layout (children of it).
    engine::ProgressTimer* m_fill = nullptr;
    engine::Node* m_knob = nullptr;
    engine::ClippingNode* m_clip = nullptr;
    engine::Node* m_area = nullptr;
    engine::Node* m_marker = nullptr;
    engine::Node* m_labelHolder = nullptr;
    engine::LabelTTF* m_label = nullptr;
};
