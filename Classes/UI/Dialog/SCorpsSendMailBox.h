// The alliance-mail box of the information page: the layout element
// "SCorpsSendMailBox", its look "SCorpsSendMailBox.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsSendMailBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsSendMailBox.xml";

    explicit SCorpsSendMailBox(int priority);
    ~SCorpsSendMailBox() override;
};

class SCorpsSendMailBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
