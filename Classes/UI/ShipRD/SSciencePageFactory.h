// Builds the layout element "SSciencePage": a technology page at the
// element's touch priority holding the element's attributes (its layout is
// the attribute "FileName"). Registered under that name by the layout loader
// itself (ClientControlTable), so every program that loads layouts has it.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SSciencePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
