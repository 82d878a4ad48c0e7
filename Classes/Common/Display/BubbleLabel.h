// A short text in a speech bubble. Three pieces side by side: a left half
// from a scale-9 frame, the arrow picture in the middle (the pointer, on the
// bubble's lower edge) and the same frame mirrored as the right half; the
// halves stretch with the text, the arrow keeps its size. The simple variant
// shows one picture as the whole background. Main thread only.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

class CustomLabelTTF;

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

class BubbleLabel : public engine::Node {
public:
    // Width the halves add around the text.
    static constexpr float kTextMargin = 48.f;
    // The simple variant's text above the background's lower edge.
    static constexpr float kSimpleTextY = 38.f;

    // Autoreleased; null when a name is null or a piece cannot be made.
    static BubbleLabel* create(const char* text, const char* bubbleFrame, const char* arrowFrame,
                               const engine::Rect2& insetRect);
    static BubbleLabel* createWithBg(const char* text, const char* backgroundFrame);

    bool initLabel(const char* text, const char* bubbleFrame, const char* arrowFrame,
                   const engine::Rect2& insetRect);
    bool initLabel(const char* text, const char* backgroundFrame);

    // Each gives the value to the label, then updateContentSize().
    void setString(const std::string& text);
    void setFontSize(float size);
    void setFontName(const std::string& name);
    void setFontColor(const engine::Color3B& color);
    // "" / 20 / white without a label.
    std::string getString() const;
    float getFontSize() const;
    engine::Color3B getFontColor() const;

    // Three pieces: (text width + 48, arrow height); simple: the arrow's size.
    void updateContentSize();
    void updateLayout();

    using engine::Node::setContentSize;
    // The node's own, then updateLayout().
    void setContentSize(const engine::Size2& size) override;

    CustomLabelTTF* getLabel() const { return m_label; }
    engine::Scale9Sprite* getLeftHalf() const { return m_left; }
    engine::Scale9Sprite* getRightHalf() const { return m_right; }
    engine::Sprite* getArrow() const { return m_arrow; }

private:
    bool makeLabel(const char* text);
    engine::Scale9Sprite* makeHalf(const char* frameName, const engine::Rect2& insetRect);
    bool showInArrow(const char* frameName, const engine::Vec2& anchor);
    void removeHalves();

    CustomLabelTTF* m_label = nullptr;  // child, z 2
    engine::Scale9Sprite* m_left = nullptr;
    engine::Scale9Sprite* m_right = nullptr;  // mirrored
    engine::Sprite* m_arrow = nullptr;        // the middle piece, or the background
};
