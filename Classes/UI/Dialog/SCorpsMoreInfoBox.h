// The alliance bonus details box of the information page: the layout element
// "SCorpsMoreInfoBox", its look "SCorpsMoreInfoBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsMoreInfoBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsMoreInfoBox.xml";

    explicit SCorpsMoreInfoBox(int priority);
    ~SCorpsMoreInfoBox() override;
};

class SCorpsMoreInfoBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
