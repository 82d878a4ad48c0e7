// The pirate difficulty box: the layout element
// "SCorpsPirateSelectBox", its look "SCorpsPirateSelectBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsPirateSelectBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsPirateSelectBox.xml";

    explicit SCorpsPirateSelectBox(int priority);
    ~SCorpsPirateSelectBox() override;
};

class SCorpsPirateSelectBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
