// The recycle page (also dialog type 72, "SShipRecycleUI.xml", priority
// -75): one row per model the home stock holds ships of, in the stock's key
// order, in the list "5", filtered by the hull-kind tabs "6" (tab t: kind
// t - 1, tag 0 all). While on the stage it takes the stock (1319) and the
// recycle reply (1365), which refreshes the rows and shows the recycle
// report. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class SShipRecycleUIItem;
namespace engine {
class ObjectArray;
}

class SShipRecycleUI : public SDialogBase {
public:
    static constexpr int kDialogType = 72;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SShipRecycleUI.xml";

    // ownDialog: a dialog of its own, with its frame; else a page of the
    // recycling station, under the station's frame.
    explicit SShipRecycleUI(bool ownDialog = true);
    ~SShipRecycleUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void onTypeClick(engine::Node* sender, void* data);
    void onItemClick(engine::Node* sender, void* data);
    void updateRecycleShip();
    void onRESP_ARRANGESHIPTEAM(engine::Object* message);
    void onReciveRecycleShip(engine::Object* message);

    SScale9ButtonList* getRowList() const { return m_list; }
    SScale9ButtonList* getKindTabs() const { return m_tabs; }
    size_t rowCount() const;

private:
    bool m_ownDialog;
    SScale9ButtonList* m_list = nullptr;
    SScale9ButtonList* m_tabs = nullptr;
    engine::ObjectArray* m_rows = nullptr;  // owned; every row, shown or filtered out
};
