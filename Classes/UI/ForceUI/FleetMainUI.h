// The fleet dialog (dialog type 15) on "FleetMainUI.xml": its title bar and
// the page shown (0 choose commander, 1 fleet list, 2 ships). So far its
// choose-commander page only keeps what the openers set. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class FleetChooseCommander;

class FleetMainUI : public SDialogBase {
public:
    static constexpr int kDialogType = 15;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "FleetMainUI.xml";
    enum { kPageChooseCommander = 0, kPageFleetList = 1, kPageShips = 2 };

    FleetMainUI();
    ~FleetMainUI() override;

    void afterInit() override;
    void setSelectedPage(int page) { m_page = page; }
    int getSelectedPage() const { return m_page; }
    FleetChooseCommander* getFleetChooseCommanderPage() const { return m_choosePage; }

private:
    int m_page = kPageChooseCommander;
    FleetChooseCommander* m_choosePage = nullptr;  // a child
};
