// The instance list of one activity, shown over the activity page: the
// layout element "SBattleActivitySubUIPage" (priority -127, on
// "SBattleActivitySubUIPage.xml"), a control of the instance selection
// dialog at "102/1". Rows ("10/4") by the activity's instances in key order,
// the entries left today ("10/5/2", 3 minus the entries used); a tapped row
// is confirmed unless the entries are used up, then the page hides. The
// close "3" and the background "2" hide it. Main thread only.
#pragma once

#include <vector>

#include "Common/Layout/CustomControlFactory.h"
#include "UI/Dialog/SDialogBase.h"

class SBattleActivitySubUIItem;
class SScale9ButtonList;

class SBattleActivitySubUIPage : public SDialogBase {
public:
    static constexpr const char* kLayout = "SBattleActivitySubUIPage.xml";
    static constexpr int kTouchPriority = -127;
    static constexpr int kDailyEntries = 3;
    static constexpr float kToastSeconds = 3.5f;

    SBattleActivitySubUIPage();
    ~SBattleActivitySubUIPage() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void setMainID(int id) { m_activityId = id; }
    int getMainID() const { return m_activityId; }
    void updateActivitiesItem();
    void getAllMainEctypeInfo();
    void onItemClick(engine::Node* sender, void* data);
    void onBgClick(engine::Node* sender, void* data);
    void selectItem(int) {}

    SScale9ButtonList* getList() const { return m_list; }
    const std::vector<SBattleActivitySubUIItem*>& getRows() const { return m_rows; }
    int getCost() const { return m_cost; }

private:
    void clearRows();

    SScale9ButtonList* m_list = nullptr;  // "10/4"
    engine::Node* m_bgButton = nullptr;   // "2"
    std::vector<SBattleActivitySubUIItem*> m_rows;
    engine::Node* m_close = nullptr;      // "3"
    int m_activityId = 0;
    int m_cost = 0;
    engine::LabelTTF* m_entries = nullptr;  // "10/5/2"
};

class SBattleActivitySubUIPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
