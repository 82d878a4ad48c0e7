// Builds the sign-in page for the layout element "DaySignBonusUI" at the
// element's priority.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class DaySignBonusUIFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
