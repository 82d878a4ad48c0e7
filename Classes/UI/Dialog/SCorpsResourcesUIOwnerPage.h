// The held resource-star page of the resource-star dialog: the layout element
// "SCorpsResourcesUIOwnerPage", its look "SCorpsResourcesUIOwnerPage.xml" loaded on its first visible draw at
// the element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsResourcesUIOwnerPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourcesUIOwnerPage.xml";

    explicit SCorpsResourcesUIOwnerPage(int priority);
    ~SCorpsResourcesUIOwnerPage() override;
};

class SCorpsResourcesUIOwnerPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
