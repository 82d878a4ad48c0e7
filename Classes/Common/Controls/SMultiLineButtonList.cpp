/*
 * Keeps at most one toggle row of a button list selected. The choice is a weak reference read
 * through getSelectedButton, which answers null for a row the list no longer holds.
 */
#include "Common/Controls/SMultiLineButtonList.h"

#include "Common/Controls/SToggleButton.h"

SMultiLineButtonList* SMultiLineButtonList::create(int width, int height) {
    SMultiLineButtonList* list = new SMultiLineButtonList(width, height);
    list->autorelease();
    return list;
}

SMultiLineButtonList::SMultiLineButtonList(int width, int height) : SButtonList(width, height) {}

SMultiLineButtonList::~SMultiLineButtonList() = default;

void SMultiLineButtonList::buttonTapped(engine::Node* node, void* data) {
    auto* row = dynamic_cast<SToggleButton*>(node);
    if (row == nullptr) return;
    // The callback may let go of the list or the row, so both are held until their last use.
    retain();
    row->retain();
    SToggleButton* old = getSelectedButton();
    if (row != old) {
        if (old != nullptr) old->setToggleIndex(0);
        // Stored before the callback, which therefore already reads the new row as the selection.
        m_selected.reset(row);
        callListCallback(row, data);
    }
    row->setToggleIndex(1);
    row->release();
    release();
}

void SMultiLineButtonList::addRadioButton(SToggleButton* row, const engine::Vec2& point) {
    if (row == nullptr) return;
    // A selected row that has left the list counts as none, so a later row with the default tag
    // can take over.
    if (getSelectedButton() == nullptr && row->getTag() == m_defaultSelectedID) {
        m_selected.reset(row);
        row->setToggleIndex(1);
    }
    addButton(row, point, true);
}

void SMultiLineButtonList::setSelectedID(int tag, bool notify) {
    if (SToggleButton* old = getSelectedButton()) old->setToggleIndex(0);
    auto* row = dynamic_cast<SToggleButton*>(GetButtonByTag(tag));
    // A row the list does not hold clears the selection, and getSelectedID then gives -1.
    if (row != nullptr && !holds(row)) row = nullptr;
    m_selected.reset(row);
    if (row == nullptr) return;
    row->setToggleIndex(1);
    if (notify) callListCallback(row, nullptr);
}

SToggleButton* SMultiLineButtonList::getSelectedButton() const {
    SToggleButton* row = m_selected.get();
    return row != nullptr && holds(row) ? row : nullptr;
}

int SMultiLineButtonList::getSelectedID() const {
    const SToggleButton* row = getSelectedButton();
    return row != nullptr ? row->getTag() : -1;
}
