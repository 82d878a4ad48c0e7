#include "UI/Home/BuildingPopupMenu.h"

#include <string>

#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Log.h"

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

bool BuildingPopupMenu::showUpgradBoxOnUserPlanet() {
    const std::string maxText =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, m_entry.type, "MaxLevel");
    if (maxText.empty()) {
        engine::Log::print("BuildingPopupMenu::showUpgradBoxOnUserPlanet() building type %d has no MaxLevel",
                           m_entry.type);
        return false;
    }
    const int maxLevel = BaseXMLReader::readInt(maxText.c_str());
    if (m_entry.level >= maxLevel) {
        engine::Log::print("BuildingPopupMenu::showUpgradBoxOnUserPlanet() building %d is at its top level %d",
                           m_entry.index, maxLevel);
        return false;
    }
    m_upgradeEntry = m_entry;
    m_upgradeBoxShown = true;
    return true;
}
