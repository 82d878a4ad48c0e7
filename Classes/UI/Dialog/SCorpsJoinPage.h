// The join-alliance tab page of the no-alliance dialog: the layout element
// "SCorpsJoinPage", its look "SCorpsJoinPage.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsJoinPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsJoinPage.xml";

    explicit SCorpsJoinPage(int priority);
    ~SCorpsJoinPage() override;
};

class SCorpsJoinPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
