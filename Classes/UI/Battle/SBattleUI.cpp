#include "UI/Battle/SBattleUI.h"

#include "Platform/AudioPlayer.h"
#include "UI/Main/MainUICtrl.h"

int SBattleUI::s_page = -1;
int SBattleUI::s_item = -1;

void SBattleUI::show(int page, int item) {
    s_page = page;
    s_item = item;
    AudioPlayer::getInstance()->play(kSound);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType);
}
