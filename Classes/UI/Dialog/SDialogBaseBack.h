// A full-window dialog frame ("Common/SDialogBaseBack.xml"): edge pieces
// "1/1".."1/4" stretched over the window outside the 960 x 640 design area,
// the return button "2", the close button "3" and the title label "4" (the
// localised "Title" attribute). The return button shows only while the
// dialog manager has a dialog to go back to. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SButton;

class SDialogBaseBack : public SFileNode {
public:
    explicit SDialogBaseBack(int priority);
    ~SDialogBaseBack() override;

    virtual void onDialogClose(engine::Node* sender, void* data);
    virtual void onDialogReturn(engine::Node* sender, void* data);

    bool initLayout() override;
    void onEnter() override;

    void checkButtonState();
    SButton* getReturnButton() const { return m_returnButton; }

    // Edge scale for a window and view: {horizontal, vertical}.
    static engine::Vec2 edgeScale();

private:
    SButton* m_returnButton = nullptr;
};
