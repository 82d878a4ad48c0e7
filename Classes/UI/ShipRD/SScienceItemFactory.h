// Builds the layout element "ScienceItem": a technology cell at the
// element's touch priority (SScienceItem::create). Registered by the
// application object's custom-control table.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SScienceItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
