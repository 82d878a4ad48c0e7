/*
 * Makes chooser cells of two kinds and lets the commander id decide between them. Both create
 * functions go through make(), which sets the size, touch area and margin, and they differ in the
 * data they store. initLayout switches the parts of the card widget, updateData hands it the id,
 * and the detail button leads to the commander's detail view.
 */
#include "UI/ForceUI/ChooseCommanderItem.h"

#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/ForceUI/ForceUI.h"

ChooseCommanderItem::ChooseCommanderItem() : SScale9ButtonItemBase(kLayout) {
    setOnEnterSetDirty(false);
}

ChooseCommanderItem::~ChooseCommanderItem() = default;

ChooseCommanderItem* ChooseCommanderItem::make() {
    // The cell leaves here with the one reference from new; both create functions autorelease it.
    ChooseCommanderItem* cell = new ChooseCommanderItem();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->setContentSize(engine::Size2(kWidth, kHeight));
    // The rectangle is centred on the origin: y runs from -99.5 + 24 = -75.5 up to 99.5, a height
    // of 175.
    cell->setCustomTouchRect(
        engine::Rect2(-kWidth / 2.f, -kHeight / 2.f + kDeadStrip, kWidth, kHeight - kDeadStrip));
    cell->setFirstRowMargin(kFirstRowMargin);
    return cell;
}

ChooseCommanderItem* ChooseCommanderItem::create() {
    ChooseCommanderItem* cell = make();
    if (cell) cell->autorelease();
    return cell;
}

ChooseCommanderItem* ChooseCommanderItem::create(long long commanderId, int cardType, int level,
                                                 int cardLevel, int) {
    ChooseCommanderItem* cell = make();
    if (!cell) return nullptr;
    cell->m_commanderId = commanderId;
    cell->m_cardType = cardType;
    cell->m_level = level;
    cell->m_cardLevel = cardLevel;
    cell->autorelease();
    return cell;
}

bool ChooseCommanderItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(kPressedScale);
    // Without the widget the cell still loads; m_card stays null and updateData skips it.
    if (!FindControl(&m_card, "1")) return true;
    const bool commander = !isEmptyCell();
    m_card->setTitleNodeVisible(commander);
    m_card->setTitleNodeOnBottom(commander);
    m_card->setLevelShowOnTopLeft(false);
    m_card->setExpNodeVisible(false);
    m_card->setPhotoTouchable(false);
    m_card->setLevelShowOnBottomRight(commander);
    m_card->setStateBtnVisible(false);
    m_card->setDetailInPhotoFrame(commander);
    m_card->setGemsNumNodeVisible(false);
    m_card->setDetailBtnVisible(commander);
    if (commander) m_card->setDetailCallback(this, ENGINE_CALLND(ChooseCommanderItem::onClickDetailBtn));
    return true;
}

void ChooseCommanderItem::updateData() {
    if (m_card && !isEmptyCell()) m_card->setCommanderID(m_commanderId);
}

void ChooseCommanderItem::onClickDetailBtn(engine::Node*, void*) {
    ForceUI_ShowCommanderDetail(m_commanderId, true);
}
