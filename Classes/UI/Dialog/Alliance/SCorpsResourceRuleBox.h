// The rules box of the resource stars: the layout element
// "SCorpsResourceRuleBox", its look "SCorpsResourceRuleBox.xml" loaded at the
// element's priority - 1; its pop-up layer "1" hides the box on the first
// touch that begins outside it. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SCorpsResourceRuleBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourceRuleBox.xml";

    explicit SCorpsResourceRuleBox(int priority);
    ~SCorpsResourceRuleBox() override;

    bool initLayout() override;
    void show();
    void onButtonClick(engine::Node* sender, void* data);
};

class SCorpsResourceRuleBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
