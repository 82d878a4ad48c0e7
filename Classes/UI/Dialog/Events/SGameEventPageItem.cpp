/*
 * A row holds only an index and reads the announcement afresh from the shared list in
 * updateData(). create() sets that index and sizes the row, initLayout() finds the nodes, and
 * updateData() fills whichever of them exist.
 */
#include "UI/Dialog/Events/SGameEventPageItem.h"

#include "Common/Helpers/LocalizedString.h"
#include "NetCenter/ApplicationHelper.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

SGameEventPageItem::SGameEventPageItem() : SScale9ButtonItemBase("SGameEventPageItem.xml") {}

SGameEventPageItem* SGameEventPageItem::create(int index) {
    SGameEventPageItem* row = new SGameEventPageItem();
    // Set before init(), so the index is already in place for anything init() runs.
    row->setInfo(index);
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    // A visible width of 960 gives a row of 854 x 120.
    row->setContentSize(engine::Size2(engine::Stage::get().visibleSize().width - kWidthInset, kHeight));
    row->autorelease();
    return row;
}

const char* SGameEventPageItem::badgeOf(int type) {
    switch (type) {
        case 1:
            return "announce_important.png";
        case 2:
            return "announce_hot.png";
        case 3:
            return "announce_recommend.png";
        default:
            return nullptr;
    }
}

// A negative index is ignored and the earlier one kept; a row that never got a valid one stays at
// -1, which updateData() skips.
void SGameEventPageItem::setInfo(int index) {
    if (index >= 0) m_index = index;
}

bool SGameEventPageItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_kindLabel, "1");
    FindControl(&m_title, "2");
    FindControl(&m_background, "3/3");
    FindControl(&m_badge, "3/1");
    return true;
}

void SGameEventPageItem::updateData() {
    if (m_index < 0) return;
    const std::vector<AnnounceData>& list = ApplicationHelper::getInstance()->getAnnouncements();
    if (static_cast<size_t>(m_index) >= list.size()) {
        engine::Log::print("SGameEventPageItem::updateData() announcement %d of %zu is gone", m_index,
                           list.size());
        return;
    }
    const AnnounceData& item = list[static_cast<size_t>(m_index)];
    // Kinds count from 0: type 1 becomes kind 0 and the text key "SGameEventPageItem_0", which is
    // also passed as the default text.
    m_kind = item.type - 1;
    if (m_kindLabel) {
        const std::string key = ZurEvadi::stringWithFormat(
            CCLocalizedString("SGameEventPageItem_%d", "SGameEventPageItem_%d"), m_kind);
        m_kindLabel->setString(CCLocalizedString(key.c_str(), key.c_str()));
    }
    if (m_title) m_title->setString(item.title);
    // A type without a badge, or an image without a frame, leaves the sprite as it was.
    if (m_badge) {
        if (const char* badge = badgeOf(item.type))
            if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(badge))
                m_badge->setDisplayFrame(frame);
    }
    // Index 0 takes image 1, index 9 image 10, and index 10 starts again at 1. The index is that
    // of the whole list, so neighbouring rows skip numbers where unlisted announcements lie
    // between them.
    if (m_background) {
        const std::string name = ZurEvadi::stringWithFormat(
            CCLocalizedString("corps_difficulty_bg%d.png", "corps_difficulty_bg%d.png"), m_index % 10 + 1);
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name))
            m_background->setSpriteFrame(frame);
    }
}
