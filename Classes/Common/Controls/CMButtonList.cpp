/*
 * Lays buttons out along one axis with a running integer cursor and passes touches on to them.
 * addButton prepares a row, chooses its callback and, unless a point is given, has placeAtBack put
 * it at m_cursor; putting a row first or changing the margin resets the cursor to 0 and places the
 * rows again in m_rows order. For touches the base scroll view goes first, and m_pressedRow
 * remembers the row that claimed the touch until it is released or clicked.
 */
#include "Common/Controls/CMButtonList.h"

#include <algorithm>
#include <cmath>

#include "Common/Controls/CMButton.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace {
int whole(double v) {
    return static_cast<int>(v);
}
float f(int v) {
    return static_cast<float>(v);
}
}  // namespace

CMButtonList* CMButtonList::create(int width, int height) {
    CMButtonList* list = new CMButtonList(width, height);
    list->autorelease();
    return list;
}

CMButtonList::CMButtonList(int width, int height) : ButtonRowList(width, height, "CMButtonList") {}

// ---- rows ------------------------------------------------------------------------------

void CMButtonList::addButton(CMButton* row, bool atBack, engine::Object* target, engine::CallNDFn selector) {
    if (row == nullptr) {
        engine::Log::print("CMButtonList::addButton: pButton==NULL");
        return;
    }
    prepareRow(row);
    // placeAtBack computes the lower-left corner, so another anchor would shift the row.
    row->setAnchorPoint(engine::Vec2(0.f, 0.f));
    if (target != nullptr && selector != nullptr)
        row->setTapFunc(target, selector, nullptr);
    else
        row->setTapFunc(this, ENGINE_CALLND(CMButtonList::buttonTapped), nullptr);
    row->setPushBackFlag(atBack);
    updateShowItemPos(row, atBack, true);
}

void CMButtonList::addButton(CMButton* row, const engine::Vec2& point, bool withCallback) {
    if (row == nullptr) {
        engine::Log::print("CMButtonList::addButton: pButton==NULL");
        return;
    }
    prepareRow(row);
    row->setPosition(point);
    // The cursor does not move for this row, and a later full layout can replace the point with a
    // place in the stack.
    m_rows.push_back(row);
    if (withCallback) row->setTapFunc(this, ENGINE_CALLND(CMButtonList::buttonTapped), nullptr);
}

// ---- layout ----------------------------------------------------------------------------

void CMButtonList::setMargin(unsigned margin) {
    // The cap keeps the value within int; a number from 2^31 up would not survive the cast.
    m_margin = static_cast<int>(std::min(margin, 1u << 30));
    if (!m_rows.empty()) UpdateAllButtonShowItemPos();
}

engine::Vec2 CMButtonList::getButtonWorldPos(int tag) const {
    return getButtonWorldPos(dynamic_cast<CMButton*>(GetButtonByTag(tag)));
}

engine::Vec2 CMButtonList::getButtonWorldPos(CMButton* row) const {
    if (row == nullptr) return engine::Vec2();
    return m_listContent->convertToWorldSpace(row->getPosition());
}

void CMButtonList::UpdateAllButtonPositionY(float dy) {
    for (CMButton* row : m_rows) row->setPositionY(row->getPositionY() + dy);
}

// The cursor marks how far the rows reach so far. Vertically, rows 50 high with margin 10 get y =
// -60, then -120. Horizontally the position is set before the cursor advances: rows 80 wide start
// at x = 0, then 90. In a horizontal list 100 high, a row 40 high gets y = -30 - 40 = -70, which
// leaves 30 above and below it.
void CMButtonList::placeAtBack(CMButton* row) {
    const double w = row->getContentSize().width;
    const double h = row->getContentSize().height;
    if (m_direction == kVertical) {
        m_cursor = whole(m_cursor - h);
        m_cursor -= m_margin;
        row->setPosition(engine::Vec2(0.f, f(m_cursor)));
        return;
    }
    int y = whole(-(m_height - h) / 2);
    y = whole(y - h);
    row->setPosition(engine::Vec2(f(m_cursor), f(y)));
    m_cursor += m_margin;
    m_cursor = whole(m_cursor + w);
}

void CMButtonList::updateShowItemPos(CMButton* row, bool atBack, bool addToList) {
    if (row == nullptr) return;
    if (atBack) {
        placeAtBack(row);
        if (addToList) m_rows.push_back(row);
        return;
    }
    // A row in front pushes the others along, so all are placed afresh from 0. With addToList
    // false this only lays out the rows already there.
    m_cursor = 0;
    if (addToList) m_rows.insert(m_rows.begin(), row);
    for (CMButton* r : m_rows) placeAtBack(r);
}

void CMButtonList::UpdateAllButtonShowItemPos() {
    m_cursor = 0;
    for (CMButton* row : m_rows)
        if (row->isVisible()) placeAtBack(row);
}

// ---- callbacks -------------------------------------------------------------------------

void CMButtonList::buttonTapped(engine::Node* node, void* data) {
    callListCallback(node, data);
}

// ---- scroll view -----------------------------------------------------------------------

engine::Rect2 CMButtonList::measureRect() const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (children.empty()) return engine::Rect2();
    float left = 0.f, bottom = 0.f, right = 0.f;
    bool first = true;
    for (const engine::Node* child : children) {
        const engine::Vec2 anchor = child->getAnchorPointInPoints();
        const float x = child->getPositionX() - anchor.x;
        const float y = child->getPositionY() - anchor.y;
        const engine::Size2& s = child->getContentSize();
        if (first) {
            left = x;
            bottom = y;
            right = x + s.width;
            first = false;
            continue;
        }
        left = std::min(left, x);
        bottom = std::min(bottom, y);
        right = std::max(right, x + s.width);
    }
    // The top edge is fixed at 0, so the height is the depth below it. Children 200 wide at (0,
    // -60) and (0, -120) give the rect (0, -120, 200, 120).
    bottom = std::min(bottom, 0.f);
    return engine::Rect2(left, bottom, right - left, -bottom);
}

bool CMButtonList::ccTouchBegan(engine::Touch* touch) {
    if (!SScrollView::ccTouchBegan(touch)) return false;
    m_touchDown = convertTouchToNodeSpace(touch);
    m_pressedRow = nullptr;
    // A copy, so that a row's touch handler may change m_rows without invalidating the loop.
    const std::vector<CMButton*> rows = m_rows;
    for (CMButton* row : rows) {
        if (row->getParent() != m_listContent || !row->isVisible()) continue;
        if (!row->ccTouchBegan(touch)) continue;
        // Overlapping rows: only the last claimant stays pressed.
        if (m_pressedRow != nullptr) m_pressedRow->buttonUp();
        m_pressedRow = row;
    }
    if (m_pressedRow != nullptr) return true;
    // With no row claiming the touch, it is worth keeping only if it can scroll.
    return isScrollEnabled();
}

void CMButtonList::ccTouchEnded(engine::Touch* touch) {
    SScrollView::ccTouchEnded(touch);
    if (isDragStarted() || m_pressedRow == nullptr) return;
    m_touchDown = engine::Vec2();
    CMButton* row = m_pressedRow;
    // Cleared before the click, so a callback that comes back to the list finds no touched row.
    m_pressedRow = nullptr;
    // The click may remove the row from the list.
    row->retain();
    row->ccTouchEnded(touch);
    row->release();
}

void CMButtonList::ccTouchCancelled(engine::Touch* touch) {
    SScrollView::ccTouchCancelled(touch);
    if (m_pressedRow == nullptr) return;
    CMButton* row = m_pressedRow;
    m_pressedRow = nullptr;
    row->buttonUp();
}
