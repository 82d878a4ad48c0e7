#include "UI/Battle/SBattleSelectUI.h"

#include "UI/Main/MainUICtrl.h"

int SBattleSelectUI::s_id = -1;
bool SBattleSelectUI::s_arrow = false;
int SBattleSelectUI::s_count = 0;

void SBattleSelectUI::show(int id, bool pushBack, bool arrow, bool cleanup) {
    if (id >= 0) s_id = id;
    s_arrow = arrow;
    ++s_count;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, pushBack, cleanup);
    else
        hud->showDialog(kDialogType);
}

void SBattleSelectUI::resetRequests() {
    s_id = -1;
    s_arrow = false;
    s_count = 0;
}
