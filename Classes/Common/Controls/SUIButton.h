// An icon button: a background frame with an icon, an optional caption at
// the bottom ("Droid Sans" 18, white, made by the first setButtonString) and
// either a number badge ("tip_bg.png" at the top-right corner, hidden for
// numbers of 0 or less; the badge style) or a cost number at the top, red
// while it exceeds the player's credits as stored at that moment, yellow
// otherwise (style 2). Touch, press look, sound and callback are the sprite
// button's. Main thread only.
#pragma once

#include <cstdint>

#include "Common/Controls/SButton.h"
#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SUIButton : public SButton {
public:
    enum Style { kBadgeStyle = 0, kCostStyle = 1 };
    static const engine::Color3B kBadgeColor;      // (246, 255, 205)
    static const engine::Color3B kAffordedColor;   // (255, 255, 0)
    static const engine::Color3B kTooCostlyColor;  // (255, 0, 0)

    // Icon and down frame may be null; a null frame gives null. Autoreleased.
    static SUIButton* createWithIconName(const char* icon, const char* frame, const char* down);
    static SUIButton* createWithIconNameStyle2(const char* icon, const char* frame, const char* down);

    using engine::Sprite::init;
    bool init(const char* icon, const char* frame, const char* down);
    bool initStyle2(const char* icon, const char* frame, const char* down);

    int getStyle() const { return m_style; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelTTF* getCaption() const { return m_caption; }
    engine::Sprite* getBadge() const { return m_badge; }
    engine::LabelTTF* getBadgeLabel() const { return m_badgeLabel; }

    // Null hides the caption; a text shows it, making it on first use.
    void setButtonString(const char* text);
    // These five do nothing without a caption (the icon one without an icon
    // or in style 2).
    void setLabelColor(const engine::Color3B& color);
    void setLabelFontName(const char* name);
    void setLabelFontSize(int size);
    void setLabelAnchor(const engine::Vec2& anchor);
    void setIconAnchor(const engine::Vec2& anchor);
    // The badge's number, or the cost coloured by the credits.
    void setTip(int number);

    // The button and each of its parts.
    void setOpacity(uint8_t opacity) override;

private:
    bool initFrames(const char* frame, const char* down);

    int m_style = kBadgeStyle;
    engine::Sprite* m_icon = nullptr;          // a child
    engine::LabelTTF* m_caption = nullptr;     // a child
    engine::Sprite* m_badge = nullptr;         // a child
    engine::LabelTTF* m_badgeLabel = nullptr;  // a child of the badge, or of the button in style 2
};
