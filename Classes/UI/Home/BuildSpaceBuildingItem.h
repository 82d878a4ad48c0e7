// One item of the space port's build bar: a button standing for one building
// type, with its small layout "BuildSpaceBuildingItem.xml" (icon "2", group
// "3" with the count label "3/3" and the information button "3/2", cost
// label "4/2"), 168 x 202, pressed at scale 0.98. The HUD wires its tap to
// placing a new building of the type on the space-port map. It shows how
// many of the type stand against the limit and the first level's funds
// cost; at the limit it is grey and its tap calls nothing, while the
// information button still opens the detail popup. It refreshes on its
// first draw and, while in the scene, after a creation (1201) or a finished
// build (1204, the player's own) of its type or of the space station.
// Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class SButton;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildSpaceBuildingItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "BuildSpaceBuildingItem.xml";
    static constexpr float kWidth = 168.f;
    static constexpr float kHeight = 202.f;
    static constexpr float kDownScale = 0.98f;
    static constexpr int kSpaceStation = 13;

    // Autoreleased; null when the button cannot be initialised.
    static BuildSpaceBuildingItem* create(int type);

    // The building type (key of the building table).
    int getBuildingId() const { return m_type; }
    std::string getBuildingName() const { return m_name; }
    int getMaxNum() const { return m_allowed; }
    int getCurrNum() const { return m_built; }

    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;

    void onInfoBtnClicked(engine::Node* sender, void* data);
    void handleBuildingCreate(engine::Object* object);
    void handleBuildingFinished(engine::Object* object);

    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    engine::LabelTTF* getCostLabel() const { return m_costLabel; }

private:
    explicit BuildSpaceBuildingItem(int type);
    ~BuildSpaceBuildingItem() override;

    int m_type;
    int m_allowed = 0;
    int m_built = 0;
    std::string m_name;
    engine::Sprite* m_icon = nullptr;  // controls of the layout
    engine::LabelTTF* m_countLabel = nullptr;
    engine::LabelTTF* m_costLabel = nullptr;
};
