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

    // The tutorial lead check: on the home view with no dialog or box open,
    // starts the guide the saved lead waits for when its condition holds (101,
    // 103: quest 205; 105, 106, 107: buildings and a home fleet), plays the
    // first-VIP lead at 104 and stops its timer at 108.
    void checkTaskGuide(float dt);
    // The 104 lead was played and its saved step is on its way.
    bool isVipLeadPending() const { return m_vipLeadPending; }

private:
    HomeCtrl() = default;
    ~HomeCtrl() override = default;

    std::map<int, float> m_productionPerSecond;
    bool m_vipLeadPending = false;
};
