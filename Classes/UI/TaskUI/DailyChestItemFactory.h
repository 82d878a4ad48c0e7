// Builds a DailyChestItem for the layout element "DailyChestItem" from its
// "AwardID"; without it no control.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class DailyChestItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
