/*
 * Builds the portrait cells: create() sizes a cell and returns it autoreleased, initLayout() binds
 * its controls, and updateData() picks the picture by tag, so the tag must be set before the
 * picture is refreshed.
 */
#include "UI/Main/RegisterUIIconItem.h"

#include "Common/Helpers/ZurEvadi.h"
#include "UI/Portrait/Portrait.h"
#include "engine/Sprite.h"

RegisterUIIconItem* RegisterUIIconItem::create() {
    RegisterUIIconItem* item = new RegisterUIIconItem();
    if (!item->init()) {
        // The failed item was not autoreleased yet, so its creation reference is dropped here.
        item->release();
        return nullptr;
    }
    item->setContentSize(engine::Size2(kCellSize, kCellSize));
    item->autorelease();
    return item;
}

RegisterUIIconItem::RegisterUIIconItem() : SScale9ToggleButtonItemBase("RegisterUIIconItem.xml") {}

RegisterUIIconItem::~RegisterUIIconItem() = default;

bool RegisterUIIconItem::initLayout() {
    if (!SScale9ToggleButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "1");
    m_frame = FindControl("2");
    return true;
}

void RegisterUIIconItem::updateData() {
    if (!m_icon) return;
    const std::string name = getTag() == kRandomId ? std::string(kRandomFrame) : Portrait_GetPortrait(getTag(), false);
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) m_icon->setDisplayFrame(frame);
}
