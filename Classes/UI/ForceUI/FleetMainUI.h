// The fleet dialog (dialog type 15, "FleetMainUI.xml", priority -77): the
// tab list "4" (tags 1, 2, 3) switches between the commander chooser "5"
// (tab 0), the fleet list "6" (tab 1) and the ship stock "7" (tab 2). The
// tab last selected is selected again each time the dialog enters the
// scene, so a dialog back from the back stack shows the tab it had. Main
// thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class FleetChooseCommander;
class FleetListPage;
class SScale9RadioButtonList;
class SShipShipUI;

class FleetMainUI : public SDialogBase {
public:
    static constexpr int kDialogType = 15;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "FleetMainUI.xml";
    static constexpr int kGuideFirstTab = 75;
    enum { kPageChooseCommander = 0, kPageFleetList = 1, kPageShips = 2 };

    FleetMainUI();
    ~FleetMainUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    // Stores the page and, with the tab list, selects tab page + 1 with its
    // callback.
    void setSelectedPage(int page);
    int getSelectedPage() const { return m_page; }
    void onTypeItemClick(engine::Node* button, void* data);

    FleetChooseCommander* getFleetChooseCommanderPage() const { return m_choosePage; }
    FleetListPage* getFleetListPage() const { return m_fleetPage; }
    SShipShipUI* getShipPage() const { return m_shipPage; }
    SScale9RadioButtonList* getTabList() const { return m_tabs; }

private:
    SScale9RadioButtonList* m_tabs = nullptr;  // controls of the layout
    FleetChooseCommander* m_choosePage = nullptr;
    FleetListPage* m_fleetPage = nullptr;
    SShipShipUI* m_shipPage = nullptr;
    int m_page = -1;
};
