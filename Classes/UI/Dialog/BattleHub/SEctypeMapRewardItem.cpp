/*
 * Shows one reward in two steps: setInfo stores the values and marks the row dirty, and updateData
 * later draws an item from the Props table or a resource through the icon table. The tap handler
 * works from the node's tag, so whoever creates an item row must set the tag to the prop id as
 * well.
 */
#include "UI/Dialog/BattleHub/SEctypeMapRewardItem.h"

#include <cstdlib>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

// Indexed by reward kind: kind 5 gives icon 10 and kind 6 gives icon 5.
constexpr int kIconKinds[] = {0, 1, 2, 3, 4, 10, 5, 7, 9, 8, 14};

}  // namespace

SEctypeMapRewardItem::SEctypeMapRewardItem() : SScale9ButtonItemBase(kLayout) {}

SEctypeMapRewardItem::~SEctypeMapRewardItem() = default;

SEctypeMapRewardItem* SEctypeMapRewardItem::create() {
    SEctypeMapRewardItem* row = new SEctypeMapRewardItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kSize, kSize));
    row->autorelease();
    return row;
}

int SEctypeMapRewardItem::iconKindOf(int rewardKind) {
    // The bound follows the table's size, so a longer table needs no change here.
    if (rewardKind < 0 || rewardKind >= static_cast<int>(sizeof(kIconKinds) / sizeof(kIconKinds[0]))) return -1;
    return kIconKinds[rewardKind];
}

void SEctypeMapRewardItem::setInfo(int value, int amount, int category) {
    m_value = value;
    m_amount = amount;
    m_category = category;
    setDataDirty(true);
}

// Looks the sprite up on each call, so it works only once the layout holds control "5"; a null
// name or an unknown image leaves the old frame.
void SEctypeMapRewardItem::setFrameName(const char* image) {
    engine::Sprite* sprite = nullptr;
    if (!image || !FindControl(&sprite, "5")) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(image)) sprite->setDisplayFrame(frame);
}

bool SEctypeMapRewardItem::initLayout() {
    if (isLoaded()) return getLayoutRoot() != nullptr;
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "1/1");
    FindControl(&m_name, "1/2");
    setTapFunc(this, ENGINE_CALLND(SEctypeMapRewardItem::onMoreInfoClick));
    m_hidden = FindControl("4");
    return true;
}

void SEctypeMapRewardItem::updateData() {
    if (m_hidden) m_hidden->setVisible(false);
    if (m_category == kCategoryItem) {
        if (m_icon) m_icon->setInfo(m_value, 0, false, -1);
        SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
        const char* nameText = tables->FindAttributeBySecond(StaticTableSlot::Props, m_value, "Name");
        const std::string name = nameText ? nameText : "";
        const char* idText = tables->FindFirstAttributeBySecond(StaticTableSlot::Props, m_value, "ID");
        const int id = idText ? std::atoi(idText) : 0;
        if (m_name) {
            // From two pieces on, the name and amount go through a format. A single piece shows
            // the bare name, except that id 27 gets a suffix.
            if (m_amount >= 2)
                m_name->setString(ZurEvadi::formatKey("EctypeText1", name, m_amount));
            else if (id == 27)
                m_name->setString(name + CCLocalizedString("BattleTXT13"));
            else
                m_name->setString(name);
            // Applied here, so a change through setInstrumentVisible shows at the next refresh.
            m_name->setVisible(m_nameVisible);
        }
    } else if (m_category == kCategoryResource) {
        const int icon = iconKindOf(m_value);
        // A kind outside the table gives -1 and leaves the icon as it was.
        if (icon >= 0 && m_icon) m_icon->setInfo(icon, 2, false, -1);
    }
}

void SEctypeMapRewardItem::onMoreInfoClick(engine::Node* sender, void*) {
    // -1 is the tag of a node that was given none. Resource rows are filtered by category, since
    // their tag is a reward kind and not a prop id.
    const int tag = sender ? sender->getTag() : getTag();
    if (tag != -1 && m_category == kCategoryItem) SItemInfoBox::show(tag, 0, false);
}
