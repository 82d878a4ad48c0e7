/*
 * Builds one row of the gem list. create stores id, count and name through setInfo, which marks
 * the data dirty so that updateData copies them to the controls initLayout found. A control the
 * layout lacks is skipped, and a press on the row is passed on to the icon's selection.
 */
#include "UI/ForceUI/CommanderGemItem.h"

#include "Common/Display/SIconItem.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/LabelTTF.h"

CommanderGemItem::CommanderGemItem() : SScale9ButtonItemBase(kLayout) {}

CommanderGemItem::~CommanderGemItem() = default;

CommanderGemItem* CommanderGemItem::create(int propsId, int count) {
    CommanderGemItem* row = new CommanderGemItem();
    if (!row->init()) {
        // The reference from new is dropped here on failure; on success autorelease takes it over,
        // so a caller keeping the row must retain it.
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setInfo(propsId, count);
    row->autorelease();
    return row;
}

void CommanderGemItem::setInfo(int propsId, int count) {
    m_propsId = propsId;
    m_count = count;
    m_name = BaseXMLReader::GetProps(
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId), "Name", "");
    setDataDirty(true);
}

bool CommanderGemItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "2");
    FindControl(&m_nameLabel, "3");
    return true;
}

void CommanderGemItem::updateData() {
    if (m_icon) m_icon->setInfo(m_propsId, 0, false, m_count);
    if (m_nameLabel) m_nameLabel->setString(m_name);
}

void CommanderGemItem::buttonDown() {
    SScale9ButtonItemBase::buttonDown();
    if (m_icon) m_icon->setSelected(true);
}

void CommanderGemItem::buttonUp() {
    SScale9ButtonItemBase::buttonUp();
    if (m_icon) m_icon->setSelected(false);
}
