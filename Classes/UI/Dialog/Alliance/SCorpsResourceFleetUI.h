// The fleet dialog of a resource star (DialogType 59,
// "SCorpsResourceFleetUI.xml", priority -75): the tab list "2" switches the
// pages of "4": 1 the defend page, 2 the call-home page. setType hands the
// star to both pages and moves the tab highlight only. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"

class SCorpsResourceCallHomePage;
class SCorpsResourceDefendPage;
class SScale9RadioButtonList;

class SCorpsResourceFleetUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsResourceFleetUI.xml";
    static constexpr int kDialogType = 59;
    static constexpr int kPriority = -75;

    SCorpsResourceFleetUI();
    ~SCorpsResourceFleetUI() override;

    // Over a current dialog it waits on the back stack; then setType.
    static void show(int page, int64_t starId, int fleetLimit, int starIndex);
    void setType(int page, int64_t starId, int fleetLimit, int starIndex);
    void afterInit() override;

    int64_t getStarId() const { return m_starId; }
    int getFleetLimit() const { return m_fleetLimit; }
    int getStarIndex() const { return m_starIndex; }
    SCorpsResourceCallHomePage* getCallHomePage() const { return m_callHome; }
    SCorpsResourceDefendPage* getDefendPage() const { return m_defend; }
    SScale9RadioButtonList* getTabList() const { return m_tabs; }

private:
    SCorpsResourceCallHomePage* m_callHome = nullptr;  // controls of the layout
    SCorpsResourceDefendPage* m_defend = nullptr;
    SScale9RadioButtonList* m_tabs = nullptr;
    int64_t m_starId = 0;
    int m_fleetLimit = 0;
    int m_starIndex = 0;
};
