// Builds the layout element "CommanderMetaItem": the commander card widget
// at the element's priority.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class CommanderMetaItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
