// The resource-star rules box of the star map: the layout element
// "SCorpsResourceRuleBox", its look "SCorpsResourceRuleBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsResourceRuleBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourceRuleBox.xml";

    explicit SCorpsResourceRuleBox(int priority);
    ~SCorpsResourceRuleBox() override;
};

class SCorpsResourceRuleBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
