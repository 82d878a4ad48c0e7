// The battlefield preview of an instance on the space tile map "Map/space.tmx":
// the instance's NPC fleets with their fight set-up built from the static
// tables, its buildings half transparent, the places where the player's
// chosen fleets line up, the star-gate effects and a space background. A tap
// (not a drag) on a fleet opens the fleet edit dialog for it. While on the
// stage the main HUD layout is hidden and the home view ignores touches;
// both come back when it leaves, unless the goto-battle flag is set.
// Layout element "SEctypeMapView" (attribute "StarGate": "true" shows the
// star gates). Sends no requests and observes nothing. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/CustomControlFactory.h"
#include "Common/DragView.h"
#include "engine/Geometry.h"

class Kv2Build;
struct MSG_RESP_BUILDINFO_TEMP;
class ShipTeam;
class SpaceDynamicBg;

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

class SEctypeMapView : public DragView {
public:
    static constexpr const char* kMapFile = "Map/space.tmx";
    static constexpr const char* kEctypeFile = "xml/base/Ectype.xml";
    static constexpr const char* kStarGateEffect = "xml/Effect/StarGateMcAnim.xml";
    static constexpr int kBuildingOpacity = 128;
    static constexpr int kFixedCell = 12;  // a building cell above 24 counts as this

    // Autoreleased.
    static SEctypeMapView* create(int priority, const AttributeMap& attributes);
    explicit SEctypeMapView(int priority);
    ~SEctypeMapView() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Adds the instance's NPC fleets, buildings and (anew) the player places.
    // `kind` (0 normal, 1 elite, 2 activity) changes nothing here.
    void setViewType(int kind, int ectypeId);
    void setOwnerShip(const std::vector<int64_t>& teamIds);
    void gotoOwnerShipTeam(int64_t teamId);
    void setGotoBattleFlag(bool on) { m_gotoBattle = on; }
    bool getGotoBattleFlag() const { return m_gotoBattle; }
    int getNPCCombatValue() const { return m_npcCombatValue; }

    void setAttribute(const AttributeMap& attributes) { m_attributes = attributes; }
    std::string getAttributeValue(const std::string& name) const;

    void clearBuild();
    void clearNpcShip();
    void clearOwnerShip();

    const std::vector<ShipTeam*>& getNpcShips() const { return m_npcShips; }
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

private:
    ShipTeam* findOwn(int64_t teamId) const;

    std::vector<ShipTeam*> m_npcShips;  // retained
    std::vector<ShipTeam*> m_ownShips;  // retained
    std::vector<Kv2Build*> m_builds;    // retained
    std::vector<std::unique_ptr<MSG_RESP_BUILDINFO_TEMP>> m_buildRecords;  // the buildings point at them
    SpaceDynamicBg* m_background = nullptr;
    engine::TileMap* m_tileMap = nullptr;
    engine::TileLayer* m_starGateLayer = nullptr;
    engine::Node* m_starGateHolder = nullptr;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    std::vector<engine::Vec2> m_playerPlaces;
    AttributeMap m_attributes;
    bool m_savedHudVisible = true;
    bool m_gotoBattle = false;
    int m_npcCombatValue = 0;
};

class SEctypeMapViewFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
