/*
 * Stacks buttons along the scroll axis with one integer cursor, and passes touches to them by
 * hand. Except for rows given their own point, an added row is prepared, gets its callback and is
 * then placed at m_cursor, which must hold the place of the next appended row; a restack therefore
 * zeroes it first. On a touch SScrollView acts first, then the rows are asked, and m_pressedRow
 * carries the one that accepted until the touch ends or is cancelled.
 */
#include "Common/Controls/SButtonList.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Common/Controls/SButton.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace {
// Casting NaN or an out-of-range float to int is undefined in C++, hence the guards. INT_MAX as a
// float rounds up to 2147483648, so the >= test catches every float too large to fit. Values in
// range lose their fraction: -3.7 gives -3.
int toInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

SButtonList* SButtonList::create(int width, int height) {
    SButtonList* list = new SButtonList(width, height);
    list->autorelease();
    return list;
}

SButtonList::SButtonList(int width, int height) : ButtonRowList(width, height, "SButtonList") {}

// ---- rows ------------------------------------------------------------------------------

void SButtonList::addButton(SButton* row, bool pushBack, engine::Object* target, engine::CallNDFn selector) {
    if (row == nullptr) {
        engine::Log::print("SButtonList::addButton() null button");
        return;
    }
    // A row listed twice would take two places in the layout and be offered the same touch twice.
    if (holds(row)) {
        engine::Log::print("SButtonList::addButton() button already in the list");
        return;
    }
    prepareRow(row);
    // appendPlace computes lower-left corners, so the anchor has to be (0, 0) for the row to land
    // where the cursor says.
    row->setAnchorPoint(engine::Vec2(0.f, 0.f));
    if (target != nullptr && selector != nullptr)
        row->setTapFunc(target, selector);
    else
        row->setTapFunc(this, ENGINE_CALLND(SButtonList::buttonTapped));
    // Kept on the row because UpdateAllButtonShowItemPos reads it later to choose between
    // appending and restacking.
    row->setPushBackFlag(pushBack);
    updateShowItemPos(row, pushBack, true);
}

void SButtonList::addButton(SButton* row, const engine::Vec2& point, bool withCallback) {
    if (row == nullptr) {
        engine::Log::print("SButtonList::addButton() null button");
        return;
    }
    if (holds(row)) {
        engine::Log::print("SButtonList::addButton() button already in the list");
        return;
    }
    prepareRow(row);
    row->setPosition(point);
    // The cursor does not advance here, so the next appended row takes no account of this one. A
    // later restack walks all of m_rows and gives this row a place in the stack instead of its
    // point.
    m_rows.push_back(row);
    if (withCallback) row->setTapFunc(this, ENGINE_CALLND(SButtonList::buttonTapped));
}

engine::Vec2 SButtonList::getButtonWorldPos(int tag) const {
    engine::Node* row = GetButtonByTag(tag);
    return row != nullptr ? m_listContent->convertToWorldSpace(row->getPosition()) : engine::Vec2();
}

engine::Vec2 SButtonList::getButtonWorldPos(SButton* row) const {
    // A position is relative to the parent, so converting through m_listContent is right only for
    // its direct children.
    if (row == nullptr || row->getParent() != m_listContent) return engine::Vec2();
    return m_listContent->convertToWorldSpace(row->getPosition());
}

// ---- layout ----------------------------------------------------------------------------

void SButtonList::setMargin(unsigned margin) {
    // The cap of 1048576 keeps the cast to int in range; an argument of -1 arrives as a huge
    // unsigned value and ends up as the cap.
    m_margin = static_cast<int>(std::min(margin, 1u << 20));
    UpdateAllButtonShowItemPos();
}

// Vertical example with margin 10 and rows 50 high: from cursor 0 the first row's bottom goes to
// -60, its top to -10, and the second row's bottom to -120. The cursor moves before placing
// because it gives the bottom edge; in a horizontal list it gives the left edge and moves
// afterwards.
void SButtonList::appendPlace(SButton* row) {
    const int w = toInt(row->getContentSize().width);
    const int h = toInt(row->getContentSize().height);
    if (m_direction == kVertical) {
        m_cursor -= h;
        m_cursor -= m_margin;
        row->setPosition(0.f, static_cast<float>(m_cursor));
        return;
    }
    // Centres the row across the height: with a list 100 high and a row 40 high, y is -30 - 40 =
    // -70, leaving 30 above and below.
    int y = -(m_height - h) / 2;
    y -= h;
    row->setPosition(static_cast<float>(m_cursor), static_cast<float>(y));
    m_cursor += m_margin;
    m_cursor += w;
}

