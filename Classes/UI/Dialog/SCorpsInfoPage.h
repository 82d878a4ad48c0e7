// The alliance information tab page of the member dialog: the layout element
// "SCorpsInfoPage", its look "SCorpsInfoPage.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsInfoPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsInfoPage.xml";

    explicit SCorpsInfoPage(int priority);
    ~SCorpsInfoPage() override;
};

class SCorpsInfoPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
