// The space-port map: a BuildingScene singleton. The least the tutorial
// needs of it. Main thread only.
#pragma once

#include "UI/Home/BuildingScene.h"

class SpacePortCtrl : public BuildingScene {
public:
    static constexpr int kSpaceGateType = 13;

    // Created on first use.
    static SpacePortCtrl* sharedSpacePortCtrl();
    static bool hasInstance();
    // Removes the map from its parent and forgets it.
    static void releaseSpacePortCtrl();

private:
    SpacePortCtrl() = default;
    ~SpacePortCtrl() override = default;
};
