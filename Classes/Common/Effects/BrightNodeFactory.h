// Builds the layout element "BrightNode" (see BrightNode.h for its
// attributes); registered under that name by the layout loader itself
// (ClientControlTable).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class BrightNodeFactory : public CustomControlFactory {
public:
    // BrightNode::create(priority, attributes): null without "FrameName".
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
