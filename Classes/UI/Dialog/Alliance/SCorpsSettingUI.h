// The alliance settings dialog (DialogType 54, "SCorpsSettingUI.xml",
// priority -75): name "4/1/1/1", flag "4/1/2", proclamation "4/1/3/1", join
// type "4/2/5" with its step buttons "4/2/1" and "4/2/2" (0-2), join
// threshold "4/2/6" with "4/2/3" and "4/2/4" (0-2000 in steps of 100), the
// flag list "2/1" (15 rows tagged by flag) and save "3/1/1". Each entering
// reloads the values from the stored alliance record, clamped. Save checks
// the proclamation's words, sends the edit (1560), asks for the alliance
// record again and goes back. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class CMButton;
class CMScale9Button;
class CursorTextField;
class SScale9RadioButtonList;
namespace engine {
class Sprite;
}

class SCorpsSettingUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsSettingUI.xml";
    static constexpr int kDialogType = 54;
    static constexpr int kPriority = -75;
    static constexpr int kFlags = 15;
    static constexpr int kJoinTypeMax = 2;
    static constexpr int kJoinLimitMax = 2000;
    static constexpr int kJoinLimitStep = 100;
    static constexpr size_t kProclaimMaxBytes = 255;
    static constexpr float kToastSeconds = 3.5f;

    SCorpsSettingUI();
    ~SCorpsSettingUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void UpdateButtonState();
    void onButtonClick(engine::Node* sender, void* data);
    void onIconChange(engine::Node* sender, void* data);
    void onNetMsg(engine::Object*) {}

    int getJoinType() const { return m_joinType; }
    int getJoinLimit() const { return m_joinLimit; }
    // 0 type down, 1 type up, 2 threshold down, 3 threshold up.
    CMButton* getStepButton(int i) const { return i >= 0 && i < 4 ? m_steps[i] : nullptr; }
    CMScale9Button* getSaveButton() const { return m_save; }
    CursorTextField* getProclaimField() const { return m_proclaim; }
    SScale9RadioButtonList* getFlagList() const { return m_flags; }
    engine::Sprite* getFlagSprite() const { return m_flag; }

private:
    void save();

    int m_joinType = 0;
    int m_joinLimit = 0;
    engine::LabelTTF* m_name = nullptr;  // controls of the layout
    engine::Sprite* m_flag = nullptr;
    CursorTextField* m_proclaim = nullptr;
    engine::LabelTTF* m_joinTypeLabel = nullptr;
    engine::LabelTTF* m_joinLimitLabel = nullptr;
    CMButton* m_steps[4] = {};
    SScale9RadioButtonList* m_flags = nullptr;
    CMScale9Button* m_save = nullptr;
};
