// A space port on the space tile map "Map/space.tmx": its buildings and
// fleets, the places where the player's dispatched fleets line up, the star
// gates and a space background; touches only pan and zoom (one at a time).
// The layout attribute "MapViewType", read at each entry to the stage,
// chooses the content:
//   0 (or absent): the server's lists, 1241 (buildings) and 1380 (fleets);
//   1: the player's own space port (class-1 buildings, galaxy-map fleets);
//   2: the last PVP opponent found (the stored 1950 and 1951, fleet details
//      from 1372), at once or on demand ("AutoLoadData" "false"), all at once
//      or one item per scheduler step ("AsynLoadData" "true").
// "StarGate" ("true" shows the gates) and "Grid" ("false" hides the grid)
// are read on entry too. Buildings and fleets take z 10000 - y. While on the
// stage the main HUD layout is hidden and the home view ignores touches.
// Layout element "SSpaceportMapView". Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Dialog/BattleHub/SpaceMapView.h"

struct MSG_RESP_GALAXYSHIP_TEMP;

class SSpaceportMapView : public SpaceMapView {
public:
    static constexpr int kMsgBuildList = 1241;  // int32 count at 12, 12-byte entries from 16
    static constexpr int kMsgFleetList = 1380;  // int16 count at 4, 50-byte entries from 18
    static constexpr int kMsgTeamInfo = 1372;
    static constexpr int kMsgOpponentBuild = 1950;
    static constexpr int kMsgOpponentFleet = 1951;
    static constexpr int kMaxListBuilds = 200;
    static constexpr int kMaxListFleets = 100;
    static constexpr float kAsynInterval = 0.01f;
    static constexpr float kAsynDelay = 0.02f;

    // Autoreleased.
    static SSpaceportMapView* create(int priority, const AttributeMap& attributes);
    explicit SSpaceportMapView(int priority);
    ~SSpaceportMapView() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // To the map when there is one, else to the view.
    void addChild(engine::Node* child, int z, int tag) override;
    using engine::Node::addChild;

    void setManualLoadDataMode(bool manual);
    void manualLoadData();
    void clearNpcShip();
    void setOwnerShip(const std::vector<int64_t>& teamIds);
    void showGrid(bool show);
    void setPlanetType(int type) { m_planetType = type; }
    int getPlanetType() const { return m_planetType; }
    void addBuildInfo(const MSG_RESP_BUILDINFO_TEMP& record);
    void addGalaxyShipTeam(const MSG_RESP_GALAXYSHIP_TEMP& record, int64_t galaxyId);
    ShipTeam* getTeamByID(int64_t teamId) const;
    // An instance of "xml/base/Ectype.xml"; kind 2 draws nothing.
    void setViewType(int kind, int ectypeId);

    void loadSpaceMap();
    void loadPVPRrsultMap();
    void on_MSG_RESP_OPPONENT_BUILDINFO(engine::Object* msg);
    void on_MSG_RESP_OPPONENT_GALAXYSHIP(engine::Object* msg);
    void onRequestBuildInfo(engine::Object* msg);
    void onRequestShipInfo(engine::Object* msg);
    void onRespShipTeaminfo(engine::Object* msg);
    void doSynLoadBuilding();
    void doSynLoadShipTeam();
    void doAsynLoadBuilding();
    void doAsynLoadShipTeam();
    void asynLoadBuidingItem(float dt);
    void asynLoadNPCShipTeamItem(float dt);

    int getViewType() const { return m_viewType; }
    bool isAutoLoad() const { return m_autoLoad; }
    bool isAsynLoad() const { return m_asynLoad; }
    const std::vector<ShipTeam*>& getOtherShips() const { return m_otherShips; }

private:
    void observeOpponent(bool on);
    void placeBuild(const MSG_RESP_BUILDINFO_TEMP& record);
    int storedOpponentBuildCount() const;

    int m_viewType = 0;
    int m_planetType = 0;
    bool m_asynLoad = false;
    bool m_autoLoad = true;
    int m_buildsLoaded = 0;
    int m_fleetsLoaded = 0;
};

class SSpaceportMapViewFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
