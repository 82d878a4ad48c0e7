// A row of the research centre's new-blueprint panel
// ("ShipNewUnlockBlueprint.xml", 140 x 160): "1" the body's icon
// ("ImageFile1" + ".png"), "2" its name. Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ShipNewUnlockBlueprint : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "ShipNewUnlockBlueprint.xml";
    static constexpr float kWidth = 140.f;
    static constexpr float kHeight = 160.f;

    // Autoreleased; null when initialisation fails.
    static ShipNewUnlockBlueprint* create(int blueprintId);

    int getBlueprintId() const { return m_blueprintId; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }

    bool initLayout() override;
    void updateData() override;

private:
    explicit ShipNewUnlockBlueprint(int blueprintId);
    ~ShipNewUnlockBlueprint() override;

    int m_blueprintId;
    engine::Sprite* m_icon = nullptr;  // controls of the layout
    engine::LabelTTF* m_nameLabel = nullptr;
};
