/*
 * Opens the dialog through the main interface and passes the wanted tab to the instance that
 * became current.
 */
#include "UI/Dialog/Alliance/SCorpsNoneUI.h"

#include "Common/Controls/SScale9RadioButtonList.h"
#include "UI/Main/MainUICtrl.h"

SCorpsNoneUI::SCorpsNoneUI() : SDialogBase(kLayout, kPriority) {}

void SCorpsNoneUI::show(int type) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
    // The cast gives null when another dialog, or none, is current, and the tab is then left
    // alone.
    if (SCorpsNoneUI* dialog = dynamic_cast<SCorpsNoneUI*>(hud->getCurrentDialog())) dialog->setType(type);
}

void SCorpsNoneUI::setType(int type) {
    if (m_tabs) m_tabs->setSelectedID(type, false);
}

void SCorpsNoneUI::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_tabs, "2");
}
