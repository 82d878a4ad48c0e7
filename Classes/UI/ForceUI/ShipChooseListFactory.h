// Builds the layout element "ShipChooseList" at the element's priority; reads no
// attribute.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ShipChooseListFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
