/*
 * Builds the rows of a battle report's loss list. Fleet entries are first summed per ship body by
 * tally, then addTallyRows makes one row per sum and hands it to the list. Each row copies its
 * record and works out the picture name at once, while the label and sprite wait for updateData.
 */
#include "UI/Mail/EmailReportLossItem.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

EmailReportLossItem::EmailReportLossItem()
    : SScale9ButtonItemBase(kLayout), m_info(new FightTotalLossShip()) {
    std::memset(m_info, 0, sizeof(*m_info));
}

EmailReportLossItem::~EmailReportLossItem() {
    delete m_info;
}

EmailReportLossItem* EmailReportLossItem::create(const FightTotalLossShip* info) {
    EmailReportLossItem* row = new EmailReportLossItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setInfo(info);
    row->autorelease();
    return row;
}

bool EmailReportLossItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_sprite, "1");
    FindControl(&m_label, "2");
    return true;
}

void EmailReportLossItem::setInfo(const FightTotalLossShip* info) {
    if (info != nullptr)
        std::memcpy(m_info, info, sizeof(*m_info));
    else
        std::memset(m_info, 0, sizeof(*m_info));
    PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, m_info->bodyId);
    const std::string image = BaseXMLReader::GetProps(row, "ImageFile1", "");
    // Without an image name the picture stays empty instead of becoming ".png", and updateData
    // then leaves the sprite's frame alone.
    m_picture = image.empty() ? std::string() : image + ".png";
    setDataDirty(true);
}

void EmailReportLossItem::updateData() {
    if (m_label) m_label->setString(ZurEvadi::GetCountString(m_info->lost, true));
    if (m_sprite && !m_picture.empty())
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_picture))
            m_sprite->setDisplayFrame(frame);
}

std::vector<FightTotalLossShip> EmailReportLossItem::tally(const SHIPTEAMDIE_TEMP* entries, int count) {
    std::map<int32_t, FightTotalLossShip> sums;
    // Null entries or a negative count give 0 rounds, and a count of 50 is cut to kMaxEntries.
    const int n = entries ? std::max(0, std::min(count, MSG_RESP_SHIPTEAMDIE::kMaxEntries)) : 0;
    for (int i = 0; i < n; ++i)
        for (const SHIPTEAMDIE_TEMP::Loss& slot : entries[i].losses) {
            if (slot.lost <= 0) continue;
            // emplace adds a zero record only for a new id and otherwise returns the existing one,
            // so losses add up. Slots (5, 3), (2, 1), (5, 4) as (body, lost) end as (2, 1), (5,
            // 7), in the map's key order.
            FightTotalLossShip& sum = sums.emplace(slot.bodyId, FightTotalLossShip{0, 0}).first->second;
            sum.lost += slot.lost;
            sum.bodyId = static_cast<uint16_t>(slot.bodyId & 0xFFFF);
        }
    std::vector<FightTotalLossShip> out;
    for (const auto& s : sums) out.push_back(s.second);
    return out;
}

void EmailReportLossItem::addTallyRows(SScale9ButtonList* list, const SHIPTEAMDIE_TEMP* entries, int count) {
    if (list == nullptr) return;
    for (const FightTotalLossShip& loss : tally(entries, count)) {
        EmailReportLossItem* row = create(&loss);
        if (row == nullptr) continue;
        row->setScale(kTallyScale);
        const engine::Size2 size = row->getContentSize();
        // With the size set by create, 82 x 72 becomes 73.8 x 64.8; this is separate from the 0.75
        // scale.
        row->setContentSize(engine::Size2(size.width * kTallyShrink, size.height * kTallyShrink));
        list->addButton(row, true, nullptr, nullptr, -1);
    }
}
