/*
 * Keeps a scrolling strip of buttons in two parallel collections: the content node's children,
 * which are measured for the scroll extent, and m_rows, which owns a reference on each row and
 * sets the layout order. Adding a row prepares, parents and retains it; an appended row is then
 * placed from a running cursor, while a front insert, a margin change or a visibility change
 * restarts the cursor and walks m_rows again. A row's index is used to find its neighbour among
 * the content children, so spacing relies on indices and child order agreeing. Removing one row
 * leaves the other positions and the cursor as they were.
 */
#include "Common/Controls/CMScale9ButtonList.h"

#include <algorithm>
#include <cmath>

#include "Common/Controls/CMScale9Button.h"
#include "engine/IntCast.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace {
// Clamping keeps an oversized coordinate inside the int range, and the fraction is cut toward
// zero: 25.5 gives 25 and -25.5 gives -25.
int whole(double v) {
    return engine::clampToInt(v);
}
float f(int v) {
    return static_cast<float>(v);
}
}  // namespace

CMScale9ButtonList* CMScale9ButtonList::create(int width, int height) {
    CMScale9ButtonList* list = new CMScale9ButtonList(width, height);
    list->autorelease();
    return list;
}

CMScale9ButtonList::CMScale9ButtonList(int width, int height)
    : Scale9RowList(width, height), m_width(width), m_height(height) {
    setTouchEnabled(true);
    engine::Node::setContentSize(engine::Size2(f(width), f(height)));
    m_listContent = SListContent::create(this);
    // Rows sit at negative y, so the mask reaches down from 0: a 200 x 300 list is clipped to (0,
    // -300, 200, 300).
    setMask(engine::Rect2(0.f, f(-height), f(width), f(height)));
    setContent(m_listContent);
    setScrollEnabled(true);
}

CMScale9ButtonList::~CMScale9ButtonList() {
    // Gives back the reference that either addButton took on the row.
    for (CMScale9Button* row : m_rows) row->release();
}

// ---- rows ------------------------------------------------------------------------------

void CMScale9ButtonList::prepareRow(CMScale9Button* row) {
    row->setPriority(getPriority() + 1);
    row->setRegistToTouch(false);
    m_listContent->addChild(row);
    // The row is not in m_rows yet, so count() is the number of rows before it. A row about to go
    // to the front gets this value too: the index follows the order of adding to the content node,
    // not the position in m_rows.
    row->setIndex(count());
}

void CMScale9ButtonList::addButton(CMScale9Button* row, bool atBack, engine::Object* target,
                                   engine::CallNDFn selector) {
    if (row == nullptr) {
        engine::Log::print("CMScale9ButtonList::addButton: pButton==NULL");
        return;
    }
    prepareRow(row);
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Both halves of the callback are needed; a target without a selector, or the reverse, falls
    // back to buttonTapped.
    if (target != nullptr && selector != nullptr)
        row->setTapFunc(target, selector, nullptr);
    else
        row->setTapFunc(this, ENGINE_CALLND(CMScale9ButtonList::buttonTapped), nullptr);
    // Must be stored before any full layout, because UpdateAllButtonShowItemPos picks the
    // placement branch of each row from this flag.
    row->setPushBackFlag(atBack);
    row->retain();
    // Appending continues from the cursor left by the last placement, so the earlier rows are not
    // touched; updateShowItemPos also puts the row into m_rows.
    if (atBack) {
        updateShowItemPos(row, true, true);
        return;
    }
    m_cursor = 0;
    m_rows.insert(m_rows.begin(), row);
    UpdateAllButtonShowItemPos();
}

// Leaves the cursor, the first-row state and the push-back flag alone, so a row appended later is
// not spaced after this one. The point lasts only until the next full layout, which places a
// visible row by the cursor. With withCallback false the row keeps whatever tap function it
// already had.
void CMScale9ButtonList::addButton(CMScale9Button* row, const engine::Vec2& point, bool withCallback) {
    if (row == nullptr) {
        engine::Log::print("CMScale9ButtonList::addButton: pButton==NULL");
        return;
    }
    prepareRow(row);
    row->setPosition(point);
    row->retain();
    m_rows.push_back(row);
    if (withCallback) row->setTapFunc(this, ENGINE_CALLND(CMScale9ButtonList::buttonTapped), nullptr);
}

