#include "UI/Home/BuildSpaceBuildingItem.h"

BuildSpaceBuildingItem* BuildSpaceBuildingItem::create(int type) {
    BuildSpaceBuildingItem* item = new BuildSpaceBuildingItem(type);
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->setContentSize(engine::Size2(kWidth, kHeight));
    item->setDownScale(kDownScale);
    item->autorelease();
    return item;
}

BuildSpaceBuildingItem::BuildSpaceBuildingItem(int type) : SScale9ButtonItemBase(kLayout), m_type(type) {
    // Refreshed on the first visit only, not on every entry.
    setOnEnterSetDirty(false);
}
