/*
 * Keeps the list of chosen fleets and leads them to a fight. A row tap goes through onFleetClick,
 * which updates m_chosen, the count label and the map, then calls chosenChanged.
 * checkFleetsAndFight tests the number of fleets and the helium before Fight opens the direction
 * panel; confirming that stores m_direction and runs ConfirmFight. Ship team messages mark the
 * matching row for a data refresh.
 */
#include "UI/Dialog/BattleHub/FleetDispatchDialog.h"

#include <algorithm>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/BattleHub/FleetDispatchSteps.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"

FleetDispatchDialog::FleetDispatchDialog(const char* layout) : SDialogBase(layout, kPriority, true) {}

int FleetDispatchDialog::playerHe3() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (!hub->getPlayerInfo()) return 0;
    int32_t value = 0;  // packed record: no aligned load
    std::memcpy(&value, &hub->getPlayerResourceInfo()->helium, sizeof(value));
    return value;
}

void FleetDispatchDialog::toast(const std::string& line) {
    Alert::getInstance()->show(line.c_str(), 3.5f);
}

SEctypeMapFleetItem* FleetDispatchDialog::addRow(int64_t id) {
    SEctypeMapFleetItem* row = SEctypeMapFleetItem::create();
    if (!row) return nullptr;
    row->setID64(id);
    m_fleetList->addButton(row, true, nullptr, nullptr, -1);
    return row;
}

void FleetDispatchDialog::showCount() {
    if (m_countLabel) UpdateLabelFormat(m_countLabel, static_cast<int>(m_chosen.size()), m_maxFleets);
}

void FleetDispatchDialog::updateOwnerShipTeam() {
    if (m_mapView) m_mapView->setOwnerShip(m_chosen);
}

int FleetDispatchDialog::selectedRows(int* needHe3) const {
    return FleetDispatchSteps::countSelected(m_fleetList, needHe3);
}

void FleetDispatchDialog::onFleetClick(engine::Node* sender, void*) {
    auto* row = dynamic_cast<SEctypeMapFleetItem*>(sender);
    if (!row) return;
    const bool selected = row->IsSelected();
    // The row is already selected when the tap arrives, so going over the limit is undone here:
    // with 5 of 5 chosen, a sixth row is deselected and the list stays as it was.
    if (selected && static_cast<int>(m_chosen.size()) >= m_maxFleets) {
        row->setSelected(false);
        toast(CCLocalizedString("SDispatchFleetPVPUI_10"));
        return;
    }
    m_chosenCount += selected ? 1 : -1;
    if (selected) {
        m_chosen.push_back(row->getID64());
    } else {
        auto it = std::find(m_chosen.begin(), m_chosen.end(), row->getID64());
        if (it != m_chosen.end()) m_chosen.erase(it);
    }
    showCount();
    updateOwnerShipTeam();
    // Follows updateOwnerShipTeam, so the map has been given the new fleet before it is told to go
    // to it.
    if (selected && m_mapView) m_mapView->gotoOwnerShipTeam(row->getID64());
    chosenChanged();
}

void FleetDispatchDialog::checkFleetsAndFight(const char* tooManyKey) {
    int need = 0;
    const int n = selectedRows(&need);
    // Counts the selected rows of the list, not m_chosen; exactly m_maxFleets still passes.
    if (m_maxFleets < n) {
        toast(ZurEvadi::formatKey(tooManyKey, m_maxFleets));
        return;
    }
    if (playerHe3() < need) {
        // The fight does not go on from here: the answer arrives in onMakeSureFight2, which calls
        // Fight itself.
        FleetDispatchSteps::askLowHe3(this, ENGINE_CALLND(FleetDispatchDialog::onMakeSureFight2));
        return;
    }
    Fight();
}

void FleetDispatchDialog::onMakeSureFight2(engine::Node*, void* answer) {
    // Only an answer of 1 stops; a null answer or another number goes on to the fight.
    if (answer && *static_cast<int*>(answer) == 1) return;
    Fight();
}

void FleetDispatchDialog::Fight() {
    showAttackDirectionPanel();
}

void FleetDispatchDialog::onConfirmAttackDirectionPanel(engine::Node*, void* direction) {
    // A null direction keeps the earlier m_direction, and the fight is confirmed either way.
    if (direction) m_direction = *static_cast<int8_t*>(direction);
    ConfirmFight();
}

void FleetDispatchDialog::onCloseAttackDirectionPanel(engine::Node*, void*) {
    m_direction = 0;
}

void FleetDispatchDialog::SupplyFull() {
    FleetDispatchSteps::topUpSelected(m_fleetList, playerHe3());
}

void FleetDispatchDialog::onRequestShipTeamInfo(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    // The 8-byte id starts at offset 4, so 12 bytes are the least that can hold it.
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < 12 || !m_fleetList) return;
    int64_t id = 0;
    std::memcpy(&id, msg->getMsgData() + 4, sizeof(id));
    auto* row = dynamic_cast<SEctypeMapFleetItem*>(m_fleetList->GetButtonByID64(id));
    if (!row) return;
    // A row that is not selected just keeps the mark; a selected one updates at once.
    row->setDataDirty(true);
    if (row->IsSelected()) row->updateData();
}
