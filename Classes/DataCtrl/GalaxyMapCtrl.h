// The galaxy-map store: which planet the player is viewing when not at home,
// and the map's block count. A process-wide singleton, main thread only; the
// view fields are public and written by the screens that change the view.
#pragma once

#include <cstdint>

#include "engine/Object.h"

class GalaxyMapCtrl : public engine::Object {
public:
    // Created on first use.
    static GalaxyMapCtrl* shareGalaxyMapCtrl();
    // Destroys the singleton (its observers removed); the next share makes a fresh one.
    static void releaseGalaxyMapCtrl();

    ~GalaxyMapCtrl() override;

    int32_t blockCount = 0;    // from record 1061
    int64_t viewGalaxyId = 0;  // galaxy id of the planet being viewed
    int64_t viewOwnerId = 0;   // guid of that planet's owner, -1 for none
    bool isVisiting = false;   // true while a planet other than home is viewed
    int8_t viewStarType = 0;   // type key of the viewed resource star, 0 to 2 when valid

private:
    GalaxyMapCtrl();
};