void SButtonList::updateShowItemPos(SButton* row, bool pushBack, bool insert) {
    if (row == nullptr) return;
    if (pushBack) {
        appendPlace(row);
        if (insert) m_rows.push_back(row);
        return;
    }
    // A row put first shifts all the others, so the whole stack is laid out from zero, hidden rows
    // included.
    m_cursor = 0;
    if (insert) m_rows.insert(m_rows.begin(), row);
    for (SButton* each : m_rows) appendPlace(each);
}

void SButtonList::UpdateAllButtonShowItemPos() {
    m_cursor = 0;
    // A row put first restacks every row; once it has, the walk is done
    // (appending the rest again would leave a gap of the whole list).
    for (SButton* row : m_rows) {
        if (row->getParent() != m_listContent || !row->isVisible()) continue;
        if (!row->getPushBackFlag()) {
            updateShowItemPos(row, false, false);
            return;
        }
    }
    for (SButton* row : m_rows) {
        // Hidden rows and rows outside the content node leave no gap, as the cursor does not move
        // for them.
        if (row->getParent() != m_listContent || !row->isVisible()) continue;
        appendPlace(row);
    }
}

void SButtonList::UpdateAllButtonPositionY(int dy) {
    m_cursor = 0;
    for (SButton* row : m_rows) row->setPositionY(row->getPositionY() + static_cast<float>(dy));
}

// ---- callbacks -------------------------------------------------------------------------

void SButtonList::buttonTapped(engine::Node* node, void* data) {
    callListCallback(node, data);
}

// ---- scroll view -----------------------------------------------------------------------

engine::Rect2 SButtonList::measureRect() const {
    // Spans all children, plain nodes too, with its top fixed at y = 0. Two rows of 200 by 50 at y
    // -60 and -120 give (0, -120, 200, 120).
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (children.empty()) return engine::Rect2();
    int left = INT_MAX, bottom = INT_MAX, right = INT_MIN;
    for (engine::Node* child : children) {
        const engine::Vec2 anchor = child->getAnchorPointInPoints();
        const int l = toInt(child->getPositionX() - anchor.x);
        const int b = toInt(child->getPositionY() - anchor.y);
        left = std::min(left, l);
        bottom = std::min(bottom, b);
        right = std::max(right, toInt(static_cast<float>(l) + child->getContentSize().width));
    }
    // Children lying wholly above 0 would otherwise produce a negative height.
    bottom = std::min(bottom, 0);
    // Widened to long long because two clamped ints can lie further apart than an int can hold.
    return engine::Rect2(static_cast<float>(left), static_cast<float>(bottom),
                         static_cast<float>(static_cast<long long>(right) - left),
                         -static_cast<float>(bottom));
}

bool SButtonList::ccTouchBegan(engine::Touch* touch) {
    if (!SScrollView::ccTouchBegan(touch)) return false;
    m_touchDown = convertTouchToNodeSpace(touch);
    m_pressedRow = nullptr;
    // A row's touch-down may run callbacks that change the rows.
    const std::vector<SButton*> rows = m_rows;
    for (SButton* row : rows) {
        if (row->getParent() != m_listContent || !row->isVisible()) continue;
        if (!row->ccTouchBegan(touch)) continue;
        // The row pressed before gives way without a click.
        if (m_pressedRow != nullptr) m_pressedRow->ccTouchCancelled(touch);
        m_pressedRow = row;
        // An exclusive check row does not end the walk: the rows after it must still see the
        // touch, since that is how they learn to uncheck.
        if (!(row->isCheckabled() && row->isExclusiveChecked())) break;
    }
    if (m_pressedRow != nullptr) return true;
    // With no row pressed, the touch is worth claiming only if it can scroll.
    return isScrollEnabled();
}

void SButtonList::ccTouchEnded(engine::Touch* touch) {
    SScrollView::ccTouchEnded(touch);
    if (m_pressedRow == nullptr) return;
    SButton* row = m_pressedRow;
    // Cleared before the row's handler runs, so a callback that asks for the pressed button gets
    // null.
    m_pressedRow = nullptr;
    if (isScrollEnabled() && isDragStarted()) {
        row->ccTouchCancelled(touch);
        return;
    }
    m_touchDown = engine::Vec2();
    // The click may remove the row from the list.
    row->retain();
    row->ccTouchEnded(touch);
    row->release();
}

void SButtonList::ccTouchCancelled(engine::Touch* touch) {
    SScrollView::ccTouchCancelled(touch);
    if (m_pressedRow == nullptr) return;
    SButton* row = m_pressedRow;
    m_pressedRow = nullptr;
    row->ccTouchCancelled(touch);
}
