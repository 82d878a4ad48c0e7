// The quantity box of the alliance shop: the layout element
// "SCorpsMallBuyBox", its look "SCorpsMallBuyBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsMallBuyBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsMallBuyBox.xml";

    explicit SCorpsMallBuyBox(int priority);
    ~SCorpsMallBuyBox() override;
};

class SCorpsMallBuyBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
