/*
 * Answers the two questions the shared row leaves to its subclass, prerequisite learnt and
 * upgrades running, from the player's ShipInfoCtrl.
 */
#include "UI/ShipRD/ModuleBlueUIItem.h"

#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"

namespace {

// SBlueUIItemBase keeps a reference to this record, so it must outlive the rows; kind byte 1 also
// makes updateTitle skip the armour label.
const SBlueUIItemBase::Kind kKind = {"ModuleBlueUIItem", ModuleBlueUIItem::kLayout, StaticTableSlot::ShipPart, 1, 3};

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

}  // namespace

ModuleBlueUIItem::ModuleBlueUIItem() : SBlueUIItemBase(kKind) {}

ModuleBlueUIItem::~ModuleBlueUIItem() = default;

ModuleBlueUIItem* ModuleBlueUIItem::create(const std::map<std::string, std::string>& attributes) {
    ModuleBlueUIItem* row = new ModuleBlueUIItem();
    if (!row->InitWithProperty(attributes)) {
        // A failed row is released here, so the caller has nothing to free.
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool ModuleBlueUIItem::isPrerequisiteLearnt(int id) const {
    return ships()->IsLearnPart(id);
}

std::map<int, ShipInfoCtrl::ShipBodyUpgradeInfo>& ModuleBlueUIItem::upgrades() const {
    return ships()->GetShipPartUpgradeInfo();
}
