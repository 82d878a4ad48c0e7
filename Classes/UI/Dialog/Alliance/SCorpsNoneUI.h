// The no-alliance dialog (DialogType 50, "SCorpsNoneUI.xml", priority -75):
// the tab list "2" (an SScale9RadioButtonList) switches the pages of "3":
// 1 create, 2 join. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9RadioButtonList;

class SCorpsNoneUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsNoneUI.xml";
    static constexpr int kDialogType = 50;
    static constexpr int kPriority = -75;

    SCorpsNoneUI();

    // Opens the dialog (over an open dialog, which waits on the back stack),
    // then marks tab `type`.
    static void show(int type);
    // Moves the tab highlight only: the shown page and the callback stay.
    void setType(int type);
    void afterInit() override;

    SScale9RadioButtonList* getTabList() const { return m_tabs; }

private:
    SScale9RadioButtonList* m_tabs = nullptr;  // a node of the layout
};
