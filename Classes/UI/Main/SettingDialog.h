// The settings dialog ("SettingDialog.xml", priority -77, DialogType 14):
// the tab list "1" (tabs 1, 2, 3, the shown page's marked) shows the
// settings "2/1", help "2/2" and follow-us "2/3" pages, one at a time (the
// settings page first), on
// the full-screen frame "50", whose close button closes the dialog. Main
// thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9RadioButtonList;

class SettingDialog : public SDialogBase {
public:
    static constexpr const char* kLayout = "SettingDialog.xml";
    static constexpr int kPriority = -77;
    static constexpr int kDialogType = 14;
    static constexpr int kPageCount = 3;

    SettingDialog();

    void afterInit() override;
    // Shows page `index` (0 settings, 1 help, 2 follow us), hides the others
    // and marks its tab.
    void showPage(int index);
    int getShownPage() const { return m_shown; }
    engine::Node* getPage(int index);

    void onTab(engine::Node* sender, void* data);

private:
    int m_shown = -1;
    SScale9RadioButtonList* m_tabs = nullptr;  // in the layout
};
