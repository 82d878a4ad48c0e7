// The task dialog (dialog type 79, "TaskMainUI.xml", priority -77): a
// two-entry menu "5" (1 daily tasks, 2 quests), the daily page on control
// "8" (DailyTaskPage, owned), the quest list "9" (one QuestListItem per
// quest) and the two menu bubbles "16/1" (claimable quests) and "16/2"
// (reachable chests) with their counts at ".../1".
//
// The quests shown are copies of the stored record's entries, ordered main
// quests first, then claimable ones; the list is filled one row per frame
// (after 0.2 s and 0.1 s), reusing the rows it holds and trimming the rest.
// A new record while filling restarts the fill from the new entries. A claim
// checks the metal, He3 and money rewards against the storage (the warning
// box when they do not fit), sends 1066, and the answer 1067 opens the daily
// award box; the refresh the claim causes (2609) waits until that box has
// closed. The menu's first entry is tutorial target 233. Main thread only.
#pragma once

#include <vector>

#include "DataCtrl/TaskRecords.h"
#include "UI/Dialog/SDialogBase.h"

class DailyTaskPage;
class QuestListItem;
class SScale9ButtonList;
class SScale9RadioButtonList;

class TaskMainUI : public SDialogBase {
public:
    static constexpr int kDialogType = 79;
    static constexpr int kPriority = -77;
    static constexpr int kPageDaily = 1;
    static constexpr int kPageQuests = 2;
    static constexpr int kGuideMenu = 233;
    static constexpr float kNoListPos = 9998999.0f;

    TaskMainUI();
    ~TaskMainUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override;

    void setDefaultPage(int page);
    int getCurrentPage() const { return m_currentPage; }

    void onRespTaskInfo(engine::Object* message);
    void onRespTaskGain(engine::Object* message);
    void onMenuClicked(engine::Node* sender, void* data);
    void onClaimQuestBtnClicked(engine::Node* sender, void* data);
    void onResourceCenterLimitWarningCallback(engine::Node* sender, void* data);
    void loadTaskInfo(float dt);

    void onLoadSidTaskList(engine::Object* message);
    void loadSidTaskList(bool clear, bool later);
    void startLoadSidTaskListAsyn(float dt);
    void loadSidTaskListOneByOne(float dt);
    void AddQuestInfoToList(int index);
    void restoreSideListPos();
    void updatePageBubble(engine::Object* message);
    bool isSideQuestCompleted(const MSG_RESP_TASKINFO_TEMP& entry) const;
    static bool canClaim(const MSG_RESP_TASKINFO_TEMP& entry);
    void updateTaskGainTips(const MSG_RESP_TASKINFO* record);
    void updateDailyTip(const MSG_RESP_TASKINFO* record);

    // Present, nothing uses them.
    void requestTaskList(float dt);
    void storeListState() {}
    void onMenuListScroll(engine::Node*, void*) {}
    // Every 0.02 s the menu scrolls on by 8 until it has passed its first
    // entry's height or reached the end of its range, then stops.
    void startHideMissionItem();
    void stopHideMissionItem();
    void updateHideMissionItem(float dt);

    const std::vector<MSG_RESP_TASKINFO_TEMP>& getQuestEntries() const { return m_quests; }
    int getLoadIndex() const { return m_loadIndex; }
    SScale9ButtonList* getQuestList() const { return m_questList; }
    SScale9RadioButtonList* getMenu() const { return m_menu; }
    DailyTaskPage* getDailyPage() const { return m_dailyPage; }

private:
    void showDailyPage(bool show);
    void showQuestList(bool show);
    void refresh(bool later);

    std::vector<MSG_RESP_TASKINFO_TEMP> m_quests;  // copies
    int m_loadIndex = 0;
    SScale9RadioButtonList* m_menu = nullptr;  // layout nodes
    SScale9ButtonList* m_questList = nullptr;
    DailyTaskPage* m_dailyPage = nullptr;  // owned
    bool m_hasClaim = false;
    MSG_RESP_TASKINFO_TEMP m_claimed = {};  // the entry waiting for the storage warning
    int m_currentPage = -1;
    float m_listPos = kNoListPos;
};
