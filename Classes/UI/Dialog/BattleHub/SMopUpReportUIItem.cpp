/*
 * Holds one reward's id, count and type and passes them to its icon. setInfo only stores the
 * values and marks the cell dirty; updateData hands them to the icon. The marker and the info
 * button are instead decided in initLayout from the values held at that moment.
 */
#include "UI/Dialog/BattleHub/SMopUpReportUIItem.h"

#include "Common/Display/SIconItem.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"

SMopUpReportUIItem::SMopUpReportUIItem() : SScale9ButtonItemBase("SMopUpReportUIItem.xml") {}

SMopUpReportUIItem* SMopUpReportUIItem::create() {
    SMopUpReportUIItem* row = new SMopUpReportUIItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kCellSize, kCellSize));
    row->autorelease();
    return row;
}

void SMopUpReportUIItem::setInfo(int id, int count, int type) {
    m_item.propsId = static_cast<int16_t>(id);
    m_item.count1 = count;
    m_id = id;
    m_count = count;
    // A missing "PackID" falls back to "0", so an unknown item gets type 0; a type of 0 or more is
    // kept as given.
    if (type < 0)
        type = BaseXMLReader::readInt(BaseXMLReader::GetProps(
            SourceCtrl::shareSourceCtrl()->FindFirstPropertyMapBySecond(StaticTableSlot::Props, id), "PackID", "0"));
    m_type = type;
    setDataDirty(true);
}

void SMopUpReportUIItem::setSelected(bool selected) {
    // The flag is kept even without an icon, and initLayout applies it once the icon exists.
    m_selectedFlag = selected;
    if (m_icon) m_icon->setSelected(selected);
}

bool SMopUpReportUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    m_marker = FindControl("6");
    if (m_marker)
        if (Props* fresh = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetNewPropsById(m_item.propsId))
            m_marker->setVisible(fresh->count1 > 0);
    FindControl(&m_icon, "2");
    if (m_icon) {
        if (!m_icon->isInited()) m_icon->initLayout();
        m_icon->setSelected(m_selectedFlag);
        if (m_type != kTypeResource) m_icon->setViewInfo(true);
    }
    return true;
}

void SMopUpReportUIItem::updateData() {
    if (m_icon) m_icon->setInfo(static_cast<int64_t>(m_id), m_type, false, m_count);
}
