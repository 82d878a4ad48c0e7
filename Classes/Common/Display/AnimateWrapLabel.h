// A one-line label in a fixed box. A text that fits sits at its alignment; a
// wider one scrolls right to left (3 points every 0.1 s) with a second copy
// following 0.3 x the box width behind, so the line never runs empty.
// Everything outside the box is clipped. Main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
}

class AnimateWrapLabel : public engine::Layer {
public:
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kStepPoints = 3.f;
    // The next copy enters once the front copy's right edge passes this share of the box.
    static constexpr float kEnterShare = 0.7f;

    // Autoreleased. Alignments: horizontal 0 left, 1 centre, 2 right;
    // vertical 0 top, 1 centre, 2 bottom.
    static AnimateWrapLabel* create(int width, int height, const char* text, const char* fontName,
                                    float fontSize, int hAlign, int vAlign);

    bool initWidthString(const char* text, const char* fontName, float fontSize, int hAlign, int vAlign);

    // Null clears the text.
    virtual void setString(const char* text);
    virtual const std::string& getString() const { return m_text; }

    void setHorizontalAlignment(int align);
    int getHorizontalAlignment() const { return m_hAlign; }
    void setVerticalAlignment(int align);
    int getVerticalAlignment() const { return m_vAlign; }
    // Applied to every copy; positions and scrolling stay.
    void setFontColor(const engine::Color3B& color);
    const engine::Color3B& getFontColor() const { return m_color; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setFontName(const char* name);
    const std::string& getFontName() const { return m_fontName; }
    // Stored only.
    void setDimensions(const engine::Size2& size) { m_box = size; }
    const engine::Size2& getDimensions() const { return m_box; }
    void setWrapAnimateEnabled(bool on);
    bool isWrapAnimateEnabled() const { return m_wrapAnimate; }

    // False (and nothing changes) unless the text is wider than the box and
    // scrolling is allowed.
    bool startAnimation();
    void stopAnimation();
    bool isScrolling() const { return m_current != nullptr; }

    // Copy 0, and copy 1 once a text was wider than the box.
    const std::vector<engine::LabelTTF*>& copies() const { return m_copies; }
    engine::LabelTTF* getCurrentCopy() const { return m_current; }
    engine::LabelTTF* getNextCopy() const { return m_next; }

    void onEnter() override;
    void onExit() override;
    // Clipped to the box, in world coordinates.
    void visit() override;

protected:
    AnimateWrapLabel(int width, int height);

private:
    engine::LabelTTF* addCopy();
    void applyLooks(engine::LabelTTF* copy) const;
    bool canScroll() const;
    void step(float dt);

    std::string m_fontName = "Droid Sans";
    float m_fontSize = 20.f;
    engine::Color3B m_color{235, 254, 255};
    engine::Size2 m_box;
    int m_hAlign = 0;
    int m_vAlign = 1;
    std::string m_text;
    std::vector<engine::LabelTTF*> m_copies;  // children
    engine::LabelTTF* m_current = nullptr;
    engine::LabelTTF* m_next = nullptr;
    bool m_wrapAnimate = true;
    int m_front = 0;
};
