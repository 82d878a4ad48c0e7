// The attacked resource-star page of the resource-star dialog: the layout element
// "SCorpsResourcesUIAttackPage", its look "SCorpsResourcesUIAttackPage.xml" loaded on its first visible draw
// at the element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsResourcesUIAttackPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourcesUIAttackPage.xml";

    explicit SCorpsResourcesUIAttackPage(int priority);
    ~SCorpsResourcesUIAttackPage() override;
};

class SCorpsResourcesUIAttackPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
