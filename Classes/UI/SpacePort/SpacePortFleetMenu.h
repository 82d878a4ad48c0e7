// The fleet menu of the space port: the panel of fleet actions that opens
// over the map. The HUD keeps it as one of its transient pop panels (0x10000):
// showMenu sets that bit, hide clears it, hideOnly leaves the HUD's state
// alone. The least the HUD needs of it. A singleton; main thread only.
#pragma once

#include "engine/Node.h"

class SpacePortFleetMenu : public engine::Node {
public:
    static SpacePortFleetMenu* sharedSpacePortFleetMenu();
    static bool hasInstance();
    static void releaseInstance();

    // Shows the menu after the HUD closed what covers the screen.
    void showMenu();
    // Hides the menu and clears its HUD panel bit.
    void hide();
    // Hides the menu only.
    void hideOnly();
    bool isShown() const { return m_shown; }

private:
    SpacePortFleetMenu() = default;
    ~SpacePortFleetMenu() override = default;

    bool m_shown = false;
};
