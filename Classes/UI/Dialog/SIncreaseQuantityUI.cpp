#include "UI/Dialog/SIncreaseQuantityUI.h"

#include "UI/Main/MainUICtrl.h"

int SIncreaseQuantityUI::s_page = -1;

void SIncreaseQuantityUI::show(int page) {
    s_page = page;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType);
}
