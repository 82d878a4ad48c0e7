/*
 * Builds one cell of the portrait chooser: a picture with a price tag that shows until the item is
 * activated. The constructor fixes the data, initLayout finds the controls and updateData writes
 * the data into them; setActivated changes the state and marks the data dirty.
 */
#include "UI/Portrait/PortraitChooseItem.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

PortraitChooseItem* PortraitChooseItem::create(int headId, int credit, const char* photo) {
    PortraitChooseItem* item = new PortraitChooseItem(headId, credit, photo);
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

// A credit of 0 or less counts as free: the item starts activated and its tag stays hidden.
PortraitChooseItem::PortraitChooseItem(int headId, int credit, const char* photo)
    : SScale9ButtonItemBase("PortraitChooseItem.xml"),
      m_headId(headId),
      m_credit(credit),
      m_photo(photo && *photo ? photo : "NullFrame.png"),
      m_activated(credit <= 0) {}

PortraitChooseItem::~PortraitChooseItem() = default;

bool PortraitChooseItem::init() {
    if (!SScale9Button::init()) return false;
    setContentSize(engine::Size2(kCellSize, kCellSize));
    return true;
}

bool PortraitChooseItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setUpFrame("NullFrame.png", engine::Rect2(0, 0, 1, 1));
    FindControl(&m_icon, "1/3");
    m_priceTag = FindControl("2");
    FindControl(&m_priceLabel, "2/1");
    return true;
}

void PortraitChooseItem::updateData() {
    if (m_icon) {
        // Without a frame for the name, the icon keeps its former picture.
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_photo)) m_icon->setDisplayFrame(frame);
    }
    if (m_priceTag) m_priceTag->setVisible(!m_activated);
    if (!m_activated && m_priceLabel) m_priceLabel->setString(ZurEvadi::stringWithFormat("%d", m_credit));
}

void PortraitChooseItem::setActivated(bool activated) {
    // A free item stays activated whatever the caller asks.
    if (m_credit <= 0) return;
    m_activated = activated;
    setDataDirty(true);
}
