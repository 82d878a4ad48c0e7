/*
 * Builds a row and fills it on each data update: the count at once, the icon through
 * loadImageCallback, which is called directly when the frame is already in the store and otherwise
 * after an asynchronous texture load.
 */
#include "UI/Dialog/Ships/SShipModuleItem.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

SShipModuleItem::SShipModuleItem() : SScale9ToggleButtonItemBase(kLayout) {}

SShipModuleItem::~SShipModuleItem() = default;

SShipModuleItem* SShipModuleItem::create() {
    SShipModuleItem* row = new SShipModuleItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kSize, kSize));
    row->setOnEnterSetDirty(false);
    row->autorelease();
    return row;
}

bool SShipModuleItem::initLayout() {
    if (!SScale9ToggleButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "1");
    FindControl(&m_countLabel, "2");
    setUpFrame("icon_bg1_01.png", engine::Rect2());
    setFramePrefix("icon_bg1", 2);
    setToggleIndex(getToggleIndex());
    return true;
}

void SShipModuleItem::updateData() {
    if (m_countLabel) {
        m_countLabel->setVisible(m_count >= 1);
        if (m_count >= 1) m_countLabel->setString(ZurEvadi::stringWithFormat("%d", m_count));
    }
    if (m_row == nullptr) return;
    m_imageName = std::string(BaseXMLReader::GetProps(*m_row, "ImageFileName", "")) + ".png";
    retain();  // held until the icon is set
    // Counts the retains not yet given back: two updates before the first load ends leave 2 here.
    ++m_pendingLoads;
    if (engine::FrameStore::get().frameByName(m_imageName))
        loadImageCallback(nullptr);
    else
        engine::TextureStore::get().addImageAsync(m_imageName, this,
                                                  ENGINE_NOTIFY(SShipModuleItem::loadImageCallback));
}

// Works from m_imageName, not from the object passed in, so a late load shows the picture of the
// latest update. The release comes last because it may delete this item.
void SShipModuleItem::loadImageCallback(engine::Object*) {
    if (m_icon)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_imageName))
            m_icon->setDisplayFrame(frame);
    if (m_pendingLoads > 0) {
        --m_pendingLoads;
        release();
    }
}
