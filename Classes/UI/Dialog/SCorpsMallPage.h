// The alliance shop tab page of the member dialog: the layout element
// "SCorpsMallPage", its look "SCorpsMallPage.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsMallPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsMallPage.xml";

    explicit SCorpsMallPage(int priority);
    ~SCorpsMallPage() override;
};

class SCorpsMallPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
