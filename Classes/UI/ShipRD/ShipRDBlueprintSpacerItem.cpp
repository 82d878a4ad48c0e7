/*
 * Makes a title row whose text is kept in m_title as well as in the label, so updateData can write
 * it again at any time.
 */
#include "UI/ShipRD/ShipRDBlueprintSpacerItem.h"

#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"

ShipRDBlueprintSpacerItem::ShipRDBlueprintSpacerItem() : SScale9ButtonItemBase(kLayout) {}

ShipRDBlueprintSpacerItem::~ShipRDBlueprintSpacerItem() = default;

ShipRDBlueprintSpacerItem* ShipRDBlueprintSpacerItem::create(const char* title, int width) {
    ShipRDBlueprintSpacerItem* row = new ShipRDBlueprintSpacerItem();
    // On failure the row gives back its only reference and is destroyed; the title is set only on
    // a row that passed init.
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(static_cast<float>(width), kHeight));
    row->setTip(title);
    row->autorelease();
    return row;
}

void ShipRDBlueprintSpacerItem::setTip(const char* title) {
    // Assigning a null pointer to a std::string is undefined, hence the test.
    m_title = title ? title : "";
    if (m_titleLabel) m_titleLabel->setString(m_title);
}

bool ShipRDBlueprintSpacerItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    if (FindControl(&m_background, "0")) m_background->setPreferredSize(getContentSize());
    FindControl(&m_titleLabel, "1");
    return true;
}

void ShipRDBlueprintSpacerItem::updateData() {
    if (m_titleLabel) m_titleLabel->setString(m_title);
}
