/*
 * Builds a fixed-size row that shows one ship body's picture. Setting the body id marks the data
 * dirty, and updateData then goes from the id to its table row, the image name and finally the
 * frame.
 */
#include "UI/Home/ShipUnlockInfoItem.h"

#include <string>

#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Sprite.h"

ShipUnlockInfoItem::ShipUnlockInfoItem() : SScale9ButtonItemBase("ShipUnlockInfoItem.xml") {}

ShipUnlockInfoItem* ShipUnlockInfoItem::create() {
    ShipUnlockInfoItem* item = new ShipUnlockInfoItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->setContentSize(engine::Size2(kSize, kSize));
    item->setDataDirty(true);
    item->autorelease();
    return item;
}

bool ShipUnlockInfoItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.96f);
    FindControl(&m_icon, "1");
    return true;
}

void ShipUnlockInfoItem::updateData() {
    if (!m_icon) return;
    const PropertyMap& body = SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, m_bodyId);
    const std::string image = BaseXMLReader::GetProps(body, "ImageFile1", "");
    // A row without an image name asks for just ".png". When no frame comes back, the icon keeps
    // the picture it had.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(image + ".png")) m_icon->setDisplayFrame(frame);
}
