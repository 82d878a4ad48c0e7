/*
 * Keeps a scrolling list of button rows and decides which of them are marked in view. Rows are
 * taken in by prepareRow() and leave through removeButton() or removeAllButton(), while measuring
 * and laying them out is left to the subclass. updateShowItem() makes a full pass when the content
 * or the set of rows has changed, and otherwise a quick one over nearby rows. Both passes fill
 * m_inView with plain pointers, so code that drops a row must also take it out of there and reset
 * m_marked.
 */
#include "Common/Controls/ButtonRowList.h"

#include <algorithm>
#include <cmath>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/SButton.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

template <class Row>
ButtonRowList<Row>::ButtonRowList(int width, int height, const char* className)
    : SScrollView(width, height), m_className(className), m_width(width), m_height(height) {
    engine::Node::setContentSize(engine::Size2(static_cast<float>(width), static_cast<float>(height)));
    setTouchEnabled(true);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    m_maskLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), w, h);
    m_maskLayer->ignoreAnchorPointForPosition(false);
    m_maskLayer->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // Anchored at its lower-left corner, the layer spans y from -h to 0, the same window as the
    // mask; a height of 300 gives -300 to 0.
    m_maskLayer->setPosition(0.f, -h);
    addChild(m_maskLayer);
    setMask(engine::Rect2(0.f, -h, w, h));
    m_listContent = SListContent::create(this);
    setContent(m_listContent);
    setScrollEnabled(true);
}

template <class Row>
ButtonRowList<Row>::~ButtonRowList() {
    for (Row* row : m_rows) row->release();
}

// ---- rows ------------------------------------------------------------------------------

template <class Row>
bool ButtonRowList<Row>::holds(const Row* row) const {
    return std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end();
}

// Does not add the row to m_rows. The caller must do that exactly once, because the destructor,
// removeButton() and removeAllButton() release only what m_rows holds.
template <class Row>
void ButtonRowList<Row>::prepareRow(Row* row) {
    row->setPriority(getPriority() + 1);
    row->setRegistToTouch(false);
    if (row->getParent() != m_listContent) m_listContent->addChild(row);
    row->retain();
}

template <class Row>
void ButtonRowList<Row>::setBtnPoint(Row* row, const engine::Vec2& point) {
    if (row != nullptr && holds(row)) row->setPosition(point);
}

template <class Row>
void ButtonRowList<Row>::addNode(engine::Node* node) {
    if (node == nullptr) {
        engine::Log::print("%s::addNode() null node", m_className);
        return;
    }
    m_listContent->addChild(node);
}

// Leaves m_rows alone, so a row taken off this way is still retained by the list.
template <class Row>
void ButtonRowList<Row>::removeNode(engine::Node* node, bool cleanup) {
    if (node != nullptr && node->getParent() == m_listContent) m_listContent->removeChild(node, cleanup);
}

template <class Row>
engine::Node* ButtonRowList<Row>::GetButtonByTag(int tag) const {
    return m_listContent->getChildByTag(tag);
}

template <class Row>
engine::Node* ButtonRowList<Row>::GetButtonAtIndex(int index) const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
    return children[static_cast<size_t>(index)];
}

template <class Row>
const std::vector<engine::Node*>& ButtonRowList<Row>::getAllButtonNode() const {
    return m_listContent->getChildren();
}

template <class Row>
bool ButtonRowList<Row>::removeButton(Row* row, bool cleanup) {
    if (row == nullptr) return false;
    auto it = std::find(m_rows.begin(), m_rows.end(), row);
    const bool held = it != m_rows.end();
    if (held) m_rows.erase(it);
    if (m_pressedRow == row) m_pressedRow = nullptr;
    // A held row survives this through the list's own reference, which is given up last.
    if (row->getParent() == m_listContent) m_listContent->removeChild(row, cleanup);
    // Gone from the marks before its last reference may go.
    m_inView.erase(std::remove(m_inView.begin(), m_inView.end(), row), m_inView.end());
    // m_markedRows may still contain the pointer; this forces a full pass, which rebuilds it
    // before it is searched again.
    m_marked = false;
    if (held) row->release();
    UpdateAllButtonShowItemPos();
    return held;
}

template <class Row>
void ButtonRowList<Row>::removeAllButton(bool cleanup) {
    m_listContent->removeAllChildren(cleanup);
    std::vector<Row*> rows;
    // Swapped out first, so m_rows is already empty while the rows are released.
    rows.swap(m_rows);
    m_inView.clear();
    m_marked = false;
    for (Row* row : rows) row->release();
    m_pressedRow = nullptr;
    m_cursor = 0;
    stopAction();
    scrollToBegin(false, true);
}

// ---- layout ----------------------------------------------------------------------------

template <class Row>
void ButtonRowList<Row>::setCustomRect(float x, float y, float width, float height) {
    m_customRect = engine::Rect2(x, y, width, height);
}

// Takes the row's position as its lower-left corner and ignores scale. With the content at (0,
// -300), a 100 x 50 row at (0, 250) gives the rectangle (0, -50, 100, 50), which meets a window
// reaching from y -300 to 0.
template <class Row>
bool ButtonRowList<Row>::CheckItemShow(engine::Node* row) {
    if (row == nullptr) return false;
    const engine::Vec2 at = m_listContent->getPosition() + row->getPosition();
    const engine::Size2& size = row->getContentSize();
    return engine::Rect2(at.x, at.y, size.width, size.height).intersectsRect(getMaskRect());
}

