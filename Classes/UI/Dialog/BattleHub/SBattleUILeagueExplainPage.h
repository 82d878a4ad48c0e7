// The league's level table (layout element "SBattleUILeagueExplainPage" on
// "SBattleUILeagueExplainPage.xml"): row 1 of the list "2/3" holds a table
// node (tag 1) whose columns 1 to 8 have a label per level line 1 to 10,
// filled once from table 34 when the layout loads. Missing levels or labels
// stay empty. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SScale9ButtonList;

class SBattleUILeagueExplainPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SBattleUILeagueExplainPage.xml";
    static constexpr int kLines = 10;
    static constexpr int kColumns = 8;

    explicit SBattleUILeagueExplainPage(int priority);
    ~SBattleUILeagueExplainPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void UpdateData();

private:
    SScale9ButtonList* m_list = nullptr;  // "2/3"
};

class SBattleUILeagueExplainPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
