// The alliance ranking tab page of the member dialog: the layout element
// "SCorpsRankPage", its look "SCorpsRankPage.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsRankPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsRankPage.xml";

    explicit SCorpsRankPage(int priority);
    ~SCorpsRankPage() override;
};

class SCorpsRankPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
