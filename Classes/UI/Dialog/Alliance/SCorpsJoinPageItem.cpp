/*
 * Shows one alliance record as a toggle row. setInfo stores a copy and marks the row dirty, and
 * updateData later writes it to the controls found by initLayout; getInfo hands the same copy back
 * to the page when the row is selected.
 */
#include "UI/Dialog/Alliance/SCorpsJoinPageItem.h"

#include <cstring>

#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

SCorpsJoinPageItem* SCorpsJoinPageItem::create() {
    return sized(new SCorpsJoinPageItem(), kWidth, kHeight);
}

SCorpsJoinPageItem::SCorpsJoinPageItem() : SScale9ToggleButtonItemBase(kLayout) {
    std::memset(&m_entry, 0, sizeof(m_entry));
    m_entry.consortiaId = -1;
    setLinkID(1);
    setUseContentContenSize(true);
}

SCorpsJoinPageItem::~SCorpsJoinPageItem() = default;

// Touches no control, so it may be called before the layout is loaded.
void SCorpsJoinPageItem::setInfo(const MSG_RESP_CONSORTIARANK_TEMP& entry) {
    m_entry = entry;
    setDataDirty(true);
}

bool SCorpsJoinPageItem::initLayout() {
    if (!SScale9ToggleButtonItemBase::initLayout()) return false;
    FindControl(&m_flag, "5");
    FindControl(&m_name, "2");
    FindControl(&m_joinType, "3");
    FindControl(&m_value, "4/1");
    return true;
}

// The template's record is blank, hence the early return. Ordinary rows are tagged with their
// index from 0 up, which cannot collide with -2.
void SCorpsJoinPageItem::updateData() {
    if (getTag() == kTemplateTag) return;
    // Badge 3 asks for "corp_3.png". When no frame is found the sprite keeps the picture it has.
    if (m_flag)
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", m_entry.badge)))
            m_flag->setDisplayFrame(frame);
    if (m_name) m_name->setString(utf8FieldText(m_entry.name, sizeof(m_entry.name)));
    if (m_joinType) m_joinType->setString(SourceCtrl::shareSourceCtrl()->getJoinType(m_entry.joinType));
    if (m_value) m_value->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(m_entry.figure44)));
}
