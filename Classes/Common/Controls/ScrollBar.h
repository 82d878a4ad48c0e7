// A stand-alone scroll indicator: a layer holding a scale-9 thumb and an
// optional scale-9 track drawn over it. It shows an integer value inside an
// integer range: the thumb's length is the visible share of the range (in
// steps of the value step, never shorter than the thumb frame), its position
// the value's share. A vertical bar shows the minimum at the top and the
// maximum at the bottom. An empty range hides the thumb.
//
// The value always lies inside the range: setting it and changing the range
// both clamp it. It takes no touches. A layout links it to a scroll view
// through the view's value-changed callback (setValueFunc). Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine

class ScrollBar : public engine::Layer {
public:
    // Autoreleased; a missing thumb frame leaves a bar that never shows a thumb.
    static ScrollBar* create(int width, int height, const char* thumbFrame, bool horizontal,
                             const char* backFrame, const engine::Rect2& insets);
    ScrollBar();
    ~ScrollBar() override;

    // Zero insets mean the thumb frame's centre 2 x 2 points.
    virtual void initScrollBar(int width, int height, const char* thumbFrame, bool horizontal,
                               const char* backFrame, const engine::Rect2& insets);
    // Sizes and places the thumb for the range, value and step.
    virtual void updateSlider();

    // Each re-clamps the value into the range.
    void setRang(int minimum, int maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    int getMinimum() const { return m_minimum; }
    int getMaximum() const { return m_maximum; }
    void setValue(int value);
    int getValue() const { return m_value; }
    // A value-changed callback: data points to the new value as an int.
    void setValueFunc(engine::Node* sender, void* data);
    void setHoriOrient(bool horizontal);
    bool isHoriOrient() const { return m_horizontal; }
    void setSize(int width, int height);
    const engine::Size2& getSize() const { return m_size; }
    // Below 1 counts as 1.
    void setValueStep(int step);
    int getValueStep() const { return m_valueStep; }
    void setLinkID(int id) { m_linkID = id; }
    int getLinkID() const { return m_linkID; }

    engine::Scale9Sprite* getThumb() const { return m_thumb; }
    engine::Scale9Sprite* getBack() const { return m_back; }

private:
    // Into [minimum, maximum]: raised to the minimum first, then lowered to the maximum.
    int clamped(int value) const;

    engine::Size2 m_size;
    bool m_horizontal = false;
    engine::Scale9Sprite* m_thumb = nullptr;  // a child
    engine::Scale9Sprite* m_back = nullptr;   // a child
    engine::Size2 m_thumbFrameSize;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_value = 0;
    int m_valueStep = 1;
    int m_linkID = -1;
};
