// The resource-star information box of the star map: the layout element
// "SCorpsResourceInfoBox", its look "SCorpsResourceInfoBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsResourceInfoBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourceInfoBox.xml";

    explicit SCorpsResourceInfoBox(int priority);
    ~SCorpsResourceInfoBox() override;
};

class SCorpsResourceInfoBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
