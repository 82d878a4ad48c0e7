// A blueprint catalogue row for one module design (ShipPart), on "SModuleBlueUIItem.xml";
// the behaviour is SBlueUIItemBase's. Main thread only.
#pragma once

#include <map>
#include <string>

#include "UI/ShipRD/SBlueUIItemBase.h"

class ModuleBlueUIItem : public SBlueUIItemBase {
public:
    static constexpr const char* kLayout = "SModuleBlueUIItem.xml";

    // Autoreleased; null when initialisation fails.
    static ModuleBlueUIItem* create(const std::map<std::string, std::string>& attributes);

protected:
    bool isPrerequisiteLearnt(int id) const override;
    std::map<int, ShipInfoCtrl::ShipBodyUpgradeInfo>& upgrades() const override;

private:
    ModuleBlueUIItem();
    ~ModuleBlueUIItem() override;
};
