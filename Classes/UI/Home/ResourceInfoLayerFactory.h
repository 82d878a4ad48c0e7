// Builds the layout element "ResourceInfoLayer": the resource detail panel at
// the element's priority; no attribute is read. The loader registers it
// (ClientControlTable).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ResourceInfoLayerFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
