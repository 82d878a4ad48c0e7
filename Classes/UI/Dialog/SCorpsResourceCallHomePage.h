// The call-home page of the resource-star fleet dialog: the layout element
// "SCorpsResourceCallHomePage", its look "SCorpsResourceCallHomePage.xml" loaded on its first visible draw at
// the element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsResourceCallHomePage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourceCallHomePage.xml";

    explicit SCorpsResourceCallHomePage(int priority);
    ~SCorpsResourceCallHomePage() override;
};

class SCorpsResourceCallHomePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
