/*
 * Builds one selectable flag row whose picture depends on its tag alone, so the tag must be set
 * before updateData runs.
 */
#include "UI/Dialog/Alliance/SCorpsSettingUIItem.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Sprite.h"

SCorpsSettingUIItem* SCorpsSettingUIItem::create() {
    SCorpsSettingUIItem* item = new SCorpsSettingUIItem();
    if (!item->init()) {
        // Gives up the reference from new, since autorelease has not been reached yet.
        item->release();
        return nullptr;
    }
    item->setContentSize(engine::Size2(kSize, kSize));
    item->autorelease();
    return item;
}

SCorpsSettingUIItem::SCorpsSettingUIItem() : SScale9ToggleButtonItemBase(kLayout) {}

SCorpsSettingUIItem::~SCorpsSettingUIItem() = default;

bool SCorpsSettingUIItem::initLayout() {
    if (!SScale9ToggleButtonItemBase::initLayout()) return false;
    FindControl(&m_flag, "1");
    return true;
}

void SCorpsSettingUIItem::updateData() {
    if (!m_flag) return;
    // Tag 3 shows "corp_3.png"; without a frame the sprite keeps its present picture.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", getTag())))
        m_flag->setDisplayFrame(frame);
}
