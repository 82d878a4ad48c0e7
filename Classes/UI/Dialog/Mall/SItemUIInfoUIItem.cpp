/*
 * Turns one count of a bag entry into a cell: its type, whether it can be merged or used, and the
 * id it sorts by. The order is create, then setInfo, then the layout: initLayout and updateData
 * read the record that setInfo stored. Selecting a cell also clears its new-item mark, on screen
 * and in the player's props data.
 */
#include "UI/Dialog/Mall/SItemUIInfoUIItem.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/SIconItem.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/MsgBox/SMallQuickBuyBox.h"

namespace {
int markerCount(const Props& marker, bool variant) {
    return variant ? marker.count2 : marker.count1;
}
Props* marker(int propsId) {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetNewPropsById(propsId);
}
}  // namespace

SItemUIInfoUIItem::SItemUIInfoUIItem() : SScale9ButtonItemBase(kLayout) {}

SItemUIInfoUIItem::~SItemUIInfoUIItem() = default;

SItemUIInfoUIItem* SItemUIInfoUIItem::create() {
    SItemUIInfoUIItem* cell = new SItemUIInfoUIItem();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->setContentSize(engine::Size2(kSize, kSize));
    cell->autorelease();
    return cell;
}

void SItemUIInfoUIItem::setInfo(const Props& record, bool variant) {
    m_record = record;
    m_variant = variant;
    m_shownCount = variant ? record.count2 : record.count1;
    const int id = record.propsId;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // A row without PackID counts as type 0, which the bag shows under tab tag 1.
    m_type = BaseXMLReader::readInt(
        BaseXMLReader::GetProps(source->FindFirstPropertyMapBySecond(StaticTableSlot::Props, id), "PackID", "0"));
    m_canMerge = false;
    m_canUse = false;
    m_fragmentsNeeded = 0;
    const char* blueprint =
        BaseXMLReader::GetProps(source->FindPropertyMapBySecond(StaticTableSlot::Props, id), "UnionBluePrintID", "");
    if (blueprint != nullptr && blueprint[0] != '\0') {
        const PropertyMap& row =
            source->FindPropertyMapBySecond(StaticTableSlot::Props, BaseXMLReader::readInt(blueprint));
        const std::string fragment = BaseXMLReader::GetProps(row, "BluePrintFragment", "");
        const size_t comma = fragment.find(',');
        // The number after the comma is the one needed: "1201,30" gives 30, so 30 fragments can
        // merge and 29 cannot. With no comma the result is 0 and merging stays off.
        m_fragmentsNeeded = comma == std::string::npos ? 0 : std::atoi(fragment.c_str() + comma + 1);
        // A blueprint needing no fragments is a broken row, not a free merge.
        m_canMerge = m_fragmentsNeeded > 0 && m_fragmentsNeeded <= m_shownCount;
    } else {
        m_canUse = SMallQuickBuyBox::CheckCanUse(id);
    }
    // Props id 1203 gives 12030000, or 12030001 for the variant. The product fits 32 bits up to
    // props id 429496.
    m_objectId = static_cast<unsigned>(id) * 10000u + (variant ? 1u : 0u);
}

// Changes what getCount returns, and updateData draws that; getShownCount keeps the count given to
// setInfo.
void SItemUIInfoUIItem::setCount(int count) {
    (m_variant ? m_record.count2 : m_record.count1) = count;
    setDataDirty(true);
}

void SItemUIInfoUIItem::setSelected(bool selected) {
    m_selected = selected;
    m_canUse = SMallQuickBuyBox::CheckCanUse(m_record.propsId);
    // Until initLayout has found the icon the flag is merely stored; initLayout calls this method
    // again to apply it.
    if (m_icon == nullptr) return;
    m_icon->setSelected(selected);
    if (!selected || m_newMark == nullptr) return;
    Props* mark = marker(m_record.propsId);
    if (mark == nullptr) return;
    if (markerCount(*mark, m_variant) > 0) m_newMark->setVisible(false);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->DelNewPropsCount(m_record.propsId, m_variant ? 1 : 0);
}

bool SItemUIInfoUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    m_newMark = FindControl("6");
    if (m_newMark != nullptr) {
        // An entry with no marker record leaves the mark as the layout has it.
        if (Props* mark = marker(m_record.propsId)) m_newMark->setVisible(markerCount(*mark, m_variant) > 0);
    }
    if (FindControl(&m_icon, "2")) m_icon->visit();
    setSelected(m_selected);
    return true;
}

void SItemUIInfoUIItem::updateData() {
    SScale9ButtonItemBase::updateData();
    if (m_newMark == nullptr) return;
    m_canUse = SMallQuickBuyBox::CheckCanUse(m_record.propsId);
    if (m_icon != nullptr) m_icon->setInfo(m_record.propsId, 0, m_variant, getCount());
}
