// The space-port map (main view 1): a BuildingScene singleton over the
// isometric tile map "Map/space.tmx", whose class-1 buildings stand on a
// 25 x 25 diamond grid (the space station, type 13, on a 6 x 6 block) and
// whose parked fleets are ShipTeam nodes. It gives the grid geometry, the
// overlap rules and placement searches, the star-gate effects, the switch
// to the battle map when a fight begins at the planet on view, the peace
// countdown of a viewed resource star, and the fleet layer: the nodes of
// the fleets at the planet, tap selection with the fleet menu, move orders
// with their arrow, and the fleet messages 2610, 1321, 1339, 1341, 1372.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Home/BuildingScene.h"

class ShipTeam;
class SpaceDynamicBg;
namespace engine {
class Sprite;
class TileLayer;
}  // namespace engine

// The taps the fleet selection reacts to.
enum SpacePortEvent {
    kSpaceEventTapFleet = 1,      // a fleet while none is selected
    kSpaceEventTapSelected = 2,   // the selected fleet
    kSpaceEventTapOther = 3,      // another fleet while one is selected
    kSpaceEventTapGround = 4,     // empty ground while a fleet is selected
    kSpaceEventTapElsewhere = 5,  // anything else while a fleet is selected
};

class SpacePortCtrl : public BuildingScene {
public:
    static constexpr int kSpaceGateType = 13;
    static constexpr int kGridMax = 24;
    static constexpr const char* kMapFile = "Map/space.tmx";
    static constexpr const char* kStarGateLayout = "xml/Effect/StarGateMcAnim.xml";
    static constexpr const char* kArrowFrame = "shipmove.png";
    static constexpr float kArrowSeconds = 0.5f;
    static constexpr int kArrowZOrder = 9999;

    // Created on first use.
    static SpacePortCtrl* sharedSpacePortCtrl();
    static bool hasInstance();
    // Removes the map from its parent and forgets it.
    static void releaseSpacePortCtrl();

    void onEnter() override;
    void onExit() override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // Forwards to the base's touch begin.
    virtual void ccTouchesBegin(const std::vector<engine::Touch*>& touches);

    // ---- grid and buildings ----
    void hitTest(Kv2Build* building, bool sound) override;
    // The cell under a map point (whole numbers; may lie off the grid).
    engine::Vec2 convertMapPosToBuilding(const engine::Vec2& position) override;
    void initBuildInfo() override;
    engine::Vec2 findFreePositionFromMap(Kv2Build* building) override;
    engine::Vec2 findAutoAddedPositionFromMap(Kv2Build* building) override;
    void afterRespCreatebuild(const MSG_RESP_CREATEBUILD* record) override;
    // Moves the building to the cell and tests it; false off the grid or covered.
    bool isPositionValid(const engine::Vec2& cell, Kv2Build* building);
    engine::Vec2 findFreeDefaultPositionFromMap(Kv2Build* building);
    engine::Vec2 findPositionFromMap(Kv2Build* building, int x0, int y0, int x1, int y1);
    engine::Vec2 getGridOrigin() const { return m_gridOrigin; }
    bool isBuildingMoved() const { return m_buildingDragged; }

    // ---- fleets ----
    void initGalaxyShip();
    void clearGalaxyShip();
    // The fleet node with that id, or null (logged).
    ShipTeam* getTeamByID(int64_t fleetId) const;
    void ProcessSpaceEvent(int event, ShipTeam* fleet, engine::Touch* touch);
    void showTeamMenu(ShipTeam* fleet);
    void hideTeamMenu();
    void flashMoveEnd(engine::Node* arrow, void* fleet);
    ShipTeam* getSelectedTeam() const { return m_selectedTeam; }
    void setSelectedTeam(ShipTeam* fleet) { m_selectedTeam = fleet; }
    int getMenuState() const { return m_menuState; }
    void setMenuState(int state) { m_menuState = state; }
    engine::Sprite* getMoveArrow() const { return m_moveArrow; }
    const std::vector<ShipTeam*>& getTeams() const { return m_teams; }

    // ---- messages ----
    void onHandelGalaxyShipChanged(engine::Object* object);
    void onResqEditFleet(engine::Object* object);
    void handelShipTeamDirectionChanged(engine::Object* object);
    void handleDismissShipteam(engine::Object* object);
    void handleTeamInfo(engine::Object* object);
    void onRecvFightBeginMsg(engine::Object* object);
    void handleFightFlag(engine::Object* object);
    void onRevUserinfo(engine::Object* object);

    // ---- peace countdown ----
    void startCountDownPeaceTime(int seconds);
    void stopCountDownPeaceTime();
    void updatePeaceTimeDisp(float dt);
    int getPeaceSeconds() const { return m_peaceSeconds; }
    int getPeaceState() const { return m_peaceState; }

    // The node class-1 buildings draw their attack range into.
    engine::Node* getRangeNode() const { return m_rangeNode; }
    // Replaces the range node (retained).
    void setRangeNode(engine::Node* node);
    SpaceDynamicBg* getBackground() const { return m_background; }
    engine::TileLayer* getStarGateLayer() const { return m_starGateLayer; }
    int getTileWidth() const { return m_tileWidth; }
    int getTileHeight() const { return m_tileHeight; }

private:
    SpacePortCtrl();
    ~SpacePortCtrl() override;

    // Stores the cell on the building and moves its node to the cell's point.
    void putOnCell(Kv2Build* building, int x, int y);
    void sendMoveOrder(ShipTeam* fleet, engine::Touch* touch);
    void switchToBattle();
    void observe();
    void stopObserving();

    SpaceDynamicBg* m_background = nullptr;
    engine::Vec2 m_gridOrigin;
    engine::Node* m_rangeNode = nullptr;  // retained
    ShipTeam* m_selectedTeam = nullptr;
    int m_menuState = 0;
    engine::Sprite* m_moveArrow = nullptr;
    engine::TileLayer* m_starGateLayer = nullptr;
    std::vector<ShipTeam*> m_teams;  // each retained, in fleet-map order
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    int m_peaceSeconds = 0;
    int m_peaceState = 0;
};
