/*
 * Fills an award cell from either a resource kind or a props id, where a negative value means "not
 * this one" and the kind is looked at first. The factories all go through make, which loads the
 * layout, stores the values and marks the data dirty; updateData then turns the values into icon,
 * label and union mark. updatePos adds a shift to the base placement so that a short row stands
 * centred in its list.
 */
#include "UI/TaskUI/DailyAwardItem.h"

#include <algorithm>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
// Indexed by the resource kind, so the order must follow the kind numbers and the length must stay
// kKindCount.
const char* const kKindIcons[DailyAwardItem::kKindCount] = {
    "resource_metal_big.png", "resource_he3_big.png", "resource_gold_big.png", "resource_mallpoint_big.png",
    "quest_shred.png",        "Props37.png",          "Props39.png",           "quest_sp.png",
};
}  // namespace

DailyAwardItem::DailyAwardItem() : SScale9ButtonItemBase("DailyAwardItem.xml") {}

DailyAwardItem* DailyAwardItem::make(int kind, int amount, int propsId, int count) {
    DailyAwardItem* cell = new DailyAwardItem();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->initWithValue(kind, amount, propsId, count);
    cell->autorelease();
    return cell;
}

DailyAwardItem* DailyAwardItem::create() {
    // Both ids are negative, so updateData leaves icon and label untouched until initWithValue
    // brings real values.
    return make(-1, 0, -1, 0);
}

DailyAwardItem* DailyAwardItem::createWithResource(int kind, int amount) {
    return make(kind, amount, -1, 0);
}

DailyAwardItem* DailyAwardItem::createWithProps(int propsId, int count) {
    return make(-1, 0, propsId, count);
}

void DailyAwardItem::initWithValue(int kind, int amount, int propsId, int count) {
    m_kind = kind;
    m_amount = amount;
    m_propsId = propsId;
    m_count = count;
    setContentSize(engine::Size2(kCellSize, kCellSize));
    setDataDirty(true);
}

bool DailyAwardItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "1/1");
    FindControl(&m_label, "1/2");
    m_unionMark = FindControl("1/4");
    return true;
}

void DailyAwardItem::updateData() {
    // Hidden first, because a cell can be given new values and must not keep the mark of an
    // earlier item.
    if (m_unionMark) m_unionMark->setVisible(false);
    if (m_kind < 0) {
        if (m_propsId < 0) return;
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        setIcon(m_icon, std::string(source->FindAttributeBySecond(StaticTableSlot::Props, m_propsId,
                                                                  "ImageFileName")) +
                            ".png");
        setLabel(m_label, m_count);
        // Tests the first character: the mark appears when the attribute is not empty.
        if (m_unionMark &&
            *source->FindAttributeBySecond(StaticTableSlot::Props, m_propsId, "UnionBluePrintID"))
            m_unionMark->setVisible(true);
        return;
    }
    // A kind past the table gets its amount but no new icon; the test keeps the index inside the
    // array.
    if (m_kind < kKindCount) setIcon(m_icon, kKindIcons[m_kind]);
    setLabel(m_label, m_amount);
}

void DailyAwardItem::setIcon(engine::Sprite* sprite, const std::string& name) {
    if (sprite == nullptr || name.empty()) return;
    // When no frame is found the sprite keeps its present picture.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}

void DailyAwardItem::setLabel(engine::LabelTTF* label, int value) {
    if (label == nullptr) return;
    if (value < 1) {
        label->setString("");
        return;
    }
    // Metal, He3 and money go through GetCountString. Props cells have kind -1 and so show the
    // plain number, as do the other kinds.
    if (m_kind >= 0 && m_kind <= 2)
        label->setString(ZurEvadi::stringWithFormat("%s", ZurEvadi::GetCountString(value, true)));
    else
        label->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), value));
}

void DailyAwardItem::updatePos() {
    engine::Node* parent = getParent();
    SScale9ButtonList* list = dynamic_cast<SScale9ButtonList*>(parent ? parent->getParent() : nullptr);
    // Runs before the shift, which is added to the x position found after it.
    SScale9ButtonItemBase::updatePos();
    if (list == nullptr) return;
    const engine::Size2 cell = getContentSize();
    if (cell.width <= 0.f || cell.height <= 0.f) return;
    // The gap the grid placement puts between cells along the width.
    const float W = m_listSize.width;
    // Width 800 with cells of 158 gives 5 columns and a gap of (800 - 790) / 6, about 1.67. At
    // least one column is counted, so a list narrower than a cell gives a negative gap, replaced
    // below by kOverflowGap.
    const int cols = std::max(1, static_cast<int>(W / cell.width));
    float gap = (W - cols * cell.width) / (cols + 1);
    if (!m_vertical && m_sameMargin) {
        const float H = m_listSize.height;
        const int lines = std::max(1, static_cast<int>(H / cell.height));
        gap = (H - lines * cell.height) / (lines + 1);
    }
    if (gap < 0.f) gap = kOverflowGap;
    const int rows = list->count();
    const int fit = static_cast<int>(W / (cell.width + gap));
    // A row that fills the width needs no shift. With 3 cells in the 800 case, fit is 5 and each
    // cell moves by 400 - 3 * 159.67 / 2, about 160.5.
    if (rows >= fit) return;
    const float shift = W / 2.f - rows * (cell.width + gap) / 2.f;
    setPositionX(getPositionX() + shift);
    list->setScrollEnabled(false);
}
