// A currency button: a sprite button ("resource_bg.png" by default) with an
// amount beside an icon, or beside the title "SP", and a plus sign
// ("mainui_add.png") shown exactly while touch is enabled. Pressed scale
// 0.95. Layouts place it with the element "CashButton". Main thread only.
#pragma once

#include <string>

#include "Common/Controls/SButton.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CashButton : public SButton {
public:
    static constexpr const char* kDefaultBackground = "resource_bg.png";
    static constexpr const char* kPlusFrame = "mainui_add.png";

    // Autoreleased, at the touch priority; null on failure.
    static CashButton* createWithIcon(const std::string& background, int priority, const std::string& icon);
    static CashButton* createWithTitle(const std::string& background, int priority, const std::string& title);
    // The icon form at the default priority.
    static CashButton* create(const std::string& background, const std::string& icon);

    bool initBkg(const std::string& background);
    bool initWithIcon(const std::string& background, const std::string& icon);
    bool initWithTitle(const std::string& background, const std::string& title);

    void setLabelColor(const engine::Color3B& color);
    // Null text or no count label: nothing; else the label's count stops.
    void setLabel(const char* text);
    // Counts the label from one amount to the other (eased out).
    void setLabel(float duration, int from, int to, bool shortForm);

    // Hides the plus sign while touch is off.
    void setTouchEnabled(bool enabled);
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

    // Bounces the icon by scale; stopAction stops it.
    void beginAction();
    void stopAction();
    engine::Rect2 getRect() const;

    engine::LabelTTF* getTitleLabel() const { return m_titleLabel; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::Sprite* getPlus() const { return m_plus; }

private:
    engine::LabelTTF* m_titleLabel = nullptr;  // children; null until made
    engine::LabelTTF* m_countLabel = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_plus = nullptr;
};
