/*
 * Opens the alliance dialog through the main UI controller, then selects a tab on whichever dialog
 * is current, provided it is of this class.
 */
#include "UI/Dialog/Alliance/SCorpsUI.h"

#include "Common/Controls/SScale9RadioButtonList.h"
#include "UI/Main/MainUICtrl.h"

SCorpsUI::SCorpsUI() : SDialogBase(kLayout, kPriority) {}

void SCorpsUI::show(int type, bool change) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog() && change)
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
    // The cast leaves the tab alone when a different dialog is current.
    if (SCorpsUI* dialog = dynamic_cast<SCorpsUI*>(hud->getCurrentDialog())) dialog->setType(type);
}

void SCorpsUI::setType(int type) {
    if (m_tabs) m_tabs->setSelectedID(type, true);
}

void SCorpsUI::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_tabs, "3");
}
