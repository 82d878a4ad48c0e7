// Builds the lucky-draw page for the layout element "SLotteryDialog" at the
// element's priority.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SLotteryDialogFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
