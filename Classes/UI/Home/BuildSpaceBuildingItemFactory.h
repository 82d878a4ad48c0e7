// Builds a BuildSpaceBuildingItem for the layout element
// "BuildSpaceBuildingItem" from its integer "BuildingId", at the touch
// priority of its layer; without the attribute no control.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class BuildSpaceBuildingItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
