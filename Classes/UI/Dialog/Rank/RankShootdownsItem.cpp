/*
 * Fills one kill-ranking row lazily, driven by visit(). While the row is hidden, visit() waits
 * until the list reports its place as shown, loads the layout if needed and runs updateData().
 * That call asks the page for the row's data and, as long as no record is stored, leaves the row
 * hidden. When setDataInfo() stores a record and raises the dirty flag again, the next visit
 * writes the labels and shows the row.
 */
#include "UI/Dialog/Rank/RankShootdownsItem.h"

#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/RankRecords.h"
#include "UI/Dialog/Rank/RankShootdownsPage.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

RankShootdownsItem* RankShootdownsItem::create() {
    return sized(new RankShootdownsItem(), kWidth, kHeight);
}

RankShootdownsItem::RankShootdownsItem() : SScale9ButtonItemBase(kLayout) {}

RankShootdownsItem::~RankShootdownsItem() = default;

bool RankShootdownsItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.98f);
    const engine::Rect2 insets(415, 0, 1, 103);
    setUpFrame("listitem_1_01.png", insets);
    setDownFrame("listitem_1_02.png", insets);
    FindControl(&m_rankIcon, "10");
    FindControl(&m_rank, "4");
    FindControl(&m_name, "5");
    FindControl(&m_level, "7");
    FindControl(&m_alliance, "8");
    FindControl(&m_kills, "12/9");
    FindControl("11");
    if (m_root) m_root->setPosition(m_root->getPosition() + engine::Vec2(kLayoutShiftX, 0.f));
    return true;
}

void RankShootdownsItem::setDataInfo(const MSG_RANKUSERINFO& entry) {
    if (!m_data) m_data.reset(new MSG_RANKUSERINFO());
    *m_data = entry;
    // An earlier refresh may have found no record and used up the flag, so it is raised again or
    // the hidden row would never be filled.
    setDataDirty(true);
}

void RankShootdownsItem::setUserInfo(const MSG_RESP_USERINFO& profile) {
    if (!m_userInfo) m_userInfo.reset(new MSG_RESP_USERINFO());
    *m_userInfo = profile;
}

void RankShootdownsItem::updateData() {
    // Runs before the record check, because this request is what brings the record; tag 13 asks
    // for page 13 / 6 = 2.
    if (m_page && getTag() >= 0) m_page->requestDataByPage(getTag() / kRowsPerPage);
    if (!m_data) return;
    const MSG_RANKUSERINFO& d = *m_data;
    if (m_rank) m_rank->setString(ZurEvadi::stringWithFormat("%lld", static_cast<long long>(d.rank) + 1));
    if (m_name) m_name->setString(utf8FieldText(d.name, sizeof(d.name)));
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(d.level) + 1));
    if (m_alliance) m_alliance->setString(utf8FieldText(d.allianceName, sizeof(d.allianceName)));
    if (m_kills) m_kills->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(d.killTotal)));
    // Ranks count from 0, so 0 to 2 pick RankIcon_1.png to RankIcon_3.png.
    if (d.rank >= 0 && d.rank <= 2 && m_rankIcon) {
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("RankIcon_%d.png", d.rank + 1)))
            m_rankIcon->setDisplayFrame(frame);
        m_rankIcon->setVisible(true);
    }
    if (!isVisible()) setVisible(true);
}

void RankShootdownsItem::visit() {
    if (isVisible()) {
        SScale9ButtonItemBase::visit();
        return;
    }
    engine::Node* parent = getParent();
    auto* list = dynamic_cast<SScale9ButtonList*>(parent ? parent->getParent() : nullptr);
    if (!list || !list->CheckItemShow(this)) return;
    if (!m_loaded) initLayout();
    if (!m_root || !m_dataDirty) return;
    m_dataDirty = false;
    updateData();
    // Still hidden when no record has arrived; then nothing is drawn.
    if (isVisible()) {
        m_root->setVisible(true);
        SScale9ButtonItemBase::visit();
    }
}
