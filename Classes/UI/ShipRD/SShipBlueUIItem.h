// A blueprint catalogue row for one ship-body design (ShipBody), on "SShipBlueUIItem.xml";
// the behaviour is SBlueUIItemBase's. Main thread only.
#pragma once

#include <map>
#include <string>

#include "UI/ShipRD/SBlueUIItemBase.h"

class SShipBlueUIItem : public SBlueUIItemBase {
public:
    static constexpr const char* kLayout = "SShipBlueUIItem.xml";

    // Autoreleased; null when initialisation fails.
    static SShipBlueUIItem* create(const std::map<std::string, std::string>& attributes);

protected:
    bool isPrerequisiteLearnt(int id) const override;
    std::map<int, ShipInfoCtrl::ShipBodyUpgradeInfo>& upgrades() const override;

private:
    SShipBlueUIItem();
    ~SShipBlueUIItem() override;
};
