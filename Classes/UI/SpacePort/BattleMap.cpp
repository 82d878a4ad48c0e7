#include "UI/SpacePort/BattleMap.h"

#include "UI/SpacePort/ShipTeam.h"

namespace {
BattleMap* s_map = nullptr;
}

BattleMap* BattleMap::sharedBattleMap() {
    if (s_map == nullptr) {
        s_map = new BattleMap();
        s_map->init();
    }
    return s_map;
}

bool BattleMap::hasInstance() {
    return s_map != nullptr;
}

void BattleMap::releaseBattleMap() {
    if (s_map == nullptr) return;
    BattleMap* map = s_map;
    s_map = nullptr;
    map->removeFromParentAndCleanup(true);
    map->release();
}

bool BattleMap::isEnter() const {
    return isRunning() && isVisible();
}

void BattleMap::showGuideBattle(const void*, const std::string& name) {
    m_guideBattle = name;
    ++m_guideBattles;
}

ShipTeam* BattleMap::getTeamByID(int64_t fleetId) const {
    for (engine::Node* child : getChildren()) {
        ShipTeam* team = dynamic_cast<ShipTeam*>(child);
        if (team && team->getTeamID() == fleetId) return team;
    }
    return nullptr;
}
