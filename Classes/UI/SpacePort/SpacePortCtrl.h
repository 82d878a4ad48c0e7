// The space-port map: a BuildingScene singleton. The least the tutorial and
// the fleet summary panel need of it: the fleet nodes on it. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Home/BuildingScene.h"

class ShipTeam;

class SpacePortCtrl : public BuildingScene {
public:
    static constexpr int kSpaceGateType = 13;

    // Created on first use.
    static SpacePortCtrl* sharedSpacePortCtrl();
    static bool hasInstance();
    // Removes the map from its parent and forgets it.
    static void releaseSpacePortCtrl();

    // The port's buildings come with its own map; nothing to rebuild here.
    void initBuildInfo() override;
    // A new building stays where it is.
    engine::Vec2 findFreePositionFromMap(Kv2Build* building) override;

    // The fleet node (a ShipTeam child) with that fleet id, or null (logged).
    ShipTeam* getTeamByID(int64_t fleetId) const;

    // The single node class-1 buildings draw their attack-range tiles into;
    // null until the port's map gives it one (setRangeNode, not owned).
    engine::Node* getRangeNode() const { return m_rangeNode.get(); }
    void setRangeNode(engine::Node* node) { m_rangeNode.reset(node); }

private:
    SpacePortCtrl() = default;
    ~SpacePortCtrl() override = default;

    engine::WeakRef<engine::Node> m_rangeNode;
};
