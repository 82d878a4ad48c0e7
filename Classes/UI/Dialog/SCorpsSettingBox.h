// The alliance settings box: the layout element
// "SCorpsSettingBox", its look "SCorpsSettingBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsSettingBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsSettingBox.xml";

    explicit SCorpsSettingBox(int priority);
    ~SCorpsSettingBox() override;
};

class SCorpsSettingBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
