// Builds the layout element "CashUI": the HUD resource bar at the element's
// priority; no attribute is read.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class CashUIFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
