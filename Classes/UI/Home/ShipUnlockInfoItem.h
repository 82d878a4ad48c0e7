// One blueprint the research centre's next level opens
// ("ShipUnlockInfoItem.xml", 120 x 120): "1" the ship body's picture
// ("ImageFile1" of its ShipBody row). The row's tag is the blueprint id.
// Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class Sprite;
}

class ShipUnlockInfoItem : public SScale9ButtonItemBase {
public:
    static constexpr float kSize = 120.f;

    // Autoreleased; null when the base init fails.
    static ShipUnlockInfoItem* create();

    void setShipBodyId(int id) { m_bodyId = id; setDataDirty(true); }
    int getShipBodyId() const { return m_bodyId; }

    bool initLayout() override;
    void updateData() override;

    engine::Sprite* getIcon() const { return m_icon; }

private:
    ShipUnlockInfoItem();
    ~ShipUnlockInfoItem() override = default;

    engine::Sprite* m_icon = nullptr;  // control of the layout
    int32_t m_bodyId = 0;
};
