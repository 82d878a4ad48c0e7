/*
 * Opens the fleet dispatch dialog, passing its arguments through static fields because the creator
 * takes none.
 */
#include "UI/Dialog/SDispatchFleetUI.h"

#include "UI/Dialog/DialogFactory.h"
#include "UI/Main/MainUICtrl.h"

long long SDispatchFleetUI::s_player = -1;
long long SDispatchFleetUI::s_galaxy = 0;
int SDispatchFleetUI::s_kind = 0;
bool SDispatchFleetUI::s_flag = false;

SDispatchFleetUI::SDispatchFleetUI() : SDialogBase("SDispatchFleetUI.xml", -75, true) {}

void SDispatchFleetUI::show(long long player, long long galaxy, int kind, bool flag) {
    s_player = player;
    s_galaxy = galaxy;
    s_kind = kind;
    s_flag = flag;
    DialogFactory* factory = DialogFactory::shareFactory();
    // Must precede opening; a creator already set is kept.
    if (!factory->hasCreator(kDialogType)) factory->setCreator(kDialogType, [] { return new SDispatchFleetUI(); });
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
}

void SDispatchFleetUI::afterInit() {
    engine::Node* box = FindControl("4");
    // Without the check, a null box would make FindControl search from the layout root and perhaps
    // return some other "1".
    m_mainPanel = box ? FindControl("1", box) : nullptr;
}

void SDispatchFleetUI::showUI(bool visible) {
    // Does nothing if the layout has no main panel.
    if (m_mainPanel) m_mainPanel->setVisible(visible);
}
