// The alliance upgrade box of the information page: the layout element
// "SCorpsUpgradeBox", its look "SCorpsUpgradeBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsUpgradeBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsUpgradeBox.xml";

    explicit SCorpsUpgradeBox(int priority);
    ~SCorpsUpgradeBox() override;
};

class SCorpsUpgradeBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
