/*
 * Draws one grid cell, either a stocked ship model or the "create ship" placeholder. The owner
 * turns a new cell into a model cell by giving it an id; updateData() then picks the branch. For a
 * model it writes name and count and starts the picture load, which loadImageCallback() completes
 * using the stored file name and load counter.
 */
#include "UI/Dialog/Ships/SShipShipUIItem.h"

#include <cstdlib>

#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Ships/ShipRowParts.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

SShipShipUIItem::SShipShipUIItem() : SScale9ButtonItemBase(kLayout) {
    // No model yet: a cell that is never given an id keeps this value.
    setID64(-1);
}

SShipShipUIItem::~SShipShipUIItem() = default;

SShipShipUIItem* SShipShipUIItem::create() {
    SShipShipUIItem* cell = new SShipShipUIItem();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    // Size and margin are set here, before the owner places the cell in its list.
    cell->setContentSize(engine::Size2(kWidth, kHeight));
    cell->setFirstRowMargin(kFirstRowMargin);
    cell->setOnEnterSetDirty(false);
    cell->autorelease();
    return cell;
}

bool SShipShipUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.95f);
    FindControl(&m_name, "1");
    if (FindControl(&m_count, "2")) CacheLabelFormat(m_count);
    FindControl(&m_picture, "3");
    return true;
}

// Keeps the first kind found, so the id must be set before the first successful call. A failed
// lookup returns -1 and is tried again next time.
int SShipShipUIItem::getType() {
    if (m_kind != -1) return m_kind;
    const int kind = ShipRowParts::hullKind(getID64(), "SShipShipUIItem::getType()");
    if (kind == -1) return -1;
    m_kind = kind;
    return m_kind;
}

void SShipShipUIItem::updateData() {
    // This branch needs no model data and returns before any lookup by id.
    if (isPlaceholder()) {
        if (m_count) m_count->setVisible(false);
        if (m_name) {
            m_name->setString(CCLocalizedString("SShipShipUIItem_2", "SShipShipUIItem_2"));
            m_name->setColor(engine::Color3B{14, 250, 208});
        }
        if (m_picture) {
            if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite("fleet_create.png"))
                m_picture->setDisplayFrame(frame);
            m_picture->setScale(1.0f);
        }
        return;
    }
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    const ShipModelInfoEx* model = ships->GetShipModelInfo(getID64(), true);
    // With no model record the cell keeps whatever it showed before.
    if (model == nullptr) return;
    if (m_count) {
        UpdateLabelFormat(m_count, ships->getShipNum(getID64()));
        // Both branches set the count's visibility and the name's colour themselves, so neither
        // depends on what was drawn earlier.
        m_count->setVisible(true);
    }
    if (m_name) {
        m_name->setString(model->name);
        m_name->setColor(engine::Color3B{255, 255, 255});
    }
    const char* image = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
        StaticTableSlot::ShipBody, model->design.bodyId, "ImageFileName");
    // A null attribute is replaced by "", as std::string must not be given null.
    m_imageName = std::string(image ? image : "") + ".png";
    // Ship pictures are drawn at half size, the placeholder icon at full size.
    if (m_picture) m_picture->setScale(0.5f);
    ShipRowParts::loadPicture(this, m_imageName, m_pendingLoads,
                              ENGINE_NOTIFY(SShipShipUIItem::loadImageCallback));
}

void SShipShipUIItem::loadImageCallback(engine::Object*) {
    ShipRowParts::showPicture(this, m_picture, m_imageName, m_pendingLoads);
}
