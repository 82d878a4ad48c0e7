/*
 * Binds the shared blueprint row to ship bodies. The base is given the ShipBody table and this
 * layout, and asks the two overrides for what the player has learnt and is upgrading; both answer
 * from the player's ShipInfoCtrl.
 */
#include "UI/ShipRD/SShipBlueUIItem.h"

#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"

namespace {

const SBlueUIItemBase::Kind kKind = {"SShipBlueUIItem", SShipBlueUIItem::kLayout, StaticTableSlot::ShipBody, 0, 2};

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

}  // namespace

SShipBlueUIItem::SShipBlueUIItem() : SBlueUIItemBase(kKind) {}

SShipBlueUIItem::~SShipBlueUIItem() = default;

SShipBlueUIItem* SShipBlueUIItem::create(const std::map<std::string, std::string>& attributes) {
    SShipBlueUIItem* row = new SShipBlueUIItem();
    if (!row->InitWithProperty(attributes)) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool SShipBlueUIItem::isPrerequisiteLearnt(int id) const {
    return ships()->IsLearnBody(id);
}

// A reference to the controller's own map, not a copy: writing through it changes the player's
// record.
std::map<int, ShipInfoCtrl::ShipBodyUpgradeInfo>& SShipBlueUIItem::upgrades() const {
    return ships()->GetShipBodyUpgradeInfo();
}
