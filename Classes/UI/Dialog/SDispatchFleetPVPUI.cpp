/*
 * Records the opponent and flags of the latest request in static fields, then asks the dialog
 * manager to open the dialog; the fields are updated even when no manager exists and nothing
 * opens.
 */
#include "UI/Dialog/SDispatchFleetPVPUI.h"

#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"

MSG_RESP_FINDOPPONENT SDispatchFleetPVPUI::s_opponent;
int SDispatchFleetPVPUI::s_shows = 0;
bool SDispatchFleetPVPUI::s_pushBack = false;
bool SDispatchFleetPVPUI::s_paid = false;
bool SDispatchFleetPVPUI::s_deferred = false;
int SDispatchFleetPVPUI::s_enterAnimations = 0;

namespace {
void openDialog(bool pushBack) {
    if (!MainUICtrl::hasInstance()) return;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    // An open dialog is replaced and pushBack is passed on; otherwise the dialog is shown and
    // pushBack has no effect here.
    if (hud->getCurrentDialog())
        hud->changeDialog(SDispatchFleetPVPUI::kDialogType, pushBack, false);
    else
        hud->showDialog(SDispatchFleetPVPUI::kDialogType, true);
}
}  // namespace

void SDispatchFleetPVPUI::show(const MSG_RESP_FINDOPPONENT* opponent, bool pushBack, bool paid, bool deferred) {
    ++s_shows;
    s_pushBack = pushBack;
    s_paid = paid;
    s_deferred = deferred;
    if (opponent == nullptr) {
        // Clears the last opponent so it cannot be taken for this call's.
        s_opponent = MSG_RESP_FINDOPPONENT();
        engine::Log::print("SDispatchFleetPVPUI::show() no opponent");
    } else {
        s_opponent.copyFrom(opponent, opponent->head.usSize);
    }
    openDialog(pushBack);
}

void SDispatchFleetPVPUI::resetForTest() {
    s_opponent = MSG_RESP_FINDOPPONENT();
    s_shows = 0;
    s_pushBack = s_paid = s_deferred = false;
    s_enterAnimations = 0;
}