void CMScale9ButtonList::addNode(engine::Node* node) {
    if (node == nullptr) {
        engine::Log::print("CMScale9ButtonList::addNode() null node");
        return;
    }
    m_listContent->addChild(node);
}

engine::Node* CMScale9ButtonList::GetButtonByTag(int tag) const {
    return m_listContent->getChildByTag(tag);
}

engine::Node* CMScale9ButtonList::GetButtonAtIndex(int index) const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
    return children[static_cast<size_t>(index)];
}

bool CMScale9ButtonList::removeButton(CMScale9Button* row, bool cleanup) {
    if (row == nullptr) return false;
    // Membership is decided by m_rows, not by the parent, since the content node may also hold
    // children that were never rows.
    auto it = std::find(m_rows.begin(), m_rows.end(), row);
    if (it == m_rows.end()) {
        if (row->getParent() == m_listContent) m_listContent->removeChild(row, cleanup);
        return false;
    }
    const size_t at = static_cast<size_t>(it - m_rows.begin());
    m_rows.erase(it);
    // Cleared before the release below, so that touch routing cannot reach a row that may be
    // destroyed by it.
    if (m_pressedRow == row) m_pressedRow = nullptr;
    if (row->getParent() == m_listContent) m_listContent->removeChild(row, cleanup);
    // After the erase, position at holds the first follower. With indices 0, 1, 2, 3, removing the
    // row at 1 turns 2 and 3 into 1 and 2.
    for (size_t i = at; i < m_rows.size(); ++i) m_rows[i]->setIndex(m_rows[i]->getIndex() - 1);
    // Comes last because the row pointer is still used above, and this may be the final reference.
    row->release();
    return true;
}

bool CMScale9ButtonList::removeButtonByTag(int tag, bool cleanup) {
    engine::Node* node = GetButtonByTag(tag);
    if (node == nullptr) return false;
    auto* row = dynamic_cast<CMScale9Button*>(node);
    if (row == nullptr) {
        // A plain node leaves the content node but was never a row.
        m_listContent->removeChild(node, cleanup);
        return false;
    }
    return removeButton(row, cleanup);
}

bool CMScale9ButtonList::removeButtonByID64(int64_t id, bool cleanup) {
    CMScale9Button* row = GetButtonByID64(id);
    return row != nullptr && removeButton(row, cleanup);
}

bool CMScale9ButtonList::removeButtonByIndex(int index, bool cleanup) {
    engine::Node* node = GetButtonAtIndex(index);
    if (node == nullptr) return false;
    auto* row = dynamic_cast<CMScale9Button*>(node);
    if (row == nullptr) {
        m_listContent->removeChild(node, cleanup);
        return false;
    }
    return removeButton(row, cleanup);
}

void CMScale9ButtonList::removeAllButton() {
    m_listContent->removeAllChildren(true);
    // Swapping first leaves m_rows empty before any release runs, so code reached from a row's
    // destruction does not find half-released rows in the list.
    std::vector<CMScale9Button*> rows;
    rows.swap(m_rows);
    for (CMScale9Button* row : rows) row->release();
    m_pressedRow = nullptr;
    m_cursor = 0;
    stopAction();
    // Together with the zero cursor this makes the next appended row start at the list's edge
    // again, not after the removed ones.
    m_firstRowPending = true;
    scrollToBegin(false, true);
}

// ---- layout ----------------------------------------------------------------------------

void CMScale9ButtonList::setMargin(unsigned margin) {
    // The cap of 1073741824 keeps the conversion to int from turning a huge unsigned margin
    // negative.
    m_margin = static_cast<int>(std::min(margin, 1u << 30));
    if (!m_rows.empty()) UpdateAllButtonShowItemPos();
}

// A separate switch is needed because 0 is a valid gap. Nothing moves until the next layout, and
// the gap is not consulted while m_ignoreFirstLineMargin is set.
void CMScale9ButtonList::setIndependentFirstLineMargin(int margin) {
    m_independentFirstLineMargin = margin;
    m_independentMarginOn = true;
}

