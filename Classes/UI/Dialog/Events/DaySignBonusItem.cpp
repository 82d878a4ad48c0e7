/*
 * Reduces one calendar record to a single award and paints it with a VIP marker and a sign status.
 * create() builds the cell, then decideAward() settles the kind, icon name and amount, which stay
 * fixed for the cell's life. updateData() paints from these and from m_status, which
 * updateSignStatus() can change later. As decideAward() runs after init(), code reached from
 * init() still sees kind -1 and amount 0.
 */
#include "UI/Dialog/Events/DaySignBonusItem.h"

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
const char* const kFrame = "signin_frame.png";
const char* const kFocus = "signin_focus.png";

struct VipLook {
    const char* frame;
    const char* text;
    engine::Color3B colour;
};
// Indexed by the reduced VIP type worked out in updateData(), so the order of the rows matters.
const VipLook kVipLooks[3] = {
    {"signin_VIP1.png", "DaySignBonusItem_1", engine::Color3B(255, 255, 255)},
    {"signin_VIP2.png", "DaySignBonusItem_5", engine::Color3B(255, 235, 196)},
    {"signin_VIP3.png", "DaySignBonusItem_6", engine::Color3B(254, 233, 255)},
};

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

DaySignBonusItem::DaySignBonusItem(const SignInAward& entry, EStatus status)
    : SScale9ButtonItemBase("DaySignBonusItem.xml"), m_entry(entry), m_status(status) {
    setOnEnterSetDirty(false);
}

DaySignBonusItem* DaySignBonusItem::create(const SignInAward& entry, EStatus status) {
    // The new object holds one reference: release() gives it up when init() fails, and
    // autorelease() defers that on success.
    DaySignBonusItem* cell = new DaySignBonusItem(entry, status);
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->decideAward();
    cell->setContentSize(engine::Size2(kWidth, kHeight));
    cell->autorelease();
    return cell;
}

// The first test that holds wins, so a record with creditsMark 50 and gold 1000 becomes kind 3
// with amount 50. When no test holds, the kind stays -1, the amount 0 and the icon name empty.
void DaySignBonusItem::decideAward() {
    const SignInAward& e = m_entry;
    auto choose = [this](int kind, const std::string& icon, int amount) {
        m_kind = kind;
        m_icon = icon;
        m_amount = amount;
    };
    if (e.creditsMark != 0) {
        choose(kKindCredits, "resource_mallpoint_big.png", e.creditsMark);
    } else if (e.special1 != 0) {
        choose(kKindHonour, "Props39.png", e.special1);
    } else if (e.special2 != 0) {
        choose(kKindDebris, "Props979.png", e.special2);
    } else if (e.special3 != 0) {
        choose(kKindBadges, "Props37.png", e.special3);
    } else if (e.propsId >= 0) {
        // Id 0 counts as a props item; only a negative id falls through to the gold, helium and
        // metal tests.
        const char* image = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props,
                                                                                 e.propsId, "ImageFileName");
        choose(kKindProps, std::string(image) + ".png", e.awardCount);
    } else if (e.gold > 0) {
        choose(kKindMoney, "resource_gold_big.png", e.gold);
    } else if (e.helium > 0) {
        choose(kKindHe3, "resource_he3_big.png", e.helium);
    } else if (e.metal > 0) {
        choose(kKindMetal, "resource_metal_big.png", e.metal);
    }
}

bool DaySignBonusItem::initLayout() {
    const engine::Rect2 none;
    if (m_status != kOpen) {
        setUpFrame(kFrame, none);
    } else {
        setUpFrame(kFocus, none);
        setDownFrame(kFrame, none);
    }
    // The controls below come from the layout, so they are looked up only after the base has set
    // it up.
    if (!SScale9ButtonItemBase::initLayout()) return false;
    m_node1 = FindControl("1");
    FindControl(&m_iconView, "2");
    m_signedMark = FindControl("4");
    FindControl(&m_statusLabel, "5");
    FindControl(&m_vipMark, "6");
    m_openMark = FindControl("7");
    m_partMark = FindControl("8");
    // These stay hidden until updateData() decides which of them apply; the casts give the list a
    // single element type.
    for (engine::Node* node : {m_node1, m_signedMark, static_cast<engine::Node*>(m_statusLabel),
                               static_cast<engine::Node*>(m_vipMark), m_openMark, m_partMark})
        show(node, false);
    if (m_vipMark) {
        // Searched under the VIP marker, so this "1" is not the cell's own "1".
        FindControl(&m_vipLabel1, "1", m_vipMark);
        FindControl(&m_vipLabel2, "2", m_vipMark);
    }
    return true;
}

void DaySignBonusItem::updateData() {
    if (m_vipMark) {
        const int type = m_entry.vipType;
        if (type < 0) {
            m_vipMark->setVisible(false);
        } else {
            m_vipMark->setVisible(true);
            // Types 9 to 11 share the looks of types 0 to 2: type 10 gives index 1, hence
            // signin_VIP2.png and DaySignBonusItem_5.
            const int index = type > 8 ? type - 9 : type;
            if (index > 2) return;  // a type of no marker of its own
            const VipLook& look = kVipLooks[index];
            // Without a frame the marker keeps the picture it has.
            if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(look.frame))
                m_vipMark->setDisplayFrame(frame);
            if (m_vipLabel2) m_vipLabel2->setString(CCLocalizedString(look.text, look.text));
            if (m_vipLabel1) m_vipLabel1->setColor(look.colour);
            if (m_vipLabel2) m_vipLabel2->setColor(look.colour);
        }
    }
    const engine::Rect2 none;
    if (isEnabled() && m_status != kOpen) {
        setUpFrame(kFrame, none);
    } else if (!isEnabled() && m_status == kOpen) {
        setUpFrame(kFocus, none);
        setDownFrame(kFrame, none);
    }
    if (m_iconView) {
        if (m_kind == kKindProps)
            m_iconView->setInfo(m_entry.propsId, SIconItem::kTypeProps, false, m_amount);
        else
            m_iconView->setInfo(m_kind, SIconItem::kTypeResource, false, m_amount);
    }
    updatePartIconStatus(m_entry.propsId);
    show(m_node1, m_status != kSigned);
    show(m_openMark, m_status == kOpen);
    show(m_signedMark, m_status == kSigned);
    if (m_statusLabel) {
        if (m_status == kOpen) {
            m_statusLabel->setVisible(false);
        } else if (m_status == kSigned) {
            m_statusLabel->setVisible(true);
            m_statusLabel->setString(CCLocalizedString("DaySignBonusItem_3", "DaySignBonusItem_3"));
        } else {
            m_statusLabel->setVisible(true);
            // The tag is the day's index from 0, set by DaySignBonusUI::addItem() after create(),
            // so tag 4 is printed as 5.
            m_statusLabel->setString(ZurEvadi::stringWithFormat(
                CCLocalizedString("DaySignBonusItem_4", "DaySignBonusItem_4"), getTag() + 1));
        }
    }
}

// Nothing is painted here: the cell is only marked dirty, and updateData() holds the painting.
void DaySignBonusItem::updateSignStatus(EStatus status) {
    m_status = status;
    setDataDirty(true);
}

void DaySignBonusItem::updatePartIconStatus(int propsId) {
    if (!m_partMark) return;
    // Hidden first, so a negative id or an empty attribute leaves it hidden; the test below looks
    // at the attribute's first character.
    m_partMark->setVisible(false);
    if (propsId >= 0 && *SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props, propsId,
                                                                              "UnionBluePrintID"))
        m_partMark->setVisible(true);
}
