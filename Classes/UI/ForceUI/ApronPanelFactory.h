// Builds the layout element "ApronPanel" at the element's priority; reads no
// attribute.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ApronPanelFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
