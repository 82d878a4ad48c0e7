// What the two dispatch dialogs (SDispatchFleetUI, SDispatchFleetPVPUI)
// share: the list of home fleets (SEctypeMapFleetItem rows) chosen up to a
// maximum and lined up on the space-port view as they are chosen, the count
// of the chosen ("%d/%d"), the checks before the fight (too many fleets,
// too little He3), the direction box and the He3 top-up before they leave.
// Touch priority -75. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"

class SEctypeMapFleetItem;
class SScale9ButtonList;
class SSpaceportMapView;

class FleetDispatchDialog : public SDialogBase {
public:
    static constexpr int kPriority = -75;

    void onFleetClick(engine::Node* row, void* data);
    void onMakeSureFight2(engine::Node* sender, void* answer);
    void Fight();
    virtual void showAttackDirectionPanel() = 0;
    void onConfirmAttackDirectionPanel(engine::Node* sender, void* direction);
    void onCloseAttackDirectionPanel(engine::Node* sender, void* data);
    virtual void ConfirmFight() = 0;
    void SupplyFull();
    void updateOwnerShipTeam();
    void onRequestShipTeamInfo(engine::Object* message);

    SSpaceportMapView* getMapView() const { return m_mapView; }
    SScale9ButtonList* getFleetList() const { return m_fleetList; }
    const std::vector<int64_t>& getChosen() const { return m_chosen; }
    int getChosenCount() const { return m_chosenCount; }
    int getMaxFleets() const { return m_maxFleets; }
    int getAttackDirection() const { return m_direction; }

protected:
    explicit FleetDispatchDialog(const char* layout);

    // After a row was chosen or let go.
    virtual void chosenChanged() = 0;
    // A row for the fleet at the end of the list; null when it cannot be made.
    SEctypeMapFleetItem* addRow(int64_t id);
    void showCount();
    int selectedRows(int* needHe3) const;
    // Too many chosen fleets toast `tooManyKey` (with the maximum); too little
    // He3 asks first (onMakeSureFight2); else the fight.
    void checkFleetsAndFight(const char* tooManyKey);
    // The player's He3; 0 before the player is known.
    static int playerHe3();
    static void toast(const std::string& line);

    SSpaceportMapView* m_mapView = nullptr;  // controls of the layout
    SScale9ButtonList* m_fleetList = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    int m_maxFleets = 0;
    int m_chosenCount = 0;
    std::vector<int64_t> m_chosen;
    int8_t m_direction = 0;
};
