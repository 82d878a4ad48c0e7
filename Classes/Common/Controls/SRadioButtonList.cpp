/*
 * Keeps one toggle row selected and, when linked, shows the page that belongs to it. Row and page
 * are matched by tag among the children of the node pageHolder finds. Of the methods here only
 * buttonTapped switches pages; addRadioButton and setSelectedID leave them as they are.
 */
#include "Common/Controls/SRadioButtonList.h"

#include <algorithm>

#include "Common/Controls/SToggleButton.h"

SRadioButtonList* SRadioButtonList::create(int width, int height) {
    SRadioButtonList* list = new SRadioButtonList(width, height);
    list->autorelease();
    return list;
}

SRadioButtonList::SRadioButtonList(int width, int height) : SButtonList(width, height) {}

SRadioButtonList::~SRadioButtonList() = default;

engine::Node* SRadioButtonList::pageHolder() const {
    // The node link wins over a group id. Otherwise the search climbs from the parent and the
    // nearest ancestor with a child of that tag decides.
    if (m_linkNode) return getParent();
    if (m_linkGroupID == -1) return nullptr;
    for (engine::Node* n = getParent(); n != nullptr; n = n->getParent())
        if (engine::Node* holder = n->getChildByTag(m_linkGroupID)) return holder;
    return nullptr;
}

void SRadioButtonList::buttonTapped(engine::Node* node, void* data) {
    auto* row = dynamic_cast<SToggleButton*>(node);
    if (row == nullptr) return;
    // The callback may remove rows or the list.
    retain();
    row->retain();
    SToggleButton* old = getSelectedButton();
    if (row != old) {
        if (old != nullptr) old->setToggleIndex(0);
        // Going from the row tagged 1 to the one tagged 3 hides the holder's child 1 and shows its
        // child 3; a missing page is skipped.
        if (engine::Node* holder = pageHolder()) {
            if (old != nullptr) {
                if (engine::Node* page = holder->getChildByTag(old->getTag())) page->setVisible(false);
            }
            if (engine::Node* page = holder->getChildByTag(row->getTag())) page->setVisible(true);
        }
        m_selected.reset(row);
        callListCallback(row, data);
    }
    row->setToggleIndex(1);
    row->release();
    release();
}

void SRadioButtonList::addRadioButton(SToggleButton* row, const engine::Vec2& point) {
    if (row == nullptr) return;
    // A removed row that is still alive would otherwise keep the selection and stop the default
    // row from being chosen.
    if (m_rows.empty()) m_selected.reset(nullptr);
    if (m_selected.get() == nullptr && row->getTag() == m_defaultSelectedID) {
        m_selected.reset(row);
        row->setToggleIndex(1);
    }
    addButton(row, point, true);
}

void SRadioButtonList::addRadioButton(SToggleButton* row) {
    if (row == nullptr) return;
    if (m_rows.empty()) m_selected.reset(nullptr);
    if (m_selected.get() == nullptr && row->getTag() == m_defaultSelectedID) {
        m_selected.reset(row);
        row->setToggleIndex(1);
    }
    addButton(row, true, nullptr, nullptr);
}

void SRadioButtonList::setSelectedID(int tag, bool notify) {
    if (SToggleButton* old = getSelectedButton()) old->setToggleIndex(0);
    auto* row = dynamic_cast<SToggleButton*>(GetButtonByTag(tag));
    if (row != nullptr && !holds(row)) row = nullptr;
    m_selected.reset(row);
    if (row == nullptr) return;
    row->setToggleIndex(1);
    if (notify) callListCallback(row, nullptr);
}

SToggleButton* SRadioButtonList::getSelectedButton() const {
    SToggleButton* row = m_selected.get();
    // A row can leave the list and live on, so the weak reference alone does not prove it is still
    // selected.
    return row != nullptr && holds(row) ? row : nullptr;
}

int SRadioButtonList::getSelectedID() const {
    const SToggleButton* row = getSelectedButton();
    return row != nullptr ? row->getTag() : -1;
}
