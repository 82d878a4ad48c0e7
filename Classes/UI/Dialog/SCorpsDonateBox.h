// The donation box of the information page: the layout element
// "SCorpsDonateBox", its look "SCorpsDonateBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsDonateBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsDonateBox.xml";

    explicit SCorpsDonateBox(int priority);
    ~SCorpsDonateBox() override;
};

class SCorpsDonateBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
