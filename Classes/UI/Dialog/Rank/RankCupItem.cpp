/*
 * Shows one ranking record and decides when a row without one must fetch it. Rows start out
 * hidden, yet visit() still works for them: once the list shows their place it loads the layout
 * and lets updateData() either ask the page for records or fill the controls. setDataInfo() copies
 * a record and marks the row dirty, so a later visit() can fill the hidden row and make it
 * visible.
 */
#include "UI/Dialog/Rank/RankCupItem.h"

#include <cstring>

#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "UI/Dialog/Rank/RankCupPage.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
int64_t serverNow() {
    return static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getServerTime_T());
}
// A name without a frame leaves the sprite's present picture in place.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}
}  // namespace

RankCupItem* RankCupItem::create() {
    return sized(new RankCupItem(), kWidth, kHeight);
}

RankCupItem::RankCupItem() : SScale9ButtonItemBase(kLayout) {
    setUseContentContenSize(true);
}

// Defined here because the unique_ptr members need the complete record types to delete them.
RankCupItem::~RankCupItem() = default;

bool RankCupItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.98f);
    // The page's measureRow() reads this size and gives it to the real rows.
    if (getLayoutRoot()) setContentSize(getLayoutRoot()->getContentSize());
    FindControl(&m_rank, "4");
    FindControl(&m_name, "5");
    FindControl(&m_level, "7");
    FindControl(&m_alliance, "8");
    FindControl(&m_score, "12/9");
    FindControl(&m_rankIcon, "10");
    FindControl(&m_portrait, "13");
    FindControl(&m_emblem, "14");
    FindControl(&m_test, "100");
    m_peaceMark = FindControl("101");
    m_battleMark = FindControl("102");
    // A shield can run out while the record stays the same, so this timer, not updateData(), takes
    // the mark away.
    schedule(ENGINE_TIMER(RankCupItem::updateState), 1.0f);
    return true;
}

void RankCupItem::setDataInfo(const MSG_RANKUSERINFO& record) {
    if (!m_data) m_data.reset(new MSG_RANKUSERINFO());
    *m_data = record;
    setDataDirty(true);
}

void RankCupItem::setUserInfo(const MSG_RESP_USERINFO& record) {
    if (!m_userInfo) m_userInfo.reset(new MSG_RESP_USERINFO());
    *m_userInfo = record;
}

// The end itself is outside the shield: with peaceEnd 1000, time 999 gives true and 1000 gives
// false.
bool RankCupItem::IsInPeaceState() const {
    return serverNow() < m_data->peaceEnd;
}

bool RankCupItem::IsInFightState() const {
    return m_data->inBattle == 1;
}

void RankCupItem::updateData() {
    const int tag = getTag();
    if (tag == kMeasureTag) return;
    if (!m_data) {
        // Rows 12 to 17 share page 2, so only row 12 asks for it; tag -3 leaves remainder -3 and
        // asks for nothing.
        if (tag % kRowsPerPage == 0 && m_page) m_page->requestDataByPage(tag / kRowsPerPage);
        return;
    }
    // Without the sign check the own-rank row would ask for the first page, as -3 / 6 is 0.
    if (tag >= 0 && m_page) m_page->requestDataByPage(tag / kRowsPerPage);
    const MSG_RANKUSERINFO& d = *m_data;
    // Ranks count from 0: rank 2 shows RankIcon_3.png, rank 3 shows the text 4.
    if (d.rank > 2) {
        if (m_rank) {
            m_rank->setString(ZurEvadi::stringWithFormat("%lld", static_cast<long long>(d.rank) + 1));
            m_rank->setVisible(true);
        }
        if (m_rankIcon) m_rankIcon->setVisible(false);
    } else {
        showFrame(m_rankIcon, ZurEvadi::stringWithFormat("RankIcon_%d.png", d.rank + 1));
        if (m_rankIcon) m_rankIcon->setVisible(true);
        if (m_rank) m_rank->setVisible(false);
    }
    showFrame(m_portrait, Portrait_GetPortrait(d.headId, false));
    if (m_name) m_name->setString(utf8FieldText(d.name, sizeof(d.name)));
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(d.level) + 1));
    const bool inAlliance = d.allianceId > 0;
    if (inAlliance) {
        if (m_alliance) m_alliance->setString(utf8FieldText(d.allianceName, sizeof(d.allianceName)));
        showFrame(m_emblem, ZurEvadi::stringWithFormat("corp_%d.png", static_cast<int>(d.allianceFlag)));
    }
    if (m_alliance) m_alliance->setVisible(inAlliance);
    if (m_emblem) m_emblem->setVisible(inAlliance);
    if (m_score) m_score->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(d.score)));
    if (!isVisible()) setVisible(true);
    // Shown at once instead of waiting up to a second for updateState().
    if (serverNow() < d.peaceEnd)
        if (engine::Node* mark = FindControl("101")) mark->setVisible(true);
    if (d.inBattle != 0)
        if (engine::Node* mark = FindControl("102")) mark->setVisible(true);
    if (m_test)
        m_test->setString(ZurEvadi::stringWithFormat("Test(%lld)", static_cast<long long>(d.accountId)));
}

void RankCupItem::updateState(float) {
    if (m_data && m_peaceMark) m_peaceMark->setVisible(serverNow() < m_data->peaceEnd);
}

void RankCupItem::visit() {
    if (isVisible()) {
        SScale9ButtonItemBase::visit();
        return;
    }
    engine::Node* parent = getParent();
    // The list is the row's grandparent; a hidden row without one, or outside the shown part, does
    // no work.
    auto* list = dynamic_cast<SScale9ButtonList*>(parent ? parent->getParent() : nullptr);
    if (!list || !list->CheckItemShow(this)) return;
    if (!m_loaded) initLayout();
    if (!m_root || !m_dataDirty) return;
    // Cleared first, so an empty row asks once rather than on every frame and then rests until it
    // is marked dirty again.
    m_dataDirty = false;
    updateData();
    if (isVisible()) {
        m_root->setVisible(true);
        SScale9ButtonItemBase::visit();
    }
}
