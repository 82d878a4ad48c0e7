/*
 * Builds a single reward cell and decides what it shows. The create functions all go through make,
 * which initialises the cell, stores the nine values and marks the data dirty; initLayout finds
 * the controls and updateData later fills them. Although the cell stores every kind of reward, it
 * displays one: the first positive resource amount, or else the item. The item id also decides
 * whether a tap does anything, with -1 standing for no item.
 */
#include "UI/TaskUI/QuestAwardItem.h"

#include "Common/Display/SIconItem.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
// Resource codes of the icon view.
constexpr int kIconMetal = 0;
constexpr int kIconHe3 = 1;
constexpr int kIconMoney = 2;
constexpr int kIconCredits = 3;
constexpr int kIconBadges = 5;
constexpr int kIconHonour = 6;
constexpr int kIconDebris = 7;
// The kind tells apart codes that share a number: 0 with kKindResource is metal, while 0 with
// kKindProps is the item whose id is 0.
constexpr int kKindProps = 0;
constexpr int kKindResource = 2;
}  // namespace

QuestAwardItem::QuestAwardItem() : SScale9ButtonItemBase("QuestAwardItem.xml") {}

// All nine parameters are plain ints, so a swapped pair compiles without notice. He3 comes before
// metal here, while the icon codes run the other way round.
QuestAwardItem* QuestAwardItem::make(int he3, int metal, int money, int credits, int propsId, int propsCount,
                                     int debris, int badges, int honour) {
    QuestAwardItem* cell = new QuestAwardItem();
    if (!cell->init()) {
        // A new cell starts with one reference. On failure it is released at once; on success
        // autorelease gives that reference up later, so a caller that wants to keep the cell must
        // retain it or add it to a parent.
        cell->release();
        return nullptr;
    }
    cell->initWithValue(he3, metal, money, credits, propsId, propsCount, debris, badges, honour);
    cell->autorelease();
    return cell;
}

// With no amounts and item id -1, a refresh shows the container but sets neither icon nor label.
QuestAwardItem* QuestAwardItem::create() {
    return make(0, 0, 0, 0, -1, 0, 0, 0, 0);
}
QuestAwardItem* QuestAwardItem::createWithHe3(int amount) {
    return make(amount, 0, 0, 0, -1, 0, 0, 0, 0);
}
QuestAwardItem* QuestAwardItem::createWithMetal(int amount) {
    return make(0, amount, 0, 0, -1, 0, 0, 0, 0);
}
QuestAwardItem* QuestAwardItem::createWithGold(int amount) {
    return make(0, 0, amount, 0, -1, 0, 0, 0, 0);
}
QuestAwardItem* QuestAwardItem::createWithCoin(int amount) {
    return make(0, 0, 0, amount, -1, 0, 0, 0, 0);
}
QuestAwardItem* QuestAwardItem::createWithDebris(int amount) {
    return make(0, 0, 0, 0, -1, 0, amount, 0, 0);
}
QuestAwardItem* QuestAwardItem::createWithBadge(int amount) {
    return make(0, 0, 0, 0, -1, 0, 0, amount, 0);
}
QuestAwardItem* QuestAwardItem::createWithHornor(int amount) {
    return make(0, 0, 0, 0, -1, 0, 0, 0, amount);
}
QuestAwardItem* QuestAwardItem::createWithProps(int propsId, int count) {
    return make(0, 0, 0, 0, propsId, count, 0, 0, 0);
}

void QuestAwardItem::initWithValue(int he3, int metal, int money, int credits, int propsId, int propsCount,
                                   int debris, int badges, int honour) {
    m_he3 = he3;
    m_metal = metal;
    m_money = money;
    m_credits = credits;
    m_propsId = propsId;
    m_propsCount = propsCount;
    m_debris = debris;
    m_badges = badges;
    m_honour = honour;
    setContentSize(engine::Size2(kCellWidth, kCellHeight));
    setDataDirty(true);
}

// Controls missing from the layout stay null, and the code that uses them tests for that, so a
// reduced layout still loads.
bool QuestAwardItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    m_container = FindControl("2");
    FindControl(&m_icon, "2/1");
    FindControl(&m_label, "2/2");
    if (m_icon) m_icon->setTapFunc(this, ENGINE_CALLND(QuestAwardItem::onInfoBtnClicked));
    if (m_container) m_container->setVisible(false);
    return true;
}

void QuestAwardItem::updateData() {
    if (m_container) m_container->setVisible(true);
    // The first amount of 1 or more decides the cell.
    const struct {
        int amount;
        int icon;
    } amounts[] = {{m_money, kIconMoney},     {m_he3, kIconHe3},       {m_metal, kIconMetal},
                   {m_credits, kIconCredits}, {m_debris, kIconDebris}, {m_badges, kIconBadges},
                   {m_honour, kIconHonour}};
    // Order matters when several amounts are set: money 50 with metal 200 shows money 50. The
    // return also keeps an item from replacing the resource icon.
    for (const auto& a : amounts) {
        if (a.amount < 1) continue;
        if (m_icon) m_icon->setInfo(a.icon, kKindResource, false, 0);
        setLabel(m_label, a.amount);
        return;
    }
    // The count goes to the icon and not to the label, and a single item is shown without a
    // number: a count of 5 passes 5, a count of 1 passes 0.
    if (m_propsId >= 0 && m_icon)
        m_icon->setInfo(m_propsId, kKindProps, false, m_propsCount >= 2 ? m_propsCount : 0);
}

// Resource cells carry item id -1, so a tap on them does nothing.
void QuestAwardItem::onInfoBtnClicked(engine::Node*, void*) {
    if (m_propsId >= 0) SItemInfoBox::show(m_propsId, 0, false);
}

void QuestAwardItem::setLabel(engine::LabelTTF* label, int amount) {
    if (label == nullptr) return;
    if (amount < 1) {
        label->setString("");
        return;
    }
    label->setString(ZurEvadi::GetCountString(amount, true));
}

// If no frame is found for the name, the sprite keeps its present picture.
void QuestAwardItem::setIcon(engine::Sprite* sprite, const std::string& name) {
    if (sprite == nullptr || name.empty()) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}
