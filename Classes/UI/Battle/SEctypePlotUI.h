// The instance story dialogue: the least the battle map needs of it, whether
// one is shown. Main thread only.
#pragma once

class SEctypePlotUI {
public:
    // True while a story dialogue is on screen; none is shown yet.
    static bool isShow() { return false; }
};