// The index counts content children, plain nodes included. Out of range, the row stands in for its
// own neighbour, which amounts to assuming equal sizes.
engine::Size2 CMScale9ButtonList::neighbourSize(CMScale9Button* row, int index) const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return row->getContentSize();
    return children[static_cast<size_t>(index)]->getContentSize();
}

// Places one row from m_cursor and moves the cursor on, so rows must be passed in layout order. An
// appended row looks for its predecessor at index - 1, a front row at index + 1, because rows put
// first are added to the content node later than the rows they precede.
void CMScale9ButtonList::updateShowItemPos(CMScale9Button* row, bool atBack, bool addToList) {
    if (row == nullptr) return;
    const double w = row->getContentSize().width;
    const double h = row->getContentSize().height;
    const int index = row->getIndex();
    const bool vertical = m_direction == kVertical;
    if (atBack) {
        const engine::Size2 n = index > 0 ? neighbourSize(row, index - 1) : row->getContentSize();
        if (vertical) {
            if (m_firstRowPending) {
                m_firstRowPending = false;
                m_cursor = whole(-h / 2);
                if (!m_ignoreFirstLineMargin) m_cursor -= firstGap();
            } else {
                // The cursor is the previous row's centre, so half of each row and the margin
                // separate the two. Rows 50 high with margin 10 are centred at -35, then -35 - 25
                // - 25 - 10 = -95, which leaves a gap from -60 to -70.
                m_cursor = whole(m_cursor - n.height / 2.0);
                m_cursor = whole(m_cursor - h / 2);
                m_cursor -= m_margin;
            }
            row->setPosition(engine::Vec2(static_cast<float>(w / 2), f(m_cursor)));
        } else {
            if (m_firstRowPending) {
                m_firstRowPending = false;
                m_cursor = whole(w / 2);
                if (!m_ignoreFirstLineMargin) m_cursor += firstGap();
            } else {
                m_cursor = whole(m_cursor + n.width / 2.0);
                m_cursor = whole(m_cursor + w / 2);
                m_cursor += m_margin;
            }
            row->setPosition(engine::Vec2(f(m_cursor), static_cast<float>(-h * 0.5)));
        }
        if (addToList) m_rows.push_back(row);
        return;
    }
    // Rows placed at the back after this one follow it instead of starting over.
    m_firstRowPending = false;
    const engine::Size2 n = index < count() - 1 ? neighbourSize(row, index + 1) : row->getContentSize();
    if (vertical) {
        // For front rows a zero cursor marks the first one. The half height added here cancels one
        // of the two halves subtracted below: with height 50 and gap 10, 25 - 10 - 25 - 25 = -35,
        // the same place an appended first row gets.
        if (m_cursor == 0) {
            m_cursor = whole(h / 2);
            m_cursor -= m_ignoreFirstLineMargin ? kIgnoredMarginPrepend : firstGap();
        } else {
            m_cursor -= m_margin;
        }
        m_cursor = whole(m_cursor - n.height / 2.0);
        m_cursor = whole(m_cursor - h / 2);
        row->setPosition(engine::Vec2(static_cast<float>(w / 2), f(m_cursor)));
    } else {
        if (m_cursor == 0) {
            m_cursor = whole(w / 2);
            if (m_ignoreFirstLineMargin)
                m_cursor -= kIgnoredMarginPrepend;
            else
                m_cursor += firstGap();
        } else {
            m_cursor += m_margin;
        }
        row->setPosition(engine::Vec2(f(m_cursor), static_cast<float>(-h * 0.5)));
        // Unlike the vertical case, the cursor is left at the next centre short of the margin.
        // Rows 100 wide with margin 10: the first sits at 60, the cursor goes to 160, and the next
        // row adds 10 and sits at 170.
        m_cursor = whole(m_cursor + n.width / 2.0);
        m_cursor = whole(m_cursor + w / 2);
    }
    if (addToList) m_rows.insert(m_rows.begin(), row);
}

