#include "UI/Home/BuildingPopupMenu.h"

namespace {
BuildingPopupMenu* s_menu = nullptr;
}

BuildingPopupMenu* BuildingPopupMenu::sharedBuildingPopupMenu() {
    if (s_menu == nullptr) {
        s_menu = new BuildingPopupMenu();
        s_menu->setVisible(false);
    }
    return s_menu;
}

bool BuildingPopupMenu::hasInstance() {
    return s_menu != nullptr;
}

void BuildingPopupMenu::releaseInstance() {
    if (s_menu == nullptr) return;
    BuildingPopupMenu* menu = s_menu;
    s_menu = nullptr;
    menu->removeFromParentAndCleanup(true);
    menu->release();
}

void BuildingPopupMenu::showUp() {
    m_shown = true;
    setVisible(true);
}

void BuildingPopupMenu::hideAway() {
    m_shown = false;
    setVisible(false);
}

void BuildingPopupMenu::hideImmediately() {
    hideAway();
}
