// The home-planet view: the player's base map, a BuildingScene singleton
// (main view 0). Each time it enters the scene it makes the tile map
// "homeLand.tmx", the overlay with the battle, league and wormhole entrances
// ("MapAnim.xml"), the decoration "MainUIAnimate.xml" and a plane layer, and
// builds one node per class-0 building of the stored list at its slot from
// the building table, with translucent available buildings (tag 100) the
// player may build next. It tracks the production buildings (types 1 to 3):
// their storage answers (1243) give the hourly figure, the rate and the
// amount from which it estimates when a collect icon is due; a collect sends
// 1232 and shows the amount of its answer (1233). Leaving the scene drops
// the map, the overlay, the planes, the timers and the observers.
// Main thread only.
#pragma once

#include <map>

#include "UI/Home/BuildingScene.h"
#include "engine/Clock.h"

class SScale9Button;
namespace engine {
class Sprite;
}

class HomeCtrl : public BuildingScene {
public:
    static constexpr const char* kMapFile = "homeLand.tmx";
    static constexpr const char* kOverlayLayout = "xml/UI/Dialog/MapAnim.xml";
    static constexpr const char* kDecorationLayout = "xml/UI/Dialog/MainUIAnimate.xml";
    static constexpr int kTagBattle = 114;
    static constexpr int kTagLeague = 115;
    static constexpr int kTagWormhole = 121;
    static constexpr int kTagSpare = 122;
    static constexpr int kOverlayZOrder = 100;
    static constexpr int kPlaneLayerZOrder = 10000;
    static constexpr float kIconCheckInterval = 5.f;
    static constexpr float kPlaneInterval = 12.f;
    static constexpr float kCollectIconInterval = 60.f;
    static constexpr float kToastSeconds = 3.5f;

    // One tracked production building.
    struct SColResBuildingMeta {
        int32_t index = -1;
        int32_t buildType = -1;
        float perSecond = 0.f;
        int32_t capacity = 0;  // 0: no storage answer yet
        int32_t amount = 0;    // held at queryTime
        int32_t flags = 0;     // bit 0 collect icon due, bit 1 full
        engine::Clock::TimeOfDay queryTime = engine::Clock::timeOfDay();
        int32_t perHour = 0;  // the hourly figure of the last answer
        int getNewestValue() const;
        void check();
    };

    // Created on first use.
    static HomeCtrl* sharedHomeCtrl();
    static bool hasInstance();
    // Removes the view from its parent and forgets it.
    static void releaseHomeCtrl();
    static void releaseInstance() { releaseHomeCtrl(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void handleBuildingFinish(engine::Object* object) override;
    void initBuildInfo() override;
    engine::Vec2 findFreePositionFromMap(Kv2Build* building) override;
    void setExtTouchEnabled(bool on) override;
    void afterRespRespBuildcomplete(const MSG_RESP_BUILDCOMPLETE* record) override;

    void updateAvailableBuild();
    void setWormholeVisible(bool on);

    // The tutorial lead check: on the home view with no dialog or box open,
    // starts the guide the saved lead waits for when its condition holds (101,
    // 103: quest 205; 105, 106, 107: buildings and a home fleet), plays the
    // first-VIP lead at 104 and stops its timer at 108.
    void checkTaskGuide(float dt);
    // The 104 lead was played and its saved step is on its way.
    bool isVipLeadPending() const { return m_vipLeadPending; }

    // ---- aircraft ----
    void showPlane(float dt);
    engine::Node* createPlaneTeam(int corner);
    engine::Sprite* createPlane(int corner);

    // ---- collection ----
    void addCollectResMetaItem(int index, int type);
    void harvest();
    void collectHe3(int index, bool playSound, bool unused);
    void collectMetal(int index, bool playSound, bool unused);
    void collectGold(int index, bool playSound, bool unused);
    void onRespGetStorgeResource(engine::Object* object);
    void onMSG_RESP_QUERYSTORAGEINFO(engine::Object* object);
    void checkShowCollectIcon(float dt);
    // The server's hourly figure of a tracked building; 0 when untracked.
    int getResBuildingProductionPerHour(int index) const;
    const std::map<int, SColResBuildingMeta>& getCollectMetas() const { return m_collectMetas; }
    void checkBuildingIcons(float dt);
    void showBuildingIcons(int type, bool on);
    void showBuildingAnimate(int type, bool on);

    engine::Node* getHomeMap() const { return m_homeMap; }
    engine::Node* getPlaneLayer() const { return m_planeLayer; }
    engine::Node* getMapAnim() const { return m_mapAnim; }
    engine::Node* getLeagueEntry() const { return m_leagueEntry; }
    SScale9Button* getBattleButton() const { return m_battleButton; }
    SScale9Button* getLeagueButton() const { return m_leagueButton; }
    SScale9Button* getSpareButton() const { return m_spareButton; }
    engine::Node* getSpareEntry() const { return m_spareEntry; }
    engine::Node* getWormholeEntry() const { return m_wormholeEntry; }
    SScale9Button* getWormholeButton() const { return m_wormholeButton; }

private:
    HomeCtrl() = default;
    ~HomeCtrl() override = default;

    // The collect shared by the three resources; false when nothing was sent.
    void collect(int index, bool playSound, int kind);
    // Creates an available building of the type at a "%d,%d" position.
    void addAvailableBuilding(int typeId, const char* position);
    void refreshIcon(int index);

    engine::Node* m_homeMap = nullptr;
    engine::Node* m_planeLayer = nullptr;
    engine::Node* m_mapAnim = nullptr;
    engine::Node* m_leagueEntry = nullptr;
    SScale9Button* m_battleButton = nullptr;
    SScale9Button* m_leagueButton = nullptr;
    SScale9Button* m_spareButton = nullptr;
    engine::Node* m_spareEntry = nullptr;
    engine::Node* m_wormholeEntry = nullptr;
    SScale9Button* m_wormholeButton = nullptr;
    std::map<int, SColResBuildingMeta> m_collectMetas;
    bool m_vipLeadPending = false;
    bool m_lastFreeRecruit = false;
    int m_leagueLevel = -1;  // "LeagueCityLevel", read once
    engine::Node* m_decoration = nullptr;
};
