// Builds the layout element "RankCupPage" (registered with the client's
// custom controls).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class RankCupPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
