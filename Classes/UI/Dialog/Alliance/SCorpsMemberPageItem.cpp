/*
 * Holds a copy of one member's record and writes it into the row's controls. setInfo and setJob
 * change the copy and mark the row dirty; updateData later formats the fields into the labels, so
 * neither touches a control itself. Controls the layout lacks stay null and are skipped.
 */
#include "UI/Dialog/Alliance/SCorpsMemberPageItem.h"

#include <cstring>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "engine/LabelTTF.h"

SCorpsMemberPageItem* SCorpsMemberPageItem::create() {
    return sized(new SCorpsMemberPageItem(), kWidth, kHeight);
}

SCorpsMemberPageItem::SCorpsMemberPageItem() : SScale9ButtonItemBase(kLayout) {
    std::memset(&m_entry, 0, sizeof(m_entry));
    // Until setInfo is called the record is all zero except for this id, so an unfilled row does
    // not pass for a member with id 0.
    m_entry.guid = -1;
    setUseContentContenSize(true);
}

SCorpsMemberPageItem::~SCorpsMemberPageItem() = default;

void SCorpsMemberPageItem::setInfo(const MSG_RESP_CONSORTIAMEMBER_TEMP& entry) {
    m_entry = entry;
    setDataDirty(true);
}

void SCorpsMemberPageItem::setJob(int job) {
    m_entry.job = static_cast<int8_t>(job);
    setDataDirty(true);
}

bool SCorpsMemberPageItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "7");
    // Label names start at 1 and the array at 0, so m_labels[0] is control "1" and m_labels[4] is
    // control "5".
    for (int i = 0; i < 5; ++i) FindControl(&m_labels[i], std::to_string(i + 1).c_str());
    FindControl(&m_figure, "6/1");
    return true;
}

void SCorpsMemberPageItem::updateData() {
    if (getTag() == kTemplateTag) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (m_icon) m_icon->setInfo(static_cast<int64_t>(m_entry.headPortrait), 3, false, 0);
    // The level is stored from 0 and shown from 1: a stored 9 reads 10.
    if (m_labels[0]) m_labels[0]->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(m_entry.level) + 1));
    if (m_labels[1]) m_labels[1]->setString(utf8FieldText(m_entry.name, sizeof(m_entry.name)));
    if (m_labels[2]) m_labels[2]->setString(CConsortiaInfoCtrl::GetJobName(m_entry.job));
    if (m_labels[3]) {
        const bool own = m_entry.guid == static_cast<int64_t>(hub->getGuid());
        // The player's own row shows the points of the player's alliance record instead of the
        // contribution in the row's copy.
        const int contribution =
            own ? static_cast<int>(hub->GetConsortiaInfoCtrl()->GetConsortiaMyself()->points) : m_entry.contribution;
        m_labels[3]->setString(ZurEvadi::stringWithFormat("%d", contribution));
    }
    if (m_labels[4]) {
        // Any value other than 1 counts as offline and shows the time from offlineSeconds in grey.
        if (m_entry.online == 1) {
            m_labels[4]->setString(CCLocalizedString("NewText34", "NewText34"));
            m_labels[4]->setColor(engine::Color3B(0, 255, 0));
        } else {
            m_labels[4]->setString(ZurEvadi::GetTimeFormat(m_entry.offlineSeconds));
            m_labels[4]->setColor(engine::Color3B(128, 128, 128));
        }
    }
    if (m_figure) m_figure->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(m_entry.figure61)));
}
