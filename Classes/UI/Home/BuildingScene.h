// The base of the building maps (home base and space port): a layer that
// holds building nodes, knows the selected building and centres itself on
// a node. The least the tutorial needs of it. Main thread only.
#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class Action;
}
class Kv2Build;
class SMessage;

class BuildingScene : public engine::Layer {
public:
    static constexpr int kEventSelect = 2;
    static constexpr int kEventCancelPlacing = 7;

    // Adds the building as a child of the map (z 0).
    void addBuilding(Kv2Build* building);
    // The first building of the type on the map (not in preview), or null.
    Kv2Build* getBuildByBuildID(int type) const;
    // The building whose entry has that building index, or null.
    Kv2Build* getBuildByIndexID(int index) const;
    // The same among buildings in preview (hue) mode.
    Kv2Build* getHueBuildByBuildID(int type) const;
    Kv2Build* getCurrentBuild() const { return m_current.get(); }
    // Starts placing a new building of the type: the placement is kept until
    // the map's building code takes it (`takePlacement`); a second call
    // replaces the first.
    void AddBuilding(int type, bool flag);
    bool hasPlacement() const { return m_placingType >= 0; }
    int getPlacingBuildType() const { return m_placingType; }
    bool getPlacingFlag() const { return m_placingFlag; }
    // The type being placed (-1 none); the placement ends.
    int takePlacement();
    // The map's current scale.
    float getMapScale() const { return getScale(); }
    void unselectBuilding();
    // Event 2 selects the building; event 7 ends the placing of the current
    // (or given) building, a class-1 one leaving the map; other events are
    // logged and ignored.
    virtual void processEvent(int event, Kv2Build* building);
    // The building of this map that a 2615/2616 payload names (the node's
    // 8-byte handle); null, logged, for a payload of another length or a
    // handle naming none of its buildings.
    Kv2Build* buildingForHandle(const SMessage* message) const;
    // 2616 (placement cancelled): event 7 on the named building. Observed
    // while the map is in the running scene.
    void handleUserCancel(engine::Object* object);
    void onEnter() override;
    void onExit() override;
    // Moves the map over `seconds` so that the node lies at the window's
    // centre, then runs `action` on the map (null: none).
    void focusNode(engine::Node* node, float seconds, engine::Action* action);
    // The same at once, for a building.
    void focusBuilding2(Kv2Build* building);

protected:
    BuildingScene() = default;
    ~BuildingScene() override = default;

private:
    engine::Vec2 centredPosition(engine::Node* node) const;

    engine::WeakRef<Kv2Build> m_current;
    int m_placingType = -1;
    bool m_placingFlag = false;
};
