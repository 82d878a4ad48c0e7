// The blueprint catalogue (dialog type 4, "BlueprintUI.xml", priority -75):
// main tabs "4" (1 ship bodies, 2 modules), the ship group tabs "5" (one per
// body kind), the module group tabs "6" (one per module kind, 20 for every
// assist kind) and the row list "7": one row per design group of the chosen
// group, at the highest learnt level; groups whose level-1 row is disabled
// and groups learnt at their top level are left out. A finished upgrade of a
// level-2 design (1370) removes its row. Every entry into the scene refills
// the list. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class SScale9RadioButtonList;

class BlueprintUI : public SDialogBase {
public:
    enum BlueType { kShipBody = 1, kModule = 2 };
    static constexpr int kDialogType = 4;
    static constexpr int kPriority = -75;
    static constexpr int kAssistGroup = 20;
    static constexpr int kAssistType = 2;

    BlueprintUI();
    ~BlueprintUI() override;

    // changeDialog(4, true, false), then setShowType on the current dialog.
    static void show(BlueType type, int unused);
    void setShowType(BlueType type, int unused);

    void afterInit() override;
    void onEnter() override;

    void loadSelectItems();
    void loadShipItems(int group);
    void loadModulitems(int group);
    void onItemClick(engine::Node* sender, void* data);
    void onSecItemClick(engine::Node* sender, void* data);
    void onUproidComplete(engine::Object* message);

    int getShowType() const { return m_showType; }
    int getGroup() const { return m_group; }
    SScale9ButtonList* getRowList() const { return m_rows; }

private:
    void loadRows(bool body, int group);
    void lookUpLists();

    SScale9RadioButtonList* m_shipTabs = nullptr;  // nodes of the layout
    SScale9RadioButtonList* m_moduleTabs = nullptr;
    SScale9RadioButtonList* m_mainTabs = nullptr;
    SScale9ButtonList* m_rows = nullptr;
    int m_showType = kShipBody;
    int m_group = 1;
};
