// SIconNumber: an icon sprite with a number label to its right. Every text
// change resizes the view from the icon size taken at initialisation and
// the label's size. Main thread.
#pragma once

#include <string>

#include "engine/Sprite.h"

namespace engine {
class LabelTTF;
}

class SIconNumber : public engine::Sprite {
public:
    // Autoreleased; null when no frame can be had for the name.
    static SIconNumber* createWithFrameName(const std::string& name);

    bool init() override;
    void cleanup() override;
    virtual bool initWithFrameName(const std::string& name);

    void setNumber(int number);
    // "%d%s": the number, then the text.
    void setNumber(int number, const std::string& text);
    void setNumber(const std::string& text);
    void setString(const std::string& text);
    void setNumberColor(const engine::Color3B& color);
    const engine::Color3B& getNumberColor() const { return m_numberColor; }
    void setFontSize(int size);
    int getFontSize() const { return m_fontSize; }
    // Shows another frame; the content size, icon size and label stay.
    void setIcon(const std::string& name);
    // At the view's position: the content size, widened by the label's width.
    engine::Rect2 getRect() const;

    engine::LabelTTF* NumberLabel() const { return m_label; }
    const engine::Size2& getIconSize() const { return m_iconSize; }

private:
    void setLabelText(const std::string& text);

    engine::LabelTTF* m_label = nullptr;  // child
    engine::Size2 m_iconSize;
    int m_fontSize = 20;
    engine::Color3B m_numberColor{255, 255, 255};
};
