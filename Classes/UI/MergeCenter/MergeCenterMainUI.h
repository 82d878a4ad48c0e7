// The merge centre (dialog type 27) on "MergeCenterMainUI.xml": the card
// level-up page "5" under the tabs "4" (tag 1 the level-up view, tag 2 the
// decomposition view). The tabs call back also when the selected one is
// tapped again; the selected page survives leaving the stage. Opened by
// Merge_ShowDoMergeUI and Merge_ShowCommanderLevelUp (ForceUI.h). Main
// thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class LevelUpCommander;
class SScale9RadioButtonList;

class MergeCenterMainUI : public SDialogBase {
public:
    static constexpr int kDialogType = 27;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "MergeCenterMainUI.xml";

    MergeCenterMainUI();
    ~MergeCenterMainUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    // 0 level-up, 1 decomposition; selects tab page + 1 with notification.
    void setSelectedPage(int page);
    int getSelectedPage() const { return m_selectedPage; }
    void setLevelUpMainCommander(long long commanderId);
    void onTypeItemClick(engine::Node* sender, void* data);

    LevelUpCommander* getPage() const { return m_page; }
    SScale9RadioButtonList* getTabs() const { return m_tabs; }

private:
    LevelUpCommander* m_page = nullptr;
    SScale9RadioButtonList* m_tabs = nullptr;
    int m_selectedPage = -1;
};
