/*
 * Fills one ladder row from a ranking entry. setDataInfo copies the entry in and marks the row
 * dirty; updateData then writes it to the controls that initLayout looked up, skipping those that
 * are missing. The tag has to be set by then, since the place shown is taken from it and not from
 * the entry.
 */
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPageItem.h"

#include <cstring>

#include "Common/Display/SIconItem.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

SBattleUILeagueMatchPageItem* SBattleUILeagueMatchPageItem::create() {
    return sized(new SBattleUILeagueMatchPageItem(), kWidth, kHeight);
}

SBattleUILeagueMatchPageItem::SBattleUILeagueMatchPageItem() : SScale9ButtonItemBase(kLayout) {
    std::memset(static_cast<void*>(&m_entry), 0, sizeof(m_entry));
    // A guid of -1 marks the row as still empty; updateData draws nothing until setDataInfo
    // replaces it.
    m_entry.guid = -1;
    setUseContentContenSize(true);
}

SBattleUILeagueMatchPageItem::~SBattleUILeagueMatchPageItem() = default;

bool SBattleUILeagueMatchPageItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    // The label's layout text serves as the format for the place, so it is cached before
    // updateData first fills it.
    if (FindControl(&m_place, "1/1")) CacheLabelFormat(m_place);
    FindControl(&m_rankIcon, "2");
    FindControl(&m_head, "3");
    FindControl(&m_name, "4");
    FindControl(&m_points, "5");
    return true;
}

void SBattleUILeagueMatchPageItem::setDataInfo(const MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP& entry) {
    m_entry = entry;
    // setString needs a terminated text, so a name that fills the whole field loses its last byte
    // here.
    m_entry.name[sizeof(m_entry.name) - 1] = 0;
    setDataDirty(true);
}

void SBattleUILeagueMatchPageItem::updateData() {
    const int tag = getTag();
    if (tag == kSampleTag || m_entry.guid == -1) return;
    if (m_place) UpdateLabelFormat(m_place, tag + 1);
    if (m_name) m_name->setString(m_entry.name);
    if (m_head) m_head->setInfo(static_cast<int64_t>(m_entry.headId), 3, false, 0);
    const int points = 3 * m_entry.counters[0] + m_entry.counters[2] + m_entry.counters[1];
    if (m_points) m_points->setString(ZurEvadi::stringWithFormat("%d", points));
    if (tag >= 0 && tag <= 2) {
        if (m_place && m_place->getParent()) m_place->getParent()->setVisible(false);
        if (m_rankIcon) {
            m_rankIcon->setVisible(true);
            if (engine::SpriteFrame* frame =
                    ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("RankIcon_%d.png", tag + 1)))
                m_rankIcon->setDisplayFrame(frame);
        }
    }
}
