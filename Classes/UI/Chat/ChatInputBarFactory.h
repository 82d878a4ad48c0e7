// Builds the layout element "ChatInputBar": the chat input bar at the
// element's priority, its layout loaded at once.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ChatInputBarFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