// ---- callbacks -------------------------------------------------------------------------

template <class Row>
void ButtonRowList<Row>::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_callback.set(target, selector);
}

template <class Row>
void ButtonRowList<Row>::callListCallback(engine::Node* node, void* data) {
    m_callback.call(this, node, data);
}

// ---- scroll view -----------------------------------------------------------------------

template <class Row>
engine::Rect2 ButtonRowList<Row>::getRect() {
    // An all-zero custom rect counts as none, so setting one brings the measured rect back.
    if (!(m_customRect == engine::Rect2())) return m_customRect;
    // Read a few times a frame: measured again only after a row changed.
    engine::Rect2 rect;
    if (m_listContent->keptRect(&rect)) return rect;
    rect = measureRect();
    m_listContent->keepRect(rect);
    return rect;
}

// Appends to m_inView without clearing it, which is the caller's part. The limits are inclusive:
// on a screen 480 wide, a row 100 wide is in view with its origin at x from -100 to 480.
template <class Row>
void ButtonRowList<Row>::markInView(Row* row, const engine::AffineTransform& toWorld,
                                    const engine::Size2& screen) {
    const engine::Vec2 at = toWorld.apply(row->getPosition());
    const engine::Size2& size = row->getContentSize();
    const bool inView =
        at.x >= -size.width && at.x <= screen.width && at.y >= -size.height && at.y <= screen.height;
    row->setInView(inView);
    if (inView) m_inView.push_back(row);
}

template <class Row>
void ButtonRowList<Row>::updateShowItem() {
    const engine::Size2 screen = engine::Stage::get().winSize();
    // One transform for every row: they are all children of the content node.
    const engine::AffineTransform toWorld = m_listContent->nodeToWorldTransform();
    if (!m_marked || m_marksAt != m_listContent->getChangeCount() || m_markedRows.size() != m_rows.size() ||
        !m_listContent->holdsOnlyRows()) {
        m_marked = true;
        m_marksAt = m_listContent->getChangeCount();
        // A copy sorted by address for the binary search below; m_rows keeps its own order.
        m_markedRows.assign(m_rows.begin(), m_rows.end());
        std::sort(m_markedRows.begin(), m_markedRows.end());
        m_inView.clear();
        for (Row* row : m_rows)
            if (row->getParent() == m_listContent) markInView(row, toWorld, screen);
        return;
    }
    // Nothing changed but the place of the content: only the rows marked in
    // view and the rows whose origin may have come into view are looked at.
    float rowWidth = 0.f, rowHeight = 0.f;
    for (engine::Node* row : m_inView) {
        rowWidth = std::max(rowWidth, row->getContentSize().width);
        rowHeight = std::max(rowHeight, row->getContentSize().height);
    }
    // The screen is widened on each side by the largest row extent in view, or kSlack if that is
    // greater, then turned into content space. A margin of 200 on a 480 wide screen covers x from
    // -200 to 680.
    const float margin = std::max(std::max(rowWidth, rowHeight), SListContent::kSlack);
    const engine::Rect2 near = m_listContent->worldToNodeTransform().apply(
        engine::Rect2(-margin, -margin, screen.width + 2.f * margin, screen.height + 2.f * margin));
    m_near.clear();
    m_listContent->rowsMeeting(near, m_near);
    // Rows marked last time are added even when no longer near; otherwise a row that has just left
    // would keep its in-view mark.
    for (engine::Node* row : m_inView)
        if (std::find(m_near.begin(), m_near.end(), row) == m_near.end()) m_near.push_back(row);
    m_inView.clear();
    for (engine::Node* node : m_near) {
        // Only the list's rows: a plain button added as a node keeps its mark.
        if (node->getParent() != m_listContent ||
            !std::binary_search(m_markedRows.begin(), m_markedRows.end(), node))
            continue;
        // The cast holds because the search has shown the node to be one of the list's rows.
        markInView(static_cast<Row*>(node), toWorld, screen);
    }
}

template <class Row>
void ButtonRowList<Row>::ccTouchMoved(engine::Touch* touch) {
    if (!isScrollEnabled()) return;
    if (m_pressedRow != nullptr) {
        const engine::Vec2 p = convertTouchToNodeSpace(touch);
        // The slop is tested per axis from the touch-down point: after a press at (100, 100), a
        // move to (120, 85) is swallowed and the press stays, while (121, 100) releases the row
        // and starts scrolling.
        if (std::fabs(p.x - m_touchDown.x) <= kPressSlop && std::fabs(p.y - m_touchDown.y) <= kPressSlop)
            return;
        Row* row = m_pressedRow;
        // Cleared before buttonUp(), so later moves of this touch skip the slop test and go
        // straight to the scroll view.
        m_pressedRow = nullptr;
        row->buttonUp();
    }
    SScrollView::ccTouchMoved(touch);
}

// The member definitions are in this .cpp, so a new row type needs an instantiation here and a
// matching extern declaration in the header.
template class ButtonRowList<CMButton>;
template class ButtonRowList<SButton>;
