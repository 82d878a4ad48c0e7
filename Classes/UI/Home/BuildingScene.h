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

class BuildingScene : public engine::Layer {
public:
    static constexpr int kEventSelect = 2;

    // Adds the building as a child of the map (z 0).
    void addBuilding(Kv2Build* building);
    // The first building of the type on the map (not in preview), or null.
    Kv2Build* getBuildByBuildID(int type) const;
    // The same among buildings in preview (hue) mode.
    Kv2Build* getHueBuildByBuildID(int type) const;
    Kv2Build* getCurrentBuild() const { return m_current.get(); }
    void unselectBuilding();
    // Event 2 selects the building; other events are logged and ignored.
    virtual void processEvent(int event, Kv2Build* building);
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
};
