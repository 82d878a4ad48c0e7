// A TTF label with an outline. With the border on and a text to show, each
// drawing first draws the whole node (its text and its children) ten times
// in the border colour, shifted in the parent's space by one point in each
// direction and twice by (+2, -3) as a drop shadow, then once normally in
// its own colour. The colour swap is undone within the same drawing, so the
// label's colour reads as its own between frames. Meant for short texts.
#pragma once

#include <string>

#include "engine/LabelTTF.h"

class CustomLabelTTF : public engine::LabelTTF {
public:
    static constexpr int kBorderPasses = 10;

    // Autoreleased; null when initialisation fails.
    static CustomLabelTTF* create();
    // Zero dimensions, centred horizontally, aligned to the top.
    static CustomLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    // Aligned to the top.
    static CustomLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                  const engine::Size2& dimensions, int hAlign);
    static CustomLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                  const engine::Size2& dimensions, int hAlign, int vAlign);

    // Both take effect at the next drawing.
    virtual void setBorderColor(engine::Color3B color);
    virtual void setBorderVisible(bool visible);
    bool isBorderVisible() const { return m_borderVisible; }
    const engine::Color3B& getBorderColor() const { return m_borderColor; }

    // The outline passes, then the label itself.
    void visit() override;

    // Offsets of the outline passes from the node's own place, in drawing order.
    static engine::Vec2 borderOffset(int pass);

private:
    engine::Color3B m_borderColor{0, 0, 0};
    bool m_borderVisible = true;
};
