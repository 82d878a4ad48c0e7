/*
 * Keeps the two markers in line with the toggle index and the grey state, which may be set before
 * the layout exists and are applied again once it is built.
 */
#include "UI/Dialog/BattleHub/SEctypeMapStarItem.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"

SEctypeMapStarItem::SEctypeMapStarItem() : SScale9ToggleButtonItemBase(kLayout) {}

SEctypeMapStarItem::~SEctypeMapStarItem() = default;

SEctypeMapStarItem* SEctypeMapStarItem::create() {
    SEctypeMapStarItem* row = new SEctypeMapStarItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

bool SEctypeMapStarItem::initLayout() {
    if (isLoaded()) return getLayoutRoot() != nullptr;
    if (!SScale9ToggleButtonItemBase::initLayout()) return false;
    m_grey = FindControl("3");
    m_selected = FindControl("4");
    if (m_grey) m_grey->setVisible(false);
    if (m_selected) m_selected->setVisible(false);
    setStateCount(2);
    engine::LabelTTF* number = nullptr;
    if (FindControl(&number, "30")) {
        CacheLabelFormat(number);
        // The tag is read once here, so it must be set before the layout is built.
        UpdateLabelFormat(number, getTag());
    }
    // Earlier calls found no marker nodes; repeating the stored states draws them. Grey goes first
    // because setToggleIndex reads it.
    setGrayMode(isGrayMode());
    setToggleIndex(getToggleIndex());
    return true;
}

void SEctypeMapStarItem::setToggleIndex(int index) {
    SScale9ToggleButtonItemBase::setToggleIndex(index);
    if (m_selected) m_selected->setVisible(index == 1 && !isGrayMode());
}

// Does not touch the selected marker, so a caller changing both states sets grey first and the
// index after it.
void SEctypeMapStarItem::setGrayMode(bool gray) {
    SScale9Button::setGrayMode(gray);
    if (!m_grey) return;
    m_grey->setVisible(gray);
    ZurEvadi::setNodeGrayMode(this, gray);
}

engine::Node* SEctypeMapStarItemFactory::createControl(int priority, AttributeMap&) {
    SEctypeMapStarItem* row = SEctypeMapStarItem::create();
    // A failed build gives null, which is passed on to the layout loader.
    if (row) row->setPriority(priority);
    return row;
}
