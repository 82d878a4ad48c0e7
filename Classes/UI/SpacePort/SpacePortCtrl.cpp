#include "UI/SpacePort/SpacePortCtrl.h"

#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/ShipTeam.h"
#include "engine/Log.h"

namespace {
SpacePortCtrl* s_port = nullptr;
}

SpacePortCtrl* SpacePortCtrl::sharedSpacePortCtrl() {
    if (s_port == nullptr) {
        s_port = new SpacePortCtrl();
        s_port->init();
    }
    return s_port;
}

bool SpacePortCtrl::hasInstance() {
    return s_port != nullptr;
}

void SpacePortCtrl::releaseSpacePortCtrl() {
    if (s_port == nullptr) return;
    SpacePortCtrl* port = s_port;
    s_port = nullptr;
    port->removeFromParentAndCleanup(true);
    port->release();
}

ShipTeam* SpacePortCtrl::getTeamByID(int64_t fleetId) const {
    for (engine::Node* child : getChildren()) {
        ShipTeam* team = dynamic_cast<ShipTeam*>(child);
        if (team && team->getTeamID() == fleetId) return team;
    }
    engine::Log::print("SpacePortCtrl::getTeamByID() no fleet %lld", static_cast<long long>(fleetId));
    return nullptr;
}

void SpacePortCtrl::initBuildInfo() {
    engine::Log::print("SpacePortCtrl::initBuildInfo()");
}

engine::Vec2 SpacePortCtrl::findFreePositionFromMap(Kv2Build* building) {
    return building ? building->getPosition() : engine::Vec2();
}
