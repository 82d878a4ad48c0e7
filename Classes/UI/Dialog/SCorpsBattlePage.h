// The alliance battle tab page of the member dialog: the layout element
// "SCorpsBattlePage", its look "SCorpsBattlePage.xml" loaded on its first visible draw at the
// element's priority - 1. So far it shows its layout only. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SCorpsBattlePage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsBattlePage.xml";

    explicit SCorpsBattlePage(int priority);
    ~SCorpsBattlePage() override;
};

class SCorpsBattlePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
