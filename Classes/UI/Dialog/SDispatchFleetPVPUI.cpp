#include "UI/Dialog/SDispatchFleetPVPUI.h"

#include "engine/Log.h"

MSG_RESP_FINDOPPONENT SDispatchFleetPVPUI::s_opponent;
int SDispatchFleetPVPUI::s_shows = 0;
bool SDispatchFleetPVPUI::s_pushBack = false;
bool SDispatchFleetPVPUI::s_paid = false;
bool SDispatchFleetPVPUI::s_deferred = false;

void SDispatchFleetPVPUI::show(const MSG_RESP_FINDOPPONENT* opponent, bool pushBack, bool paid, bool deferred) {
    ++s_shows;
    s_pushBack = pushBack;
    s_paid = paid;
    s_deferred = deferred;
    if (opponent == nullptr) {
        s_opponent = MSG_RESP_FINDOPPONENT();
        engine::Log::print("SDispatchFleetPVPUI::show() no opponent");
        return;
    }
    s_opponent.copyFrom(opponent, opponent->head.usSize);
}

void SDispatchFleetPVPUI::resetForTest() {
    s_opponent = MSG_RESP_FINDOPPONENT();
    s_shows = 0;
    s_pushBack = s_paid = s_deferred = false;
}
