// The repair page (also dialog type 71, "SShipRepairUI.xml", priority -75):
// one row per model with damaged ships, in ascending model id, in the list
// "5", filtered by the hull-kind tabs "6". While on the stage it takes the
// damaged-ship list (client message 2653), the repair reply (1423), which
// counts repaired ships off their row and marks a row with none left
// finished (tag -1), and the repair speed-up (1421); each second it removes
// one finished row. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class SShipRecycleUIItem;
namespace engine {
class ObjectArray;
}

class SShipRepairUI : public SDialogBase {
public:
    static constexpr int kDialogType = 71;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SShipRepairUI.xml";

    // ownDialog: a dialog of its own, with its frame; else a page of the
    // recycling station, under the station's frame.
    explicit SShipRepairUI(bool ownDialog = true);
    ~SShipRepairUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void onTypeClick(engine::Node* sender, void* data);
    void onItemClick(engine::Node* sender, void* data);
    void UpdateRepairShip();
    void DeleteRepairShip(float dt);
    void onReceiveAllRepairShip(engine::Object* message);
    void onReciveRepairShip(engine::Object* message);
    void onReciveRepairShipSpeedUp(engine::Object* message);

    SScale9ButtonList* getRowList() const { return m_list; }
    SScale9ButtonList* getKindTabs() const { return m_tabs; }
    size_t rowCount() const;
    SShipRecycleUIItem* rowAt(size_t index) const;

private:
    bool m_ownDialog;
    SScale9ButtonList* m_list = nullptr;
    SScale9ButtonList* m_tabs = nullptr;
    engine::ObjectArray* m_rows = nullptr;  // owned; every row, shown or filtered out
};
