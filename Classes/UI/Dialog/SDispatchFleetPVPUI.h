// The PVP fleet dispatch dialog (DialogType 47) in its least form: the
// opener keeps its own copy of the opponent and the flags it was given,
// counts its calls and opens type 47 through the dialog manager (whatever
// creator is set for it); the dialog itself is not built yet, and its entry
// animation only counts. Main thread only.
#pragma once

#include "DataCtrl/ShipRecords.h"

class SDispatchFleetPVPUI {
public:
    static constexpr int kDialogType = 47;

    // `opponent` may be null (nothing is kept then but the call).
    static void show(const MSG_RESP_FINDOPPONENT* opponent, bool pushBack, bool paid, bool deferred);

    // Slides the panels in; counted only, until the dialog is built.
    static void startEnterAnimate() { ++s_enterAnimations; }
    static int getEnterAnimateCount() { return s_enterAnimations; }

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
    static int s_enterAnimations;
};
