// The entry dialog of a resource star of the player's alliance (DialogType
// 58, "SCorpsEnterResourcesUI.xml", priority -75): "2/1/1" the alliance
// flag, "2/1/2" its name, "2/1/3" the star level (a format with one
// integer), "2/2" the wealth, "2/3" fleets stationed / fleet limit, "2/4"
// the output bonus in percent (a format with one integer, the ceiling of
// "Affect" x 100 of the StarLevel row), "4" the star's fleet dialog (shown
// disabled in the open phase), "3" leaves the star for the home view. A
// fleet created at the star (1317) or removed (1341) and an upgrade of
// building 89 (1227) change its own copy of the entry. Main thread only.
#pragma once

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/SDialogBase.h"

class CMButton;
class CMScale9Button;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SCorpsEnterResourcesUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsEnterResourcesUI.xml";
    static constexpr int kDialogType = 58;
    static constexpr int kPriority = -75;
    static constexpr int kLevelBuilding = 89;

    SCorpsEnterResourcesUI();
    ~SCorpsEnterResourcesUI() override;

    // changeDialog(58, true, false), then setInfo on the new current dialog.
    static void open(const MSG_RESP_CONSORTIAFIELD_TEMP& entry);
    // The bonus percent of an "Affect" text: the ceiling of its value x 100.
    static int bonusPercent(const char* affect);

    void setInfo(const MSG_RESP_CONSORTIAFIELD_TEMP& entry);
    const MSG_RESP_CONSORTIAFIELD_TEMP& getInfo() const { return m_entry; }
    void UpdateData();
    void onNetMsg(engine::Object* object);
    void onButtonClick(engine::Node* sender, void* data);
    void onDialogReturn(engine::Node* sender, void* data) override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

private:
    MSG_RESP_CONSORTIAFIELD_TEMP m_entry;
    CMButton* m_back = nullptr;  // controls of the layout
    engine::Sprite* m_flag = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_wealth = nullptr;
    engine::LabelTTF* m_fleets = nullptr;
    engine::LabelTTF* m_bonus = nullptr;
    CMScale9Button* m_fleetButton = nullptr;
};
