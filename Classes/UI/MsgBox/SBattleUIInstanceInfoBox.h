// The instance info box: one rich line about a battle instance under a
// pop-up frame with one button that closes it. On the main HUD (z 200, touch
// priority -200), from "xml/UI/Dialog/SBattleUIInstanceInfoBox.xml": the
// layout root is the frame (SPopupDialog2) holding the rich text "2" and the
// button "3". Every show after the first loads the layout afresh. Kind 0
// shows "SBattleUIInstanceInfoBox_1" with the instance's number (table 20
// "ID"), kind 1 "SBattleUIInstanceInfoBox_2" with the value, through the
// checked formatter. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class RichTextLabel;
class SPopupDialog2;

class SBattleUIInstanceInfoBox : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr const char* kLayout = "SBattleUIInstanceInfoBox.xml";

    static void show(int kind, int instanceId, int value);
    static SBattleUIInstanceInfoBox* getInstance();
    static void releaseInstance();

    void setInfo(int kind, int instanceId, int value);
    RichTextLabel* getText() const { return m_text; }
    CMScale9Button* getButton() const { return m_button; }
    SPopupDialog2* getFrame() const { return m_frame; }

    void afterInit() override;

private:
    SBattleUIInstanceInfoBox();
    ~SBattleUIInstanceInfoBox() override;
    void onClose(engine::Node* sender, void* data);

    SPopupDialog2* m_frame = nullptr;  // controls of the layout
    RichTextLabel* m_text = nullptr;
    CMScale9Button* m_button = nullptr;
};
