// The daily task page of the task dialog (page index 0, its root a control
// of the dialog's layout, "8" in the task dialog): the daily task rows and
// the three activity chests above a points track of three bar segments.
//
// Its list is the root's child "1": the chest of award id i at tag i + 3,
// that chest's bar segment (SProgressBar) at tag i + 6, and the task rows,
// whose 64-bit ids are their sorted position + 10. Entering the page replays
// the growth of the day's activity points since the last entry in this run,
// half a point per frame (on the stage's scheduler, so it goes on while the
// page is hidden); the points saved at that entry are class-wide. On a new
// day, when today's points are below the saved ones, the track starts from
// today's. Claiming a chest sends 1068 (after the storage warning when its
// metal, He3 or money does not fit); the answer 1069 opens the daily award
// box. Observers ("1069", "2609") live while the page is entered.
// Main thread only.
#pragma once

#include <map>

#include "Common/Controls/PageWidget.h"
#include "DataCtrl/TaskRecords.h"

class DailyChestItem;
class SScale9ButtonList;
class SProgressBar;

class DailyTaskPage : public PageWidget {
public:
    static constexpr int kChestCount = 3;
    static constexpr int kChestTagBase = 3;
    static constexpr int kBarTagBase = 6;
    static constexpr int kRowIdBase = 10;
    static constexpr int kFirstRowY = -96;
    static constexpr float kPointStep = 0.5f;

    DailyTaskPage(const char* name, SDialogBase* dialog);
    ~DailyTaskPage() override;

    void iniLayout();
    void initChestItemMap();
    void enter() override;
    void exit() override;

    void requestDailyTaskList();
    void loadTaskList(const MSG_RESP_TASKINFO* record);
    void updateChestStatus();
    void pointSpeedUpAnimation(float dt);

    void onRespTaskInfo(engine::Object* message);
    void onRespGaindAilyAward(engine::Object* message);
    void showGotAward(const MSG_RESP_GAINDAILYAWARD* reply);
    void onChestBtnClicked(engine::Node* sender, void* data);
    void onResourceCenterLimitWarningCallback(engine::Node* sender, void* data);

    static void setStaticPoint(int points) { sPrePointValue = points; }
    static int getStaticPoint() { return sPrePointValue; }

    float getShownPoints() const { return m_shownPoints; }
    int getChosenAwardId() const { return m_chosenAwardId; }
    SScale9ButtonList* getList() const { return m_list; }
    DailyChestItem* getChest(int awardId) const;
    SProgressBar* getBar(int awardId) const;
    bool isSpeedingUp() const;

private:
    engine::Node* listChild(int tag) const;
    int chestThreshold(int awardId) const;

    static int sPrePointValue;

    std::map<int, DailyChestItem*> m_chests;  // layout nodes of the list
    SScale9ButtonList* m_list = nullptr;      // layout node
    float m_shownPoints = 0.f;
    int m_chosenAwardId = -1;
};
