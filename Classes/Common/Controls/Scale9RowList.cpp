/*
 * Routes one touch at a time either to a row button or to the scrolling of the base view.
 * ccTouchBegan picks the row and stores it in m_pressedRow; the later handlers click it, release
 * it or let the scroll view take over. m_blocked makes moves and the touch-up do nothing after a
 * refused touch-down, until the next touch-down or a cancel clears it.
 */
#include "Common/Controls/Scale9RowList.h"

#include <algorithm>
#include <cmath>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9Button.h"
#include "engine/Touch.h"

template <class Row>
bool Scale9RowList<Row>::holds(const Row* row) const {
    // Compares addresses only and does not dereference the row.
    return std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end();
}

template <class Row>
void Scale9RowList<Row>::setBtnPoint(Row* row, const engine::Vec2& point) {
    if (row != nullptr && holds(row)) row->setPosition(point);
}

template <class Row>
Row* Scale9RowList<Row>::GetButtonByID64(int64_t id) const {
    // Searches the content's children, not m_rows, so the cast skips children of other types.
    // m_listContent starts null and must be set first.
    for (engine::Node* child : m_listContent->getChildren()) {
        auto* row = dynamic_cast<Row*>(child);
        if (row != nullptr && row->getID64() == id) return row;
    }
    return nullptr;
}

template <class Row>
const std::vector<engine::Node*>& Scale9RowList<Row>::getAllButtonNode() const {
    return m_listContent->getChildren();
}

template <class Row>
bool Scale9RowList<Row>::CheckItemShow(engine::Node* row) {
    if (row == nullptr) return false;
    const engine::Size2& size = row->getContentSize();
    // Moves the row from content space to list space and treats its position as its centre: a row
    // 40 high centred at y 90 spans 70 to 110.
    const engine::Vec2 at = m_listContent->getPosition() + row->getPosition();
    const engine::Rect2 box(at.x - size.width / 2.f, at.y - size.height / 2.f, size.width, size.height);
    return box.intersectsRect(getMaskRect());
}

template <class Row>
void Scale9RowList<Row>::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_callback.set(target, selector);
}

template <class Row>
void Scale9RowList<Row>::callListCallback(engine::Node* node, void* data) {
    m_callback.call(this, node, data);
}

template <class Row>
bool Scale9RowList<Row>::ccTouchBegan(engine::Touch* touch) {
    const bool accepted = SScrollView::ccTouchBegan(touch);
    m_touchDown = convertTouchToNodeSpace(touch);
    m_blocked = false;
    m_pressedRow = nullptr;
    const std::vector<Row*> rows = m_rows;
    for (Row* row : rows) {
        // A row in m_rows that is not attached to the content cannot be pressed.
        if (row->getParent() != m_listContent) continue;
        if (!row->isTouchEnabled() || !row->isVisible() || !row->isParentVisible()) continue;
        if (!row->touchInFrameRect(touch)) continue;
        if (!accepted) {
            // A row outside the visible window: nothing reacts to this touch.
            m_blocked = true;
            return false;
        }
        const bool claimed = row->ccTouchBegan(touch);
        m_pressedRow = claimed ? row : nullptr;
        return claimed;
    }
    return accepted;
}

template <class Row>
void Scale9RowList<Row>::ccTouchMoved(engine::Touch* touch) {
    // With scrolling disabled the press is not released by movement, however far the finger goes.
    if (!isScrollEnabled() || m_blocked) return;
    if (m_pressedRow != nullptr) {
        const engine::Vec2 p = convertTouchToNodeSpace(touch);
        // Tested per axis: a move of (15, 15) is still a press, one of (21, 0) is not.
        if (std::fabs(p.x - m_touchDown.x) <= kPressSlop && std::fabs(p.y - m_touchDown.y) <= kPressSlop) return;
        Row* row = m_pressedRow;
        // Cleared before the row is called, so code run by buttonUp finds no pressed row.
        m_pressedRow = nullptr;
        row->buttonUp();
    }
    SScrollView::ccTouchMoved(touch);
}

template <class Row>
void Scale9RowList<Row>::ccTouchEnded(engine::Touch* touch) {
    if (m_blocked) return;
    SScrollView::ccTouchEnded(touch);
    if (isDragStarted() || m_pressedRow == nullptr) return;
    m_touchDown = engine::Vec2();
    Row* row = m_pressedRow;
    m_pressedRow = nullptr;
    // The click may remove the row from the list.
    row->retain();
    row->ccTouchEnded(touch);
    row->release();
}

template <class Row>
void Scale9RowList<Row>::ccTouchCancelled(engine::Touch* touch) {
    SScrollView::ccTouchCancelled(touch);
    m_blocked = false;
    if (m_pressedRow == nullptr) return;
    Row* row = m_pressedRow;
    m_pressedRow = nullptr;
    row->buttonUp();
}

// The member bodies live in this source file, so a new row type needs an instantiation here and an
// extern declaration in the header, or it will not link.
template class Scale9RowList<CMScale9Button>;
template class Scale9RowList<SScale9Button>;
