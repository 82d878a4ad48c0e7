// What the two views on the space tile map "Map/space.tmx" (SEctypeMapView,
// SSpaceportMapView) share: the map with its apron layer hidden, its star
// gates, a space background made on entry, the buildings and the fleets of the other side and the player's
// own, the places where the player's fleets line up, the layout attributes,
// and the full-screen switch (while on the stage the main HUD layout is
// hidden and the home view ignores touches). Also the reading of an
// instance of "xml/base/Ectype.xml". Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Controls/DragView.h"
#include "engine/Geometry.h"

class Kv2Build;
class ShipTeam;
class SpaceDynamicBg;
struct MSG_RESP_BUILDINFO_TEMP;

namespace engine {
class TileLayer;
class TileMap;
}  // namespace engine

// The items of one instance of "xml/base/Ectype.xml": the children of its
// map element's "ShipTeam", "PlayerPlace" and "Build" containers, each as
// its attributes, in document order.
struct EctypeMapItems {
    std::vector<AttributeMap> shipTeams;
    std::vector<AttributeMap> playerPlaces;
    std::vector<AttributeMap> builds;
};

class SpaceMapView : public DragView {
public:
    static constexpr const char* kMapFile = "Map/space.tmx";
    static constexpr const char* kEctypeFile = "xml/base/Ectype.xml";
    static constexpr const char* kStarGateEffect = "xml/Effect/StarGateMcAnim.xml";
    static constexpr int kFixedCell = 12;  // a building cell above 24 counts as this

    void onExit() override;

    void setGotoBattleFlag(bool on) { m_gotoBattle = on; }
    bool getGotoBattleFlag() const { return m_gotoBattle; }
    void setAttribute(const AttributeMap& attributes) { m_attributes = attributes; }
    std::string getAttributeValue(const std::string& name) const;

    void clearBuild();
    void clearOwnerShip();
    void gotoOwnerShipTeam(int64_t teamId);

    const std::vector<ShipTeam*>& getOwnerShips() const { return m_ownShips; }
    const std::vector<Kv2Build*>& getBuilds() const { return m_builds; }
    const std::vector<engine::Vec2>& getPlayerPlaces() const { return m_playerPlaces; }
    engine::TileMap* getTileMap() const { return m_tileMap; }
    engine::Node* getStarGateHolder() const { return m_starGateHolder; }
    SpaceDynamicBg* getBackground() const { return m_background; }

    // Reads the instance "Ectype<id>" of the instance file into `out`; an
    // unreadable file is logged. The caller reports a missing instance or
    // map element (kEctypeMissing) through ENGINE_ASSERT.
    enum EctypeRead { kEctypeRead, kEctypeUnreadable, kEctypeMissing };
    static EctypeRead readEctypeItems(int ectypeId, EctypeMapItems& out);
    // An item attribute as an int; 0 when absent.
    static int itemInt(const AttributeMap& item, const char* name);
    // The map point of a grid cell.
    static engine::Vec2 cellPoint(int x, int y);
    // The body with the highest "ShowLevel" among the "TeamInfo" entries of a
    // ship-team row (the first of equals); -1 when none.
    static int leadingBody(const std::string& teamInfo);
    // The star-gate effects on the tiles of the layer that hold one.
    static void fillStarGates(engine::Node* holder, engine::TileLayer* layer);
    // Entering: hides the main HUD layout and switches the home view's
    // touches off; answers the HUD's visibility before. Leaving: gives the
    // HUD that visibility back unless a battle takes over, touches on.
    static bool enterFullScreen();
    static void leaveFullScreen(bool savedHudVisible, bool gotoBattle);

protected:
    // One "TeamInfo" entry ("slot,model,count", entries split by '#') whose
    // slot is one of the team's.
    struct TeamEntry {
        int slot;
        int model;
        int count;
    };

    explicit SpaceMapView(int priority);
    ~SpaceMapView() override;

    // Autoreleased, with the attributes; null when it cannot be initialised.
    template <class View>
    static View* made(View* view, const AttributeMap& attributes) {
        if (!view->init()) {
            view->release();
            return nullptr;
        }
        view->setAttribute(attributes);
        view->autorelease();
        return view;
    }

    static std::vector<TeamEntry> teamEntries(const std::string& teamInfo);
    // The map, its apron hidden and its star-gate layer found; false (logged
    // as `who`'s) without one.
    bool loadMap(const char* who);
    // Zoom 0.75 to 1 and the map's place on the window.
    void placeMap();
    // The background under the map, once.
    void addBackground();
    // The star-gate layer shown as the "StarGate" attribute says (as it was
    // without one); whether it shows.
    bool readStarGate();
    void readPlayerPlaces(const EctypeMapItems& items);
    // The record of an instance's building item, next in the list.
    MSG_RESP_BUILDINFO_TEMP ectypeBuildRecord(const AttributeMap& item) const;
    // On the map at the record's cell (z 10000 - y), kept with its record;
    // null when it cannot be made.
    Kv2Build* addBuild(std::unique_ptr<MSG_RESP_BUILDINFO_TEMP> record);
    static void removeAll(std::vector<ShipTeam*>& list);

    std::vector<ShipTeam*> m_otherShips;                                   // retained
    std::vector<ShipTeam*> m_ownShips;                                     // retained
    std::vector<Kv2Build*> m_builds;                                       // retained
    std::vector<std::unique_ptr<MSG_RESP_BUILDINFO_TEMP>> m_buildRecords;  // the buildings point at them
    SpaceDynamicBg* m_background = nullptr;
    engine::TileMap* m_tileMap = nullptr;
    engine::TileLayer* m_starGateLayer = nullptr;
    engine::Node* m_starGateHolder = nullptr;
    AttributeMap m_attributes;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    std::vector<engine::Vec2> m_playerPlaces;
    bool m_savedHudVisible = true;
    bool m_gotoBattle = false;
};
