/*
 * Draws one selectable member row and keeps the two records behind it. setInfo stores the list
 * entry, takes its guid as the row id and marks the row dirty, so the controls are written later
 * in updateData. The profile is only stored for the dialog, as nothing drawn here depends on it.
 */
#include "UI/Dialog/Alliance/SCorpsPiratesUIMemberItem.h"

#include <cstring>

#include "Common/Display/SIconItem.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "engine/LabelTTF.h"

SCorpsPiratesUIMemberItem::SCorpsPiratesUIMemberItem() : SScale9ToggleButtonItemBase(kLayout) {
    // The zeroing has to come before the marker values, which it would wipe; a guid left at 0
    // would make hasUserInfo() true.
    std::memset(static_cast<void*>(&m_user), 0, sizeof(m_user));
    m_user.guid = kNoProfile;
    m_user.secondId = -1;  // the space port's galaxy id
    std::memset(&m_member, 0, sizeof(m_member));
    m_member.guid = -1;
}

SCorpsPiratesUIMemberItem::~SCorpsPiratesUIMemberItem() = default;

SCorpsPiratesUIMemberItem* SCorpsPiratesUIMemberItem::create() {
    SCorpsPiratesUIMemberItem* row = new SCorpsPiratesUIMemberItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

void SCorpsPiratesUIMemberItem::setInfo(const MSG_RESP_CONSORTIAMEMBER_TEMP& member) {
    m_member = member;
    setID64(member.guid);
    setDataDirty(true);
}

void SCorpsPiratesUIMemberItem::setUserInfo(const MSG_RESP_USERINFO& profile) {
    m_user = profile;
}

std::string SCorpsPiratesUIMemberItem::memberName() const {
    return utf8FieldText(m_member.name, sizeof(m_member.name));
}

void SCorpsPiratesUIMemberItem::setToggleIndex(int index) {
    SScale9ToggleButtonItemBase::setToggleIndex(index);
    // Until initLayout has found the mark, a call changes only the base class's index, and
    // m_selected stays false.
    if (m_mark) {
        m_selected = index == 1;
        m_mark->setVisible(m_selected);
    }
}

bool SCorpsPiratesUIMemberItem::initLayout() {
    if (!SScale9ToggleButtonItemBase::initLayout()) return false;
    FindControl(&m_portrait, "1");
    FindControl(&m_level, "2");
    FindControl(&m_name, "3");
    m_mark = FindControl("4");
    setStateCount(2);
    // Applies the current index again now that the mark exists, so a selection made before the
    // layout loaded becomes visible.
    setToggleIndex(getToggleIndex());
    return true;
}

void SCorpsPiratesUIMemberItem::updateData() {
    if (m_name) m_name->setString(memberName());
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", m_member.level + 1));
    if (m_portrait) m_portrait->setInfo(m_member.headPortrait, SIconItem::kTypePortrait, false, 0);
    setVisible(true);
}
