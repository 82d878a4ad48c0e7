/*
 * Stores the requested page or resource kind in statics before asking the HUD for the dialog, so
 * the request is already readable while it opens.
 */
#include "UI/Dialog/SIncreaseQuantityUI.h"

#include "UI/Main/MainUICtrl.h"

int SIncreaseQuantityUI::s_page = -1;
int SIncreaseQuantityUI::s_resourceKind = -1;

void SIncreaseQuantityUI::show(int page) {
    s_page = page;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType);
}

// Always a dialog change, whether or not a dialog is current, unlike show.
void SIncreaseQuantityUI::showResourceMall(int kind) {
    s_resourceKind = kind;
    MainUICtrl::shareMainUICtrl()->changeDialog(kResourceMallType, true, false);
}
