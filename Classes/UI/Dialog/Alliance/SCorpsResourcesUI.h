// The resource-star dialog (DialogType 56, "SCorpsResourcesUI.xml",
// priority -75): the tab list "3" (an SScale9RadioButtonList) switches the
// pages of "4": 1 the stars the alliance holds, 2 the stars it attacks.
// Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9RadioButtonList;

class SCorpsResourcesUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsResourcesUI.xml";
    static constexpr int kDialogType = 56;
    static constexpr int kPriority = -75;
    static constexpr int kOwnerTab = 1;
    static constexpr int kAttackTab = 2;

    SCorpsResourcesUI();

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
