/*
 * Opens the two mall dialogs through static calls and remembers the last page and kind asked for.
 * The request is stored before the dialog is opened, so the getters report it even when opening
 * fails.
 */
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"

#include "UI/Dialog/Mall/SMallResourceUI.h"
#include "UI/Dialog/Mall/SMallUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"

int SIncreaseQuantityUI::s_page = -1;
int SIncreaseQuantityUI::s_resourceKind = -1;

void SIncreaseQuantityUI::show(int page) {
    s_page = page;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
    // Only the mall is told the page: whatever else is current is left alone.
    auto* mall = dynamic_cast<SMallUI*>(hud->getCurrentDialog());
    // The cast gives null both when no dialog is current and when another kind is, so the page
    // goes to nothing but a mall.
    if (mall == nullptr) {
        engine::Log::print("SIncreaseQuantityUI::show() the mall did not open");
        return;
    }
    mall->setPageIndex(page);
}

void SIncreaseQuantityUI::showResourceMall(int kind) {
    s_resourceKind = kind;
    SMallResourceUI::show(kind, nullptr);
}
