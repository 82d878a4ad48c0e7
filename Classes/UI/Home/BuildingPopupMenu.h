// The building pop-up menu: the action bar that slides up from the bottom
// edge for the selected building. The HUD adds the singleton to its layer.
// The least the HUD needs of it: the singleton, touch switching and whether
// it is shown (shown by showUp, hidden by hideAway and hideImmediately),
// and the upgrade box of its building on the player's own planet.
// Main thread only.
#pragma once

#include "DataCtrl/BuildRecords.h"
#include "engine/Node.h"

class BuildingPopupMenu : public engine::Node {
public:
    // Created on first use.
    static BuildingPopupMenu* sharedBuildingPopupMenu();
    static bool hasInstance();
    // Removes the menu from its parent and forgets it.
    static void releaseInstance();

    void setTouchEnable(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnable() const { return m_touchEnabled; }

    void showUp();
    void hideAway();
    void hideImmediately();
    bool isShown() const { return m_shown; }

    // The building the menu is for.
    void setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP& entry) { m_entry = entry; }
    void updateBuildingInfo(const MSG_RESP_BUILDINFO_TEMP& entry) { m_entry = entry; }
    const MSG_RESP_BUILDINFO_TEMP& getBuildingInfo() const { return m_entry; }

    // Opens the upgrade box of the menu's building, only when its type has a
    // "MaxLevel" in the building table and the building is below it (logged
    // otherwise). True when the box is open for it.
    bool showUpgradBoxOnUserPlanet();
    bool isUpgradeBoxShown() const { return m_upgradeBoxShown; }
    // The building the open box is for.
    const MSG_RESP_BUILDINFO_TEMP& getUpgradeBoxBuilding() const { return m_upgradeEntry; }
    void closeUpgradeBox() { m_upgradeBoxShown = false; }

private:
    BuildingPopupMenu() = default;
    ~BuildingPopupMenu() override = default;

    bool m_touchEnabled = true;
    bool m_shown = false;
    MSG_RESP_BUILDINFO_TEMP m_entry = {};
    bool m_upgradeBoxShown = false;
    MSG_RESP_BUILDINFO_TEMP m_upgradeEntry = {};
};
