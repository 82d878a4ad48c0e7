// The HUD menu's friends entry: a scale-9 button carrying "MenuButton.xml"
// (child "1" the icon, "2" the label image, "3" the red point). The images
// and the red point are applied on every data refresh and at once when set;
// a missing child is skipped. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class Sprite;
}

class MenuButton : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "MenuButton.xml";
    static constexpr float kDownScale = 0.96f;

    // Autoreleased, touches at `priority`; null when initialisation fails.
    static MenuButton* create(int priority);

    bool initLayout() override;
    void updateData() override;

    // A null name clears it; the label sprite takes a non-null one at once.
    void setLabelFrame(const char* name);
    // A null name means "NullFrame.png".
    void setIcon(const char* name);
    void setRedPointVisible(bool visible);
    bool isRedPointVisible() const { return m_redPoint; }
    const std::string& getIcon() const { return m_iconFrame; }
    const std::string& getLabelFrame() const { return m_labelFrame; }

    void setLabelColor(const engine::Color3B&) {}
    void setLabelBorderColor(const engine::Color3B&) {}
    // In the parent's space: position less the anchor offset, content size.
    engine::Rect2 getRect() const;

private:
    MenuButton();

    std::string m_iconFrame;
    std::string m_labelFrame;
    engine::Sprite* m_labelSprite = nullptr;  // children of the layout
    engine::Sprite* m_iconSprite = nullptr;
    engine::Node* m_redPointNode = nullptr;
    bool m_redPoint = false;
};
