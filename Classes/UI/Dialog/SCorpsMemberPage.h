// The member tab page of the member dialog: the layout element
// "SCorpsMemberPage", its look "SCorpsMemberPage.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsMemberPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsMemberPage.xml";

    explicit SCorpsMemberPage(int priority);
    ~SCorpsMemberPage() override;
};

class SCorpsMemberPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
