// Builds the layout element "ShipPartItem": a ShipPartItem holding the
// element's attributes (the priority is not used). Registered by the layout
// loader itself (ClientControlTable).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ShipPartItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
