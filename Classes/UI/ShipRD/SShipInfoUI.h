// Ship design details: the design is shown by the blueprint model viewer
// (dialog type 82), which reads the design id kept here.
#pragma once

#include <cstdint>

class SShipInfoUI {
public:
    static constexpr unsigned kDialogType = 82;

    // Keeps the design id and switches the dialog manager to type 82; with
    // pushBack the shown dialog waits behind it.
    static void show(int64_t designId, bool pushBack);
    // The design last asked for; -1 before any.
    static int64_t getDesignId();
};
