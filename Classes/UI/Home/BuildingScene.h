// The base of the building maps (home base and space port): a drag-and-zoom
// layer whose map node holds the building nodes. It keeps the list of the
// buildings on the map, decides what a tap means (collect from an icon,
// select, reselect, select another, unselect), runs the selection state
// machine every building action passes through, tests footprints for
// overlap, moves the view to a node, sends the create, move, upgrade and
// cancel requests and applies their answers to the nodes.
//
// The map node owns the nodes; the list holds a reference on each too, so
// that a node taken off the map by other code is dropped from the list
// (and forgotten as the current or pending building) instead of dangling.
// removeBuilding takes a node off both. Without a map node the buildings
// are the view's own children. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Controls/DragView.h"
#include "DataCtrl/BuildRecords.h"
#include "engine/Object.h"

namespace engine {
class Action;
class Touch;
}  // namespace engine
class Kv2Build;
class SMessage;

// The events of processEvent.
enum BuildingSceneEvent {
    kBuildingEventIcon = 1,
    kBuildingEventSelect = 2,
    kBuildingEventReselect = 3,
    kBuildingEventSelectOther = 4,
    kBuildingEventUnselect = 5,
    kBuildingEventStartPlacing = 6,
    kBuildingEventCancelPlacing = 7,
    kBuildingEventConfirm = 8,
    kBuildingEventCreated = 9,
    kBuildingEventDrop = 10,
};

class BuildingScene : public DragView {
public:
    static constexpr int kEventSelect = kBuildingEventSelect;
    static constexpr int kEventCancelPlacing = kBuildingEventCancelPlacing;
    static constexpr int kFocusActionTag = 123456;
    static constexpr float kCanUpgradeInterval = 5.f;
    static constexpr float kCreateWait = 10.f;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // ---- virtual slots ----
    virtual void handleBuildingFinish(engine::Object* object);
    virtual void showBuildingBg(bool show);
    virtual void showBuildingName(bool show);
    // Marks the building covered when its diamond overlaps another's.
    virtual void hitTest(Kv2Build* building, bool sound);
    virtual engine::Vec2 convertMapPosToBuilding(const engine::Vec2& position);
    virtual void initBuildInfo() = 0;
    // Puts a new building on a free spot; the map point to centre on.
    virtual engine::Vec2 findFreePositionFromMap(Kv2Build* building) = 0;
    virtual engine::Vec2 findAutoAddedPositionFromMap(Kv2Build* building);
    virtual void setExtTouchEnabled(bool on) { m_extTouchEnabled = on; }
    virtual void afterRespCreatebuild(const MSG_RESP_CREATEBUILD*) {}
    virtual void afterRespRespBuildcomplete(const MSG_RESP_BUILDCOMPLETE*) {}

    // ---- the building list ----
    // The node the buildings are children of: the map node, else the view.
    engine::Node* getBuildingLayer() const;
    // Adds the building to the map (z from its y) and to the list.
    void addBuilding(Kv2Build* building);
    // Takes the building off the list and the map (with clean-up); it stops
    // being the current or pending building.
    void removeBuilding(Kv2Build* building);
    // The buildings still on the map, in insertion order.
    const std::vector<Kv2Build*>& getBuildingList() const;
    bool isOnList(const Kv2Build* building) const;

    // Starts placing a new building of the type.
    void AddBuilding(int typeId, bool autoAdd);
    void unselectBuilding();
    void processEvent(int event, Kv2Build* building);
    // Selects (or, when already current, unselects) the player's building
    // of the type and opens the action bar's upgrade box; false when the map
    // has no building of the type.
    bool levelUpBuild(int typeId);
    // The type the last levelUpBuild asked for (-1 before any).
    int getLevelUpBuildType() const { return m_levelUpType; }

    // ---- information and entry ----
    // The level popup of the current building (own planet or alliance
    // resource planet); logged when none is current.
    void viewBuildInfo();
    void viewBuildInfoOnUserPlanet();
    void viewBuildInfoOnResPlanet();
    // Opens the dialog of the current building when the player owns one of its type.
    void enterBuild();
    // The dialog a building type leads to; nothing for types without one.
    void showBuildingDialog(int typeId);

