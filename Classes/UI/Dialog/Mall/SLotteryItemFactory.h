// Builds a prize card for the layout element "SLotteryItem" with the prize of
// its attributes: "PropId" (0), "Type" (0), "Number" (1) and "ItemColor"
// ("Green" the yellow style, else blue).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SLotteryItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
