// The create-alliance tab page of the no-alliance dialog: the layout element
// "SCorpsCreatePage", its look "SCorpsCreatePage.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsCreatePage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsCreatePage.xml";

    explicit SCorpsCreatePage(int priority);
    ~SCorpsCreatePage() override;
};

class SCorpsCreatePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
