/*
 * Brings up the shipyard through the HUD, then takes whatever dialog is current and looks up the
 * queue page in its layout.
 */
#include "UI/Dialog/Ships/SShipBuildUI.h"

#include "UI/Dialog/Ships/SShipBuildPage.h"
#include "UI/Main/MainUICtrl.h"

SShipBuildUI::SShipBuildUI() : SDialogBase(kLayout, kPriority) {}

SShipBuildUI::~SShipBuildUI() = default;

void SShipBuildUI::show(int type) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog() != nullptr)
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
    // The cast yields null when another dialog, or none, is current, and the call is then skipped.
    if (auto* shipyard = dynamic_cast<SShipBuildUI*>(hud->getCurrentDialog())) shipyard->setType(type);
}

SShipBuildPage* SShipBuildUI::getPage() {
    SShipBuildPage* page = nullptr;
    FindControl(&page, kPagePath);
    return page;
}
