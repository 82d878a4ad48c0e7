#include "UI/SpacePort/SpacePortFleetMenu.h"

#include "UI/Main/MainUICtrl.h"

namespace {
SpacePortFleetMenu* s_menu = nullptr;
}

SpacePortFleetMenu* SpacePortFleetMenu::sharedSpacePortFleetMenu() {
    if (s_menu == nullptr) {
        s_menu = new SpacePortFleetMenu();
        s_menu->setVisible(false);
    }
    return s_menu;
}

bool SpacePortFleetMenu::hasInstance() {
    return s_menu != nullptr;
}

void SpacePortFleetMenu::releaseInstance() {
    if (s_menu == nullptr) return;
    SpacePortFleetMenu* menu = s_menu;
    s_menu = nullptr;
    menu->removeFromParentAndCleanup(true);
    menu->release();
}

void SpacePortFleetMenu::showMenu() {
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setMainPopPanelStatus(MainUICtrl::kPanelFleetMenu);
    m_shown = true;
    setVisible(true);
}

void SpacePortFleetMenu::hide() {
    hideOnly();
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->clearMainPopPanelStatus(MainUICtrl::kPanelFleetMenu);
}

void SpacePortFleetMenu::hideOnly() {
    m_shown = false;
    setVisible(false);
}
