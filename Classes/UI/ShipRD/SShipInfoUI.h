// The ship info dialog (dialog type 74, "SShipInfoUI.xml", priority -75):
// one ship model's hull picture, name, hull kind, the totals of its combat
// values from the hull and part rows with the player's hull bonuses beside
// them, its distinct parts as a radio list with their counts (the first
// selected), the selected part's own values, and the build costs. Reads
// stored state only. show() does not open it: it switches to the ship model
// viewer (dialog type 82), the current dialog waiting on the back stack, and
// hands it the model. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"

class SIconNumber;
class SScale9RadioButtonList;
class SShipBigIcon;
class SShipModuleItem;
namespace engine {
class LabelTTF;
}

class SShipInfoUI : public SDialogBase {
public:
    static constexpr int kDialogType = 74;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SShipInfoUI.xml";

    // `flag` is the viewer's own (its technology bonuses).
    static void show(int64_t modelId, bool flag);

    SShipInfoUI();
    ~SShipInfoUI() override;

    void onEnter() override;

    void setShipInfo(int64_t modelId);
    int64_t getModelId() const { return m_modelId; }
    void UpdateData();
    void onModuleClick(engine::Node* sender, void* data);
    void updateCostLayer(int panel);

    SScale9RadioButtonList* getModuleList() const { return m_modules; }
    SShipModuleItem* getSelectedModule() const { return m_selected; }
    // "4/1/4/<n>" of the attribute panel, "4/2/1/2/<n>" of the module panel.
    engine::LabelTTF* attribLabel(int n) const { return n >= 1 && n <= 12 ? m_attrib[n - 1] : nullptr; }
    engine::LabelTTF* moduleLabel(int n) const { return n >= 1 && n <= 11 ? m_module[n - 1] : nullptr; }
    SIconNumber* moduleCost(int n) const { return n >= 1 && n <= 3 ? m_moduleCost[n - 1] : nullptr; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    SShipBigIcon* getBigIcon() const { return m_icon; }

private:
    void findControls();

    int64_t m_modelId = -1;
    SScale9RadioButtonList* m_modules = nullptr;  // controls of the layout
    SShipModuleItem* m_selected = nullptr;
    SShipBigIcon* m_icon = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_attrib[12] = {};
    engine::LabelTTF* m_module[11] = {};
    SIconNumber* m_moduleCost[3] = {};
};
