/*
 * Fills and drives one list row that serves either recycling or repair, told apart by its row
 * kind. initLayout() binds the controls and taps, updateData() writes the model's figures and
 * starts the picture load, and loadImageCallback() finishes that load with the file name and
 * counter kept in the row. The owner must set both the 64-bit id and the type to the model:
 * getKind() and the action button read the first, updateData() and the info button the second.
 */
#include "UI/Dialog/Ships/SShipRecycleUIItem.h"

#include <cstdlib>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Ships/ShipRowParts.h"
#include "UI/MsgBox/SShipEnterNumberBox.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

SShipRecycleUIItem::SShipRecycleUIItem() : SScale9ButtonItemBase(kLayout) {}

SShipRecycleUIItem::~SShipRecycleUIItem() = default;

// The kind is set before init() so that it is in place while the layout is built. If init() fails,
// the reference from new is released and null returned; otherwise the row is autoreleased and the
// caller must retain it or add it somewhere.
SShipRecycleUIItem* SShipRecycleUIItem::create(int rowKind) {
    SShipRecycleUIItem* row = new SShipRecycleUIItem();
    row->setUIType(rowKind);
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool SShipRecycleUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.98f);
    FindControl(&m_name, "15/1");
    if (FindControl(&m_info, "15/2"))
        m_info->setTapFunc(this, ENGINE_CALLND(SShipRecycleUIItem::onMoreInfoClick));
    FindControl(&m_picture, "15/3");
    if (FindControl(&m_count, "15/4")) CacheLabelFormat(m_count);
    if (FindControl(&m_action, "15/7"))
        m_action->setTapFunc(this, ENGINE_CALLND(SShipRecycleUIItem::onRecycleClick));
    if (FindControl(&m_strength, "15/12")) CacheLabelFormat(m_strength);
    if (FindControl(&m_mobility, "15/14")) CacheLabelFormat(m_mobility);
    return true;
}

// A kept kind is not looked up again, so the id must be final before the first successful call.
int64_t SShipRecycleUIItem::getKind() {
    if (m_kind != -1) return m_kind;
    const int kind = ShipRowParts::hullKind(getID64(), "SShipRecycleUIItem::getKind()");
    if (kind == -1) return -1;
    m_kind = kind;
    return m_kind;
}

void SShipRecycleUIItem::updateData() {
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    const ShipModelInfoEx* model = ships->GetShipModelInfo(m_type, true);
    if (model == nullptr) return;
    if (m_count) UpdateLabelFormat(m_count, m_rowKind == kRepairRow ? m_ships : ships->getShipNum(m_type));
    if (m_name) m_name->setString(model->name);
    const char* image = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
        StaticTableSlot::ShipBody, model->design.bodyId, "ImageFile1");
    // A missing attribute becomes "" because std::string cannot be built from null; the name is
    // then just ".png".
    m_imageName = std::string(image ? image : "") + ".png";
    ShipRowParts::loadPicture(this, m_imageName, m_pendingLoads,
                              ENGINE_NOTIFY(SShipRecycleUIItem::loadImageCallback));
    if (m_mobility) UpdateLabelFormat(m_mobility, model->Locomotivity);
    if (m_strength) UpdateLabelFormat(m_strength, model->defenceAssessment + model->attackAssessment);
    if (m_action) {
        const char* key = m_rowKind == kRepairRow ? "SShipRecycleSelecUI_2" : "SShipRecycleSelecUI_3";
        m_action->setLabel(CCLocalizedString(key, key));
    }
}

void SShipRecycleUIItem::loadImageCallback(engine::Object*) {
    ShipRowParts::showPicture(this, m_picture, m_imageName, m_pendingLoads);
}

void SShipRecycleUIItem::onMoreInfoClick(engine::Node*, void*) {
    SShipInfoUI::show(m_type, true);
}

void SShipRecycleUIItem::onRecycleClick(engine::Node*, void*) {
    // Only a repair passes a ship count from the row; a recycle passes -1.
    if (m_rowKind == kRepairRow)
        SShipEnterNumberBox::show(SShipEnterNumberBox::kRepair, getID64(), nullptr, nullptr, m_ships);
    else
        SShipEnterNumberBox::show(SShipEnterNumberBox::kRecycle, getID64(), nullptr, nullptr, -1);
}
