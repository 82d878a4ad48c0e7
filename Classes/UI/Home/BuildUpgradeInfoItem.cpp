/*
 * Makes a fixed-size list row that finds its two controls in initLayout and fills them in
 * updateData, which takes the building type from the row's tag, so the tag must be set before the
 * fill runs.
 */
#include "UI/Home/BuildUpgradeInfoItem.h"

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

BuildUpgradeInfoItem::BuildUpgradeInfoItem() : SScale9ButtonItemBase("BuildUpgradeInfoItem.xml") {}

BuildUpgradeInfoItem* BuildUpgradeInfoItem::create() {
    BuildUpgradeInfoItem* item = sized(new BuildUpgradeInfoItem(), kWidth, kHeight);
    if (item) item->setDataDirty(true);
    return item;
}

bool BuildUpgradeInfoItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.98f);
    FindControl(&m_icon, "1");
    FindControl(&m_label, "2");
    return true;
}

void BuildUpgradeInfoItem::updateData() {
    if (m_icon) {
        const char* image = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, getTag(), 0, "ImageName");
        // A null image name counts as empty; when no frame comes back, the picture already in the
        // layout stays and is still scaled.
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(std::string(image ? image : "") + ".png"))
            m_icon->setDisplayFrame(frame);
        m_icon->setScale(m_iconScale);
    }
    // A new entry with a count of 1 shows the localized text, not "X1".
    if (m_label)
        m_label->setString(m_isNew ? std::string(CCLocalizedString("BuildUpgradeInfo_10", "BuildUpgradeInfo_10"))
                                   : ZurEvadi::stringWithFormat("X%d", m_count));
}
