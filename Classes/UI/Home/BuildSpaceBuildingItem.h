// One item of the space port's build bar: a button standing for one building
// type, with its small layout "BuildSpaceBuildingItem.xml" (icon "2", group
// "3" with the count label "3/3" and the information button "3/2", cost
// label "4/2"), 168 x 202, pressed at scale 0.98. The HUD wires its tap to
// placing a new building of the type on the space-port map.
// Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

class BuildSpaceBuildingItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "BuildSpaceBuildingItem.xml";
    static constexpr float kWidth = 168.f;
    static constexpr float kHeight = 202.f;
    static constexpr float kDownScale = 0.98f;

    // Autoreleased; null when the button cannot be initialised.
    static BuildSpaceBuildingItem* create(int type);

    // The building type (key of the building table).
    int getBuildingId() const { return m_type; }

private:
    explicit BuildSpaceBuildingItem(int type);
    ~BuildSpaceBuildingItem() override = default;

    int m_type;
};
