// Builds the layout element "SShipShipUI" at the element's priority;
// registered through the custom-control table.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SShipShipUIFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
