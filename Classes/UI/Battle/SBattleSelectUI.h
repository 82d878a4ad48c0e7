// The instance selection dialog (dialog type 43) on "SBattleSelectUI.xml":
// the tab list "12" (tabs 1001 normal, 1002 restricted, 1003 activities) over
// the page container "13" with the normal map "13/1", the restricted map
// "13/2" and the activity page "13/3". Opened only through show, which hands
// the instance to show and its arrow to the instance controller; the pages
// read both when their layouts load. Leaving the scene resets the shown id
// to -1. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SBattleUIActivityPage;
class SBattleUIInstancePage;
class SBattleUIRestrictedPage;
class SScale9ToggleButton;

class SBattleSelectUI : public SDialogBase {
public:
    static constexpr int kDialogType = 43;
    static constexpr const char* kLayout = "SBattleSelectUI.xml";
    static constexpr int kTouchPriority = -75;
    static constexpr float kToastSeconds = 3.5f;
    enum Tab { kNoTab = 0, kInstanceTab = 1, kRestrictedTab = 2, kActivityTab = 3 };

    // Refused with "BattleTXT24" during a space fight at home. An id of 0 or
    // more becomes the shown instance; arrow: its node shows the guide arrow.
    // Switches to the dialog when one is current (pushBack, cleanup as
    // given), else opens it.
    static void show(int id, bool pushBack, bool arrow, bool cleanup);
    // What the openings asked, for the screens that only need to know one happened.
    static int getRequestedId() { return s_id; }
    static bool getRequestedArrow() { return s_arrow; }
    static int getShowCount() { return s_count; }
    static void resetRequests();

    SBattleSelectUI();
    ~SBattleSelectUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override;

    // The tab of the table that lists the id: normal, restricted, then the
    // activities' instances; no match keeps the tab chosen before.
    void setShowEctypeInfo(int id);
    // Tabs 1 to 3: that tab on, its page shown; other values change nothing.
    void setToggleIndex(int index);
    void onChangeView(engine::Node* sender, void* data);
    void setInstanceItemArrowVisible(int id, bool visible);

    int getTabToOpen() const { return m_tabToOpen; }
    SBattleUIInstancePage* getInstancePage() const { return m_instancePage; }
    SBattleUIRestrictedPage* getRestrictedPage() const { return m_restrictedPage; }
    SBattleUIActivityPage* getActivityPage() const { return m_activityPage; }

private:
    static bool activityListsInstance(int id);

    SScale9ToggleButton* m_tabs[3] = {nullptr, nullptr, nullptr};  // 1001 to 1003
    SBattleUIInstancePage* m_instancePage = nullptr;                 // "13/1"
    SBattleUIRestrictedPage* m_restrictedPage = nullptr;             // "13/2"
    SBattleUIActivityPage* m_activityPage = nullptr;                 // "13/3"
    int m_tabToOpen = kNoTab;

    static int s_id;
    static bool s_arrow;
    static int s_count;
};
