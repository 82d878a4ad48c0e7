// The PVP fleet dispatch dialog (DialogType 47) in its least form: the
// opener keeps its own copy of the opponent and the flags it was given, and
// counts its calls; the dialog itself is not built yet. Main thread only.
#pragma once

#include "DataCtrl/ShipRecords.h"

class SDispatchFleetPVPUI {
public:
    static constexpr int kDialogType = 47;

    // `opponent` may be null (nothing is kept then but the call).
    static void show(const MSG_RESP_FINDOPPONENT* opponent, bool pushBack, bool paid, bool deferred);

    static int getShowCount() { return s_shows; }
    static const MSG_RESP_FINDOPPONENT& getOpponent() { return s_opponent; }
    static bool getPushBack() { return s_pushBack; }
    static bool getPaid() { return s_paid; }
    static bool getDeferred() { return s_deferred; }
    static void resetForTest();

private:
    static MSG_RESP_FINDOPPONENT s_opponent;
    static int s_shows;
    static bool s_pushBack;
    static bool s_paid;
    static bool s_deferred;
};
