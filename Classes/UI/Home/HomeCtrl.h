// The home-planet view: the player's base map, a BuildingScene. A singleton,
// main thread only.
// It tracks the production rate of each resource building it shows, by
// building index; the building descriptions read the hourly figure.
#pragma once

#include <map>

#include "UI/Home/BuildingScene.h"

class HomeCtrl : public BuildingScene {
public:
    // Created on first use.
    static HomeCtrl* sharedHomeCtrl();
    static bool hasInstance();
    // Removes the view from its parent and forgets it.
    static void releaseHomeCtrl();

    // The ceiling of the tracked rate per second times 3600; 0 when the view
    // tracks no building with that index.
    int getResBuildingProductionPerHour(int index) const;
    // The production per second of the resource building with that index.
    void setResBuildingProductionRate(int index, float perSecond);
    void removeResBuildingProduction(int index);

private:
    HomeCtrl() = default;
    ~HomeCtrl() override = default;

    std::map<int, float> m_productionPerSecond;
};
