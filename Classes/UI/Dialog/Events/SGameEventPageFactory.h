// Builds the game-event page for the layout element "SGameEventPage" at the
// element's priority.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SGameEventPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
