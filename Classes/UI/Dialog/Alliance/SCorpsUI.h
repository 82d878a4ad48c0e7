// The member dialog of an alliance (DialogType 51, "SCorpsUI.xml", priority
// -75): the tab list "3" (an SScale9RadioButtonList) switches the pages of
// "4": 1 information, 2 members, 3 ranking, 4 battle, 5 shop. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9RadioButtonList;

class SCorpsUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsUI.xml";
    static constexpr int kDialogType = 51;
    static constexpr int kPriority = -75;

    SCorpsUI();

    // Opens the dialog on tab `type`: over an open dialog with `change` the
    // open one waits on the back stack, else the dialog replaces it.
    static void show(int type, bool change);
    // Selects tab `type` with notification: the page switches.
    void setType(int type);
    void afterInit() override;

    SScale9RadioButtonList* getTabList() const { return m_tabs; }

private:
    SScale9RadioButtonList* m_tabs = nullptr;  // a node of the layout
};
