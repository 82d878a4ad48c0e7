/*
 * Shows one destroyed fleet as a list row. setInfo stores the fleet and marks the row dirty; the
 * controls change only when updateData runs and passes on to LoadShipDieInfo, which writes the
 * stored entry into them. Both the entry and each control may be absent, so every step tests for
 * them.
 */
#include "UI/Mail/EmailDetailBoxItem.h"

#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Mail/EmailReportLossItem.h"
#include "engine/LabelTTF.h"

namespace {
void missing(const char* path) {
    engine::Log::print("Assert failed: %s function:%s line:%d no control \"%s\"", "EmailDetailBoxItem",
                       "initLayout", __LINE__, path);
}
}  // namespace

EmailDetailBoxItem::EmailDetailBoxItem() : SScale9ButtonItemBase(kLayout) {}

EmailDetailBoxItem* EmailDetailBoxItem::create() {
    EmailDetailBoxItem* row = new EmailDetailBoxItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

// A control the layout lacks is logged and the row still initialises; only a failing base init
// makes create give up.
bool EmailDetailBoxItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    if (!FindControl(&m_commander, "1")) missing("1");
    if (!FindControl(&m_name, "2")) missing("2");
    if (!FindControl(&m_losses, "3")) missing("3");
    if (!FindControl(&m_level, "4")) missing("4");
    if (!FindControl(&m_badge, "5/1")) missing("5/1");
    return true;
}

void EmailDetailBoxItem::setInfo(const SHIPTEAMDIE_TEMP* entry) {
    m_hasEntry = entry != nullptr;
    if (entry) std::memcpy(&m_entry, entry, sizeof(m_entry));
    setDataDirty(true);
}

void EmailDetailBoxItem::updateData() {
    SScale9ButtonItemBase::updateData();
    LoadShipDieInfo();
}

void EmailDetailBoxItem::LoadShipDieInfo() {
    if (!m_hasEntry) return;
    // value5 counts from zero: 0 shows as "1".
    if (m_badge)
        m_badge->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), m_entry.value5 + 1));
    // The stored level also counts from zero, so 9 shows as "Lv.10".
    if (m_level)
        m_level->setString(
            ZurEvadi::stringWithFormat(CCLocalizedString("Lv.%d", "Lv.%d"), m_entry.commanderLevel + 1));
    if (m_commander) {
        m_commander->setInfo(static_cast<int64_t>(m_entry.commanderId), SIconItem::kTypeCommanderCard, false,
                             0);
        m_commander->setForceShowStarLevel(false);
    }
    if (m_name) m_name->setString(utf8FieldText(m_entry.name, sizeof(m_entry.name)));
    if (m_losses) {
        // The list is emptied first because this runs again on each update and would otherwise
        // repeat the rows. The count of 1 limits the tally to this fleet, where EmailItem passes a
        // whole report.
        m_losses->removeAllButton();
        EmailReportLossItem::addTallyRows(m_losses, &m_entry, 1);
    }
}