    Kv2Build* getCurrentBuild() const { return m_curBuilding; }
    Kv2Build* getPendingBuild() const { return m_pendingBuilding; }
    int getSelectMode() const { return m_selectMode; }
    Kv2Build* getBuildByIndexID(int index) const;
    Kv2Build* getBuildByBuildID(int typeId) const;
    Kv2Build* getBuildInfo(int typeId, int index) const;
    Kv2Build* getHueBuildByBuildID(int typeId) const;
    void removeAllTaskGuideArrow();
    void clearCoveredBuilding();
    // The building of this map that a 2615/2616 payload names (the node's
    // 8-byte handle); null, logged, for a payload of another length or a
    // handle naming none of its buildings.
    Kv2Build* buildingForHandle(const SMessage* message) const;

    // ---- view ----
    void focusNode(engine::Node* node, float duration, engine::Action* then);
    void focusBuilding2(Kv2Build* building);
    void setMapScale(float scale);
    float getMapScale() const;

    // ---- requests ----
    void startUpgrade();
    void cancelUpgrade();
    void checkBuildNeedResource(Kv2Build* building, bool fromBox);
    void handleClickBuildingIcon(Kv2Build* building);
    void _onMinTimeSpeedUpCallback(engine::Node* node, void* data);
    void onBuildBuyResourceConfirm(engine::Node* node, void* data);
    void onBuildBuyResourceCancel(engine::Node* node, void* data);
    void onCheckCanUpgrade(float elapsed);
    // The build in progress with the least time left that the full-queue
    // box offers to finish: a copy of its index and type (index -1: none).
    int getMinTimeBuildIndex() const { return m_minTimeBuildIndex; }
    const MSG_RESP_STORAGERESOURCE& getStorageInfo() const { return m_storageInfo; }

    // ---- observers ----
    void handleCreateBuild(engine::Object* object);
    void handleCancelBuild(engine::Object* object);
    void handleSpeedBuild(engine::Object*) {}
    void handleUserConfirm(engine::Object* object);
    void handleUserCancel(engine::Object* object);
    void handlePlayerBuildInfo(engine::Object* object);
    void handleResourceWarehouse(engine::Object* object);
    void handleConsortiaBuilding(engine::Object* object);

protected:
    BuildingScene();
    ~BuildingScene() override;

    // Removes every node of the list from its parent and empties the list.
    void clearBuildingList();
    // Appends the building to the list (one reference).
    void trackBuilding(Kv2Build* building);
    // Empties the list; the nodes stay where they are.
    void untrackAll();
    // The z order of a building at y.
    static int zOrderOf(float y);
    void reorderBuilding(Kv2Build* building);
    // A building the map shows or is placing.
    bool isLive(const Kv2Build* building) const { return building != nullptr && isOnList(building); }

    Kv2Build* m_curBuilding = nullptr;
    Kv2Build* m_pendingBuilding = nullptr;
    engine::Vec2 m_grabOffset;
    mutable std::vector<Kv2Build*> m_buildingList;
    engine::Vec2 m_lastCreatedPos;
    engine::Vec2 m_lastCreatedCell;
    engine::Vec2 m_prevCreatedCell;
    int32_t m_selectMode = 0;
    bool m_dragArmed = false;
    bool m_buildingDragged = false;
    engine::Vec2 m_touchStartPos;
    bool m_emptyTap = false;
    MSG_RESP_STORAGERESOURCE m_storageInfo;
    bool m_namesShown = false;
    int m_minTimeBuildIndex = -1;
    int m_minTimeBuildType = -1;
    bool m_extTouchEnabled = true;

private:
    int m_levelUpType = -1;
    // Drops (and releases) the nodes that left the map.
    void prune() const;
    void releaseOld();
    void take(Kv2Build* building);
    void sendCreate(Kv2Build* building);
    void tapAt(engine::Touch* touch);
    void guideFirstBuilding(float dt);
    void registerObservers();
    void removeObservers();
};
