// Builds the layout element "ChatUI": the main screen's chat strip at the
// element's priority; reads no attribute.
#pragma once

#include "Common/CustomControlFactory.h"

class ChatUIFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
