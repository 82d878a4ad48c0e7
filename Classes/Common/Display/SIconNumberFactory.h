// Builds the layout element "SIconNumber": an icon and a number beside it,
// "FrameName" the icon (required), "FontSize" the number's size ("20").
// Registered by the layout loader's own table (ClientControlTable).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SIconNumberFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
