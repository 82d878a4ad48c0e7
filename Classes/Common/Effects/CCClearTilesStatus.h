// Puts a node back to an untouched look after a tile effect: start(node)
// gives it a new active 1 x 1 tiled grid whose tile shows its undistorted
// quad. Not an action others can run (private base); only its reference
// counting is open.
#pragma once

#include "Common/Effects/CCTurnOnTiles.h"

class CCClearTilesStatus : private CCTurnOnTiles {
public:
    // Autoreleased: duration 0, grid 1 x 1, seed 0.
    static CCClearTilesStatus* create();

    // Starts on the node and runs the final step at once.
    void start(engine::Node* node);

    using CCTurnOnTiles::autorelease;
    using CCTurnOnTiles::getReferenceCount;
    using CCTurnOnTiles::release;
    using CCTurnOnTiles::retain;

private:
    CCClearTilesStatus() = default;
};
