/*
 * Draws a ranking row once its entry is there and, until then, uses the update to load data: the
 * first row of a page calls requestDataByPage on the owning page. The answer comes back through
 * setDataInfo, which marks the row dirty so that updateData can fill the controls. setParent and
 * setTag have to come before the first update, since the request depends on both and the place
 * shown on the tag.
 */
#include "UI/Dialog/BattleHub/SBattleUILeagueRankItem.h"

#include "Common/Display/SIconItem.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/RankRecords.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueRankPage.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
void setNumber(engine::LabelTTF* label, int value) {
    if (label) label->setString(ZurEvadi::stringWithFormat("%d", value));
}
}  // namespace

SBattleUILeagueRankItem* SBattleUILeagueRankItem::create() {
    return sized(new SBattleUILeagueRankItem(), kWidth, kHeight);
}

SBattleUILeagueRankItem::SBattleUILeagueRankItem() : SScale9ButtonItemBase(kLayout) {
    setUseContentContenSize(true);
}

// Defined here because the header only forward declares the record type of m_data, and unique_ptr
// needs the complete type to delete it.
SBattleUILeagueRankItem::~SBattleUILeagueRankItem() = default;

bool SBattleUILeagueRankItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.98f);
    if (getLayoutRoot()) setContentSize(getLayoutRoot()->getContentSize());
    FindControl(&m_place, "2");
    FindControl(&m_rankIcon, "1");
    FindControl(&m_portrait, "3");
    FindControl(&m_number, "4");
    FindControl(&m_name, "5");
    FindControl(&m_level, "6/1");
    FindControl(&m_counters[0], "6/2");
    FindControl(&m_counters[1], "6/3");
    FindControl(&m_counters[2], "6/4");
    FindControl(&m_points, "6/5");
    return true;
}

void SBattleUILeagueRankItem::setDataInfo(const MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP& entry) {
    // The record is allocated with the first entry and reused after that; a null m_data is what
    // tells updateData to request.
    if (!m_data) m_data.reset(new MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP());
    *m_data = entry;
    setDataDirty(true);
}

void SBattleUILeagueRankItem::updateData() {
    const int tag = getTag();
    if (tag == kMeasureTag) return;
    if (!m_data) {
        // Tag 20 asks for page 2, while tags 21 to 29 wait for the same answer.
        if (tag >= 0 && tag % kRowsPerPage == 0 && m_page) m_page->requestDataByPage(tag / kRowsPerPage);
        return;
    }
    const MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP& d = *m_data;
    setNumber(m_place, tag + 1);
    if (m_portrait) m_portrait->setInfo(d.headId, SIconItem::kTypePortrait, false, 0);
    setNumber(m_number, d.shown + 1);
    if (m_name) m_name->setString(utf8FieldText(d.name, sizeof(d.name)));
    if (m_level) {
        const char* comment =
            SourceCtrl::shareSourceCtrl()->FindAttribute(kLevelTable, d.matchLevel, "Comment");
        m_level->setString(comment ? comment : "");
    }
    for (int i = 0; i < 3; ++i) setNumber(m_counters[i], d.counters[i]);
    setNumber(m_points, 3 * d.counters[0] + d.counters[2]);
    // Tag 0 takes RankIcon_1.png. If no frame is found, the icon keeps its current image but still
    // replaces the number.
    if (tag >= 0 && tag <= 2) {
        if (m_rankIcon) {
            if (engine::SpriteFrame* frame =
                    ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("RankIcon_%d.png", tag + 1)))
                m_rankIcon->setDisplayFrame(frame);
            m_rankIcon->setVisible(true);
        }
        if (m_place) m_place->setVisible(false);
    }
}
