// Builds the layout element "MenuUI": the HUD menu at the element's priority.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class MenuUIFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
