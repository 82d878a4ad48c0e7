/*
 * Keeps a private copy of one loss record, finds the picture name of its ship body in the static
 * tables and shows both in a list cell. create runs init before setInfo, and setInfo touches no
 * node: it stores the values and marks the cell dirty, and updateData later carries them to the
 * icon and the label that initLayout found. updatePos places the cell itself in horizontal lists
 * and leaves vertical ones to the base class.
 */
#include "UI/SpacePort/BattleReportCostItem.h"

#include <algorithm>
#include <cstring>

#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/SpacePort/ReportCellPlacement.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

BattleReportCostItem::BattleReportCostItem() : SScale9ButtonItemBase("BattleReportCostItem.xml") {
    // Gives getLoss and updateData a zero record to read until setInfo has run.
    std::memset(&m_loss, 0, sizeof(m_loss));
}

BattleReportCostItem::~BattleReportCostItem() = default;

BattleReportCostItem* BattleReportCostItem::create(const FightTotalLossShip* loss) {
    BattleReportCostItem* row = new BattleReportCostItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setInfo(loss);
    row->autorelease();
    return row;
}

void BattleReportCostItem::setInfo(const FightTotalLossShip* loss) {
    if (loss == nullptr) return;
    // A byte copy, so the caller's record may go away afterwards; FightTotalLossShip must stay
    // trivially copyable.
    std::memcpy(&m_loss, loss, sizeof(m_loss));
    PropertyMap& body = SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody,
                                                                                m_loss.bodyId);
    // Cleared first, or a body without a picture would keep the name found for the previous entry.
    m_imageName.clear();
    if (!body.empty()) {
        const std::string image = BaseXMLReader::GetProps(body, "ImageFile1", "");
        if (!image.empty()) m_imageName = image + ".png";
    }
    setDataDirty(true);
}

bool BattleReportCostItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "1");
    FindControl(&m_countLabel, "2");
    return true;
}

void BattleReportCostItem::updateData() {
    if (m_countLabel) m_countLabel->setString(ZurEvadi::GetCountString(m_loss.lost, true));
    if (m_icon && !m_imageName.empty()) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_imageName)) m_icon->setDisplayFrame(frame);
    }
}

void BattleReportCostItem::updatePos() {
    if (m_vertical) {
        SScale9ButtonItemBase::updatePos();
        return;
    }
    const int i = getIndex();
    ReportCellPlacement::Cells c;
    if (!ReportCellPlacement::measure(this, i, m_listSize, kOverflowGap,
                                      "BattleReportCostItem::updatePos() row", c))
        return;
    const float H = c.H, w = c.w, h = c.h, gap = c.gap;
    const int lines = c.lines;
    // The flag tells whether the cells leave room to spare. With W 700, w 128 and gap 6 the
    // integer part of 700 / 134 is 5, so four cells pass true and five pass false.
    const float offset = ReportCellPlacement::centre(c, c.count < static_cast<int>(c.W / (w + gap)));
    const int column = i / lines;
    const int line = i % lines;
    const float x = (w + gap) * column + offset + w / 2.f + gap;
    const float y = -(h + gap) * line - h / 2.f - (line == 0 && h > H ? 0.f : gap);
    setPosition(engine::Vec2(x, y + static_cast<float>(m_offsetY)));
}
