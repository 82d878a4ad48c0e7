/*
 * Builds a row whose content is looked up from a blueprint id. create() initialises and sizes it,
 * initLayout() finds the two controls, and updateData() maps the blueprint to its ship body and
 * fills them from that body's table row.
 */
#include "UI/ShipRD/ShipNewUnlockBlueprint.h"

#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

ShipNewUnlockBlueprint::ShipNewUnlockBlueprint(int blueprintId)
    : SScale9ButtonItemBase(kLayout), m_blueprintId(blueprintId) {}

ShipNewUnlockBlueprint::~ShipNewUnlockBlueprint() = default;

ShipNewUnlockBlueprint* ShipNewUnlockBlueprint::create(int blueprintId) {
    ShipNewUnlockBlueprint* row = new ShipNewUnlockBlueprint(blueprintId);
    if (!row->init()) {
        // Drops the reference taken by new, so a row that failed is destroyed here and never
        // reaches the autorelease pool.
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

bool ShipNewUnlockBlueprint::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "1");
    FindControl(&m_nameLabel, "2");
    return true;
}

void ShipNewUnlockBlueprint::updateData() {
    const int bodyId = ShipRDCenter_GetShipBodyIdByBlueprintId(m_blueprintId);
    const PropertyMap& body =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, bodyId);
    // When no frame comes back the sprite keeps the one it had.
    if (m_icon)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(
                std::string(BaseXMLReader::GetProps(body, "ImageFile1", "")) + ".png"))
            m_icon->setDisplayFrame(frame);
    if (m_nameLabel) m_nameLabel->setString(BaseXMLReader::GetProps(body, "Name", ""));
}
