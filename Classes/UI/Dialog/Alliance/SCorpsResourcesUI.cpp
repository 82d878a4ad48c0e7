/*
 * Opens the dialog through the main UI and then selects the tab, in that order because the tab
 * list exists only once afterInit has looked it up.
 */
#include "UI/Dialog/Alliance/SCorpsResourcesUI.h"

#include "Common/Controls/SScale9RadioButtonList.h"
#include "UI/Main/MainUICtrl.h"

SCorpsResourcesUI::SCorpsResourcesUI() : SDialogBase(kLayout, kPriority) {}

void SCorpsResourcesUI::show(int type, bool change) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog() && change)
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
    if (SCorpsResourcesUI* dialog = dynamic_cast<SCorpsResourcesUI*>(hud->getCurrentDialog()))
        dialog->setType(type);
}

void SCorpsResourcesUI::setType(int type) {
    // Passing true notifies the list's listener, which is what switches the page.
    if (m_tabs) m_tabs->setSelectedID(type, true);
}

void SCorpsResourcesUI::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_tabs, "3");
}
