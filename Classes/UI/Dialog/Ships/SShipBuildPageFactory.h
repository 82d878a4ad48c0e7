// Builds the layout element "SShipBuildPage" at the element's priority;
// registered by the layout loader's own table (ClientControlTable).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SShipBuildPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