void CMScale9ButtonList::UpdateAllButtonShowItemPos() {
    // Both resets are needed: appended rows recognise the first row by this flag, front rows by
    // the zero cursor.
    m_firstRowPending = true;
    m_cursor = 0;
    // Iterating over a copy keeps the loop valid should placing a row change m_rows.
    const std::vector<CMScale9Button*> rows = m_rows;
    for (CMScale9Button* row : rows) {
        if (row->getParent() != m_listContent || !row->isVisible()) continue;
        updateShowItemPos(row, row->getPushBackFlag(), false);
    }
}

void CMScale9ButtonList::updateAllButtonPos() {
    m_cursor = 0;
    for (CMScale9Button* row : m_rows) {
        const double w = row->getContentSize().width;
        const double h = row->getContentSize().height;
        if (m_direction == kVertical) {
            // Starts half a row above the edge, so that subtracting a whole height lands on the
            // first centre: for height 50 and margin 10, 25 - 50 - 10 = -35, then -95.
            if (m_cursor == 0) m_cursor = whole(h / 2);
            m_cursor = whole(m_cursor - h);
            m_cursor -= m_margin;
            row->setPosition(engine::Vec2(static_cast<float>(w / 2), f(m_cursor)));
        } else {
            if (m_cursor == 0) m_cursor = whole(w / 2);
            m_cursor += m_margin;
            row->setPosition(engine::Vec2(f(m_cursor), static_cast<float>(-h * 0.5)));
            m_cursor = whole(m_cursor + w);
        }
    }
}

void CMScale9ButtonList::setButtonShown(int tag, bool shown) {
    engine::Node* child = m_listContent->getChildByTag(tag);
    if (child == nullptr) return;
    child->setVisible(shown);
    // A hidden row gives up its space only through this new layout, since rows are stored at fixed
    // positions.
    UpdateAllButtonShowItemPos();
}

void CMScale9ButtonList::adjustButtonPositionToShow(engine::Node* node) {
    stopAction();
    if (node == nullptr || m_direction != kVertical) return;
    const int half = whole(node->getContentSize().height) / 2;
    // Turns the centre into a distance below the top edge, to compare with the scroll offset,
    // whose window runs from offset to offset + m_height.
    const int y = whole(-node->getPositionY());
    const int offset = whole(getRealPoint());
    // The lower edge is past the window. With height 300, offset 0 and a node 50 high centred at
    // 395, 420 > 300, so the offset becomes 395 - 300 + 25 = 120 and the node ends flush with the
    // bottom.
    if (half + y > m_height + offset)
        setRealPoint(f(y - m_height + half), true, true);
    else if (y - half < offset)
        setRealPoint(f(y - half), true, true);
}

// ---- callbacks -------------------------------------------------------------------------

void CMScale9ButtonList::buttonTapped(engine::Node* node, void* data) {
    callListCallback(node, data);
}

// ---- scroll view -----------------------------------------------------------------------

engine::Rect2 CMScale9ButtonList::getRect() {
    // Read a few times a frame: measured again only after a row changed.
    engine::Rect2 rect;
    if (m_listContent->keptRect(&rect)) return rect;
    rect = measureRect();
    m_listContent->keepRect(rect);
    return rect;
}

// Takes every child as centred on its position. Two rows of 200 x 50 at y -35 and -95 give (0,
// -120, 200, 120): the third value is the right edge, and the height runs from the lowest edge up
// to 0, so the gap above the first row counts. No children give an empty rect.
engine::Rect2 CMScale9ButtonList::measureRect() const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (children.empty()) return engine::Rect2();
    const engine::Node* first = children.front();
    const engine::Vec2 anchor = first->getAnchorPointInPoints();
    int left = whole(first->getPositionX());
    int bottom = whole(first->getPositionY());
    int right = whole(first->getPositionX() - anchor.x + first->getContentSize().width);
    for (const engine::Node* child : children) {
        const double x = child->getPositionX();
        const double y = child->getPositionY();
        const double w = child->getContentSize().width;
        const double h = child->getContentSize().height;
        left = std::min(left, whole(x - w * 0.5));
        bottom = std::min(bottom, whole(y - h * 0.5));
        right = std::max(right, whole(x + w * 0.5));
    }
    // Keeps the returned height from going negative when all children lie above the origin.
    bottom = std::min(bottom, 0);
    return engine::Rect2(f(left), f(bottom), f(right), -f(bottom));
}
