/*
 * Shows one mail attachment as an icon. setData only stores the values and marks the row dirty;
 * updateData reads them later and picks the icon call by mail kind.
 */
#include "UI/Mail/EmailPropsItem.h"

#include "Common/Display/SIconItem.h"
#include "Common/Helpers/ZurEvadi.h"

EmailPropsItem::EmailPropsItem() : SScale9ButtonItemBase(kLayout) {}

EmailPropsItem* EmailPropsItem::create() {
    EmailPropsItem* row = new EmailPropsItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kSize, kSize));
    row->autorelease();
    return row;
}

bool EmailPropsItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    if (getLayoutRoot()) setContentSize(getLayoutRoot()->getContentSize());
    FindControl(&m_icon, "1");
    setTapFunc(this, ENGINE_CALLND(EmailPropsItem::onItemClick));
    return true;
}

void EmailPropsItem::setData(int64_t id, int value, int count, int mailKind, bool flag) {
    m_id = id;
    m_value = value;
    m_count = count;
    m_kind = mailKind;
    m_flag = flag;
    setDataDirty(true);
}

void EmailPropsItem::updateData() {
    // A row still on its defaults (id -1, kind -2) keeps the icon as it is. The id test covers
    // ships too, although their picture comes from m_value, so a ship slot also needs an id other
    // than -1.
    if (getTag() == -2 || m_id == -1 || m_kind == kNoKind || m_icon == nullptr) return;
    if (m_kind == 3) {
        m_icon->setInfo(static_cast<int64_t>(m_value), SIconItem::kTypeShipBody, m_flag, m_count);
    } else if (m_kind == 4) {
        // Resources go in by picture name, so this call carries no flag.
        bool found = false;
        const char* picture = ZurEvadi::getResourceIcon(static_cast<int>(m_id), found);
        m_icon->setInfo(picture, m_count, -1);
    } else {
        m_icon->setInfo(m_id, SIconItem::kTypeProps, m_flag, m_count);
    }
}

void EmailPropsItem::onItemClick(engine::Node*, void*) {}
