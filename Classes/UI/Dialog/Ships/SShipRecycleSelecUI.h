// The recycle-or-repair chooser (dialog type 73, "SShipRecycleSelecUI.xml",
// priority -75): the repair page and the recycle page, children of the
// dialog, and the tabs of the list "10" (tag 1 repair, tag 2 recycle) that
// switch between them. Opening asks for the production queue (1313) and the
// damaged ships (1418); the recycle page asks for the stock. It starts on
// the repair page. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9ToggleButton;
class SShipRecycleUI;
class SShipRepairUI;

class SShipRecycleSelecUI : public SDialogBase {
public:
    static constexpr int kDialogType = 73;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SShipRecycleSelecUI.xml";

    SShipRecycleSelecUI();
    ~SShipRecycleSelecUI() override;

    void afterInit() override;
    void onShowActionEnd() override;

    void setToggleIndex(int index);
    void onItemClick(engine::Node* sender, void* data);

    SShipRecycleUI* getRecyclePage() const { return m_recycle; }
    SShipRepairUI* getRepairPage() const { return m_repair; }
    SScale9ToggleButton* getRecycleTab() const { return m_recycleTab; }
    SScale9ToggleButton* getRepairTab() const { return m_repairTab; }

private:
    SShipRecycleUI* m_recycle = nullptr;  // children
    SShipRepairUI* m_repair = nullptr;
    SScale9ToggleButton* m_recycleTab = nullptr;
    SScale9ToggleButton* m_repairTab = nullptr;
};
