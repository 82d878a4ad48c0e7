/*
 * Builds one selectable flag cell and fills its sprite with the picture that matches the cell's
 * tag.
 */
#include "UI/Dialog/Alliance/SCorpsCreatePageItem.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Sprite.h"

SCorpsCreatePageItem* SCorpsCreatePageItem::create() {
    SCorpsCreatePageItem* item = new SCorpsCreatePageItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    // The size is set here in code, so it does not depend on what the layout file says.
    item->setContentSize(engine::Size2(kCellSize, kCellSize));
    item->autorelease();
    return item;
}

SCorpsCreatePageItem::SCorpsCreatePageItem() : SScale9ToggleButtonItemBase(kLayout) {}

SCorpsCreatePageItem::~SCorpsCreatePageItem() = default;

bool SCorpsCreatePageItem::initLayout() {
    if (!SScale9ToggleButtonItemBase::initLayout()) return false;
    FindControl(&m_flag, "1");
    setDownScale(kDownScale);
    return true;
}

// Reads the tag at the time of the call, so a changed tag needs another call. Without a frame the
// sprite keeps its picture.
void SCorpsCreatePageItem::updateData() {
    if (!m_flag) return;
    if (engine::SpriteFrame* frame =
            ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", getTag())))
        m_flag->setDisplayFrame(frame);
}
