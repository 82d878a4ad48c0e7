// A dialog title frame ("Common/SDialogBaseTitle.xml"): the return button
// "1", the close button "2", the title "3" ("Title"), the picture "4"
// ("FrameName"), the middle title "5" ("MiddleTitle") and the mask "6"
// ("MaskAlpha", 0..1). The return button shows only while the dialog
// manager has a dialog to go back to. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SButton;
namespace engine {
class LabelTTF;
}

class SDialogBaseTitle : public SFileNode {
public:
    explicit SDialogBaseTitle(int priority);
    ~SDialogBaseTitle() override;

    virtual void onDialogClose(engine::Node* sender, void* data);
    virtual void onDialogReturn(engine::Node* sender, void* data);

    bool initLayout() override;
    void onEnter() override;

    void checkButtonState();
    void setMiddleText(const char* text);
    SButton* getReturnButton() const { return m_returnButton; }

private:
    SButton* m_returnButton = nullptr;
    engine::LabelTTF* m_middleTitle = nullptr;
};
