// A sprite button with one caption ("Droid Sans" 20, white) centred on its
// touch rect at creation. With ignore-scale on, the caption keeps its
// unscaled size on screen whatever the button's scale (scales of 0.0001 or
// less leave it alone); off, the caption takes the button's scale as its own
// and so shows at the square of it. Touch, press look, sound and callback
// are the sprite button's. Main thread only.
#pragma once

#include <string>

#include "Common/Controls/SButton.h"
#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
}

class LabelButton : public SButton {
public:
    static constexpr int kLabelFontSize = 20;

    // Autoreleased; null when an initialiser fails (a missing frame does
    // not: it shows the fallback picture).
    static LabelButton* createWithFrameNameAndLabel(const std::string& frame, const std::string& text);
    static LabelButton* createWithFrameNameAndDownFrameNameAndLabel(const std::string& frame,
                                                                    const std::string& down,
                                                                    const std::string& text);

    LabelButton() = default;
    ~LabelButton() override;

    // A plain sprite with an empty caption.
    bool init() override;
    virtual bool initWithLabel(const std::string& text);
    virtual bool initWithFrameNameAndLabel(const std::string& frame, const std::string& text);
    virtual bool initWithFrameNameAndDownFrameNameAndLabel(const std::string& frame, const std::string& down,
                                                           const std::string& text);

    // --- caption: each does nothing without one ---------------------------------------
    virtual void setLabel(const char* text);
    // Empty without a caption.
    std::string getLabel() const;
    engine::LabelTTF* getLabelNode() const { return m_label; }
    void setLabelColor(const engine::Color3B& color);
    // Null is ignored.
    void setLabelFontName(const char* name);
    void setLabelFontSize(int size);
    // At (content width x a.x, content height x a.y), truncated; the stored
    // creation position stays.
    void setLabelAnchor(const engine::Vec2& anchor);
    const engine::Vec2& getLabelPosition() const { return m_labelPosition; }

    using engine::Node::setScale;
    void setScale(float scale) override;
    void ignoreScaleLabel(bool on);
    bool isIgnoreScaleLabel() const { return m_ignoreScale; }

private:
    void placeLabel();

    engine::LabelTTF* m_label = nullptr;  // a child
    engine::Vec2 m_labelPosition;
    bool m_ignoreScale = false;
};
