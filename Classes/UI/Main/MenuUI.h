// The HUD's pop-up menu ("MenuUI.xml"): three background pieces ("1", "2",
// "3") and a button panel "4" with six buttons that open the commander list,
// the fleet list, the item bag, the friends (a MenuButton with a red point),
// the rankings and the settings. The HUD opens and closes it; each call stops
// what the last one started. Starts open with the layout as it is, so the
// first request that changes anything is a close. Main thread only.
#pragma once

#include <map>

#include "Common/Layout/SFileNode.h"

class MenuButton;
class SScale9Button;

class MenuUI : public SFileNode {
public:
    static constexpr const char* kLayout = "MenuUI.xml";
    static constexpr float kHidePanelDelay = 0.25f;
    static constexpr float kPopDelay = 0.5f;
    static constexpr float kOpenPeriod = 2.f;
    static constexpr float kCloseRate = 2.f;

    // Autoreleased; the layout loads on the first visible draw.
    static MenuUI* create(int priority);

    bool initLayout() override;

    void uiButtonCallback(engine::Node* sender, void* data);
    void onEnterAnimation();
    void onExitAnimation();
    void setSocicalBtnRedPointVisible(bool visible);
    bool isShowed() const { return m_shown; }
    void onHideMenuBtnCall();
    void onPopMenuBtnCall() {}

    engine::Node* getButtonPanel() const { return m_panel; }
    SScale9Button* getButton(int index) const { return index >= 0 && index < kButtons ? m_buttons[index] : nullptr; }

private:
    static constexpr int kButtons = 6;
    struct Entry {
        const char* path;
        int tag;
        int guideTarget;
    };
    static const Entry kEntries[kButtons];

    explicit MenuUI(int priority);

    engine::Node* m_pieces[3] = {nullptr, nullptr, nullptr};  // children of the layout
    float m_piece2ScaleX = 1.f;
    engine::Node* m_panel = nullptr;
    SScale9Button* m_buttons[kButtons] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    MenuButton* m_friends = nullptr;
    bool m_shown = true;
    std::map<engine::Node*, engine::Vec2> m_home;
};
