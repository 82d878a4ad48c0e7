// One entry of the city centre's and space station's unlock list
// ("BuildUpgradeInfoItem.xml", 130 x 120): "1" the building's level-0
// picture at the entry's icon scale, "2" "X<count>" or, for the first
// building of a kind, "BuildUpgradeInfo_10". The row's tag is the building
// type. Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildUpgradeInfoItem : public SScale9ButtonItemBase {
public:
    static constexpr float kWidth = 130.f;
    static constexpr float kHeight = 120.f;

    // Autoreleased; null when the base init fails.
    static BuildUpgradeInfoItem* create();

    void setNum(int count) { m_count = count; setDataDirty(true); }
    void setIconScale(float scale) { m_iconScale = scale; setDataDirty(true); }
    void setIsNew(bool isNew) { m_isNew = isNew; setDataDirty(true); }
    int getNum() const { return m_count; }
    float getIconScale() const { return m_iconScale; }
    bool isNew() const { return m_isNew; }

    bool initLayout() override;
    void updateData() override;

    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelTTF* getLabel() const { return m_label; }

private:
    BuildUpgradeInfoItem();
    ~BuildUpgradeInfoItem() override = default;

    engine::Sprite* m_icon = nullptr;  // controls of the layout
    engine::LabelTTF* m_label = nullptr;
    int m_count = 0;
    float m_iconScale = 1.f;
    bool m_isNew = false;
};
