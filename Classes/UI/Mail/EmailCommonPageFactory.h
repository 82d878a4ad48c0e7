// Builds the ordinary mail page for the layout element "EmailCommonPage" at
// the element's touch priority; reads no attribute.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class EmailCommonPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
