#include "UI/ForceUI/FleetChooseCommander.h"

FleetChooseCommander* FleetChooseCommander::create() {
    FleetChooseCommander* page = new FleetChooseCommander();
    page->autorelease();
    return page;
}

void FleetChooseCommander::loadCommanderList(long long fleetId) {
    m_fleetId = fleetId;
    ++m_loads;
}
