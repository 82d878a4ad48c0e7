// The defence page of the resource-star fleet dialog: the layout element
// "SCorpsResourceDefendPage", its look "SCorpsResourceDefendPage.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsResourceDefendPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourceDefendPage.xml";

    explicit SCorpsResourceDefendPage(int priority);
    ~SCorpsResourceDefendPage() override;
};

class SCorpsResourceDefendPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
