// The formation grid of the fleet edit dialog. So far only its edit modes,
// which the commander openers hand to the fleet edit dialog.
#pragma once

#include <cstdint>

class ApronPanel {
public:
    enum EShipTeamEditType : int32_t {
        kEditReadOnly = 0,     // the panel takes no touches
        kEditOwnFleet = 1,     // one of the player's fleets at home
        kEditOtherPlanet = 2,  // while the galaxy view shows another planet
        kEditFromBattle = 3,   // a fleet shown from a battle
    };
};
