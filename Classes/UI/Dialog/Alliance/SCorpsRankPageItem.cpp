/*
 * Shows one alliance as a row, for the ranking and for search hits alike, with m_ranked switching
 * the ranking parts on. setInfo stores an entry or turns the row into a placeholder and marks it
 * dirty; updateData then fills the controls or, for a placeholder, may ask the owning page for
 * data. The reply comes back through setInfo, so setRequestPage must be called before a
 * placeholder is drawn.
 */
#include "UI/Dialog/Alliance/SCorpsRankPageItem.h"

#include <cstring>

#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsRankPage.h"
#include "UI/MsgBox/SCorpsInfoBox.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {
// Keeps the picture already shown when no frame is found for the name.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}
}  // namespace

SCorpsRankPageItem* SCorpsRankPageItem::create() {
    return sized(new SCorpsRankPageItem(), kWidth, kHeight);
}

SCorpsRankPageItem::SCorpsRankPageItem() : SCorpsRankPageItem(kLayout, true) {
    setDownScale(0.98f);
}

SCorpsRankPageItem::SCorpsRankPageItem(const char* layout, bool ranked)
    : SScale9ButtonItemBase(layout), m_ranked(ranked) {
    std::memset(&m_entry, 0, sizeof(m_entry));
    // Set after the zeroing, since an id of 0 would count as a real alliance.
    m_entry.consortiaId = -1;
    setUseContentContenSize(true);
}

SCorpsRankPageItem::~SCorpsRankPageItem() = default;

void SCorpsRankPageItem::setInfo(const MSG_RESP_CONSORTIARANK_TEMP* entry) {
    if (entry) {
        m_entry = *entry;
    } else {
        std::memset(&m_entry, 0, sizeof(m_entry));
        m_entry.consortiaId = -1;
    }
    setDataDirty(true);
}

void SCorpsRankPageItem::makePlaceholder() {
    setInfo(nullptr);
}

bool SCorpsRankPageItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    // For a search row these three pointers stay null, and updateData skips their block by the
    // same flag.
    if (m_ranked) {
        FindControl(&m_rank, "2");
        FindControl(&m_rankIcon, "1");
        FindControl(&m_background, "10");
    }
    FindControl(&m_flag, "3");
    FindControl(&m_name, "4");
    FindControl(&m_joinType, "5");
    if (FindControl(&m_level, "6")) CacheLabelFormat(m_level);
    if (FindControl(&m_members, "7")) CacheLabelFormat(m_members);
    FindControl(&m_value, "8/1");
    return true;
}

void SCorpsRankPageItem::updateData() {
    // Tested before the placeholder case, because the template also has id -1 and could otherwise
    // ask for a page.
    if (getTag() == kTemplateTag) return;
    if (isPlaceholder()) {
        // Only the first row of a page asks, so one request serves six rows: index 12 asks for
        // page 2, while 13 to 17 ask for nothing.
        if (m_owner && getIndex() >= 0 && getIndex() % SCorpsRankPage::kPageSize == 0)
            m_owner->RequestCorps(getIndex() / SCorpsRankPage::kPageSize);
        return;
    }
    if (m_ranked) {
        const int64_t own = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->consortiaId;
        if (m_background && m_entry.consortiaId == own) {
            // The size is read before the frame changes and put back after it, so the highlighted
            // background stays as large as before.
            const engine::Size2 size = m_background->getContentSize();
            if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite("list_bg1.png")) {
                m_background->setSpriteFrame(frame);
                m_background->setContentSize(size);
            }
        }
        const int index = getIndex();
        // The icon follows the row's place in the list, not the entry's rank: index 0 shows
        // "RankIcon_1.png". From index 3 on the number appears instead, with a stored rank of 3
        // shown as 4.
        const bool top = index >= 0 && index < 3;
        if (m_rank) {
            m_rank->setVisible(!top);
            m_rank->setString(ZurEvadi::stringWithFormat("%lld", static_cast<long long>(m_entry.rank) + 1));
        }
        if (m_rankIcon) {
            m_rankIcon->setVisible(top);
            if (top) showFrame(m_rankIcon, ZurEvadi::stringWithFormat("RankIcon_%d.png", index + 1));
        }
    }
    showFrame(m_flag, ZurEvadi::stringWithFormat("corp_%d.png", static_cast<int>(m_entry.badge)));
    if (m_name) m_name->setString(utf8FieldText(m_entry.name, kNameBytes));
    if (m_joinType) m_joinType->setString(SourceCtrl::shareSourceCtrl()->getJoinType(m_entry.joinType));
    UpdateLabelFormat(m_level, static_cast<int>(m_entry.level));
    UpdateLabelFormat(m_members, static_cast<int>(m_entry.memberCount), static_cast<int>(m_entry.memberCapacity));
    if (m_value) m_value->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(m_entry.figure44)));
}

void SCorpsRankPageItem::buttonClick() {
    SScale9ButtonItemBase::buttonClick();
    // Placeholders and the template have no alliance whose box could be opened.
    if (!isPlaceholder() && getTag() != kTemplateTag) SCorpsInfoBox::show(m_entry.consortiaId);
}
