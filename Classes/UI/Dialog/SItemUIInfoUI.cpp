/*
 * Stores the requested page first, then has the HUD change dialogs or open the bag afresh.
 */
#include "UI/Dialog/SItemUIInfoUI.h"

#include "UI/Main/MainUICtrl.h"

int SItemUIInfoUI::s_page = -1;

void SItemUIInfoUI::show(int page) {
    s_page = page;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType);
}
