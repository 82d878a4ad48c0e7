/*
 * A scrolling list of buttons that hang down from y = 0 inside a mask reaching from -height to 0.
 * Rows are children of m_listContent and also stand in m_rows, which holds its own reference and
 * gives their order; m_cursor is where the next one is placed. The list takes the touch itself and
 * passes it to a row, until movement turns the press into a scroll. Taps without a handler of
 * their own go through buttonTapped to the list callback.
 */
#include "Common/SButtonList.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Common/SButton.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace {
// Converting a float outside the int range is undefined, hence the clamps. INT_MAX as a float
// rounds up to 2147483648, so equality must be caught as well.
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

SButtonList::SButtonList(int width, int height) : SScrollView(width, height), m_width(width), m_height(height) {
    // The qualified call goes straight to the Node version, past any override.
    engine::Node::setContentSize(engine::Size2(static_cast<float>(width), static_cast<float>(height)));
    setTouchEnabled(true);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    m_maskLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), w, h);
    m_maskLayer->ignoreAnchorPointForPosition(false);
    m_maskLayer->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // Placed one height down, so that the mask covers y from -h to 0, the strip the rows are
    // stacked into.
    m_maskLayer->setPosition(0.f, -h);
    addChild(m_maskLayer);
    setMask(engine::Rect2(0.f, -h, w, h));
    m_listContent = engine::Node::create();
    setContent(m_listContent);
    setScrollEnabled(true);
}

SButtonList::~SButtonList() {
    // Balances the retain in prepareRow for the rows still held.
    for (SButton* row : m_rows) row->release();
}

// ---- rows ------------------------------------------------------------------------------

bool SButtonList::holds(const SButton* row) const {
    return std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end();
}

void SButtonList::prepareRow(SButton* row) {
    // Rows do not register for touches; ccTouchBegan and its companions hand them on. A row that
    // also registered could get the same touch twice.
    row->setPriority(getPriority() + 1);
    row->setRegistToTouch(false);
    if (row->getParent() != m_listContent) m_listContent->addChild(row);
    // This reference belongs to the entry in m_rows, so a caller has to put the row there.
    // removeButton, removeAllButton or the destructor gives it back.
    row->retain();
}

void SButtonList::addButton(SButton* row, bool pushBack, engine::Object* target, engine::CallNDFn selector) {
    if (row == nullptr) {
        engine::Log::print("SButtonList::addButton() null button");
        return;
    }
    if (holds(row)) {
        engine::Log::print("SButtonList::addButton() button already in the list");
        return;
    }
    prepareRow(row);
    // Stacking treats a position as the row's lower left corner, which needs a zero anchor.
    row->setAnchorPoint(engine::Vec2(0.f, 0.f));
    if (target != nullptr && selector != nullptr)
        row->setTapFunc(target, selector);
    else
        row->setTapFunc(this, ENGINE_CALLND(SButtonList::buttonTapped));
    // Remembered for later restacks: UpdateAllButtonShowItemPos looks at it to choose how to lay
    // the rows out.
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
    // Placed by hand, without moving m_cursor. A later restack, such as the one in removeButton,
    // can move the row into the stack.
    row->setPosition(point);
    m_rows.push_back(row);
    if (withCallback) row->setTapFunc(this, ENGINE_CALLND(SButtonList::buttonTapped));
}

void SButtonList::setBtnPoint(SButton* row, const engine::Vec2& point) {
    if (row != nullptr && holds(row)) row->setPosition(point);
}

// The node scrolls with the rows and counts in getRect, but is not in m_rows: it gets no place in
// the stack and no touches from the list.
void SButtonList::addNode(engine::Node* node) {
    if (node == nullptr) {
        engine::Log::print("SButtonList::addNode() null node");
        return;
    }
    m_listContent->addChild(node);
}

void SButtonList::removeNode(engine::Node* node, bool cleanup) {
    if (node == nullptr || node->getParent() != m_listContent) return;
    m_listContent->removeChild(node, cleanup);
}

engine::Node* SButtonList::GetButtonByTag(int tag) const {
    return m_listContent->getChildByTag(tag);
}

engine::Node* SButtonList::GetButtonAtIndex(int index) const {
    // Counts all children of the content, nodes from addNode included, so an index here need not
    // match the order in m_rows.
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
    return children[static_cast<size_t>(index)];
}

const std::vector<engine::Node*>& SButtonList::getAllButtonNode() const {
    return m_listContent->getChildren();
}

engine::Vec2 SButtonList::getButtonWorldPos(int tag) const {
    engine::Node* row = GetButtonByTag(tag);
    return row != nullptr ? m_listContent->convertToWorldSpace(row->getPosition()) : engine::Vec2();
}

engine::Vec2 SButtonList::getButtonWorldPos(SButton* row) const {
    if (row == nullptr || row->getParent() != m_listContent) return engine::Vec2();
    return m_listContent->convertToWorldSpace(row->getPosition());
}

bool SButtonList::removeButton(SButton* row, bool cleanup) {
    if (row == nullptr) return false;
    auto it = std::find(m_rows.begin(), m_rows.end(), row);
    const bool held = it != m_rows.end();
    if (held) m_rows.erase(it);
    // Cleared before the row can die, so that the next move or end of the touch does not reach a
    // deleted row.
    if (m_pressedRow == row) m_pressedRow = nullptr;
    if (row->getParent() == m_listContent) m_listContent->removeChild(row, cleanup);
    // Last use of the row: the list's reference keeps it alive through removeChild, and it may be
    // gone after this.
    if (held) row->release();
    UpdateAllButtonShowItemPos();
    return held;
}

void SButtonList::removeAllButton(bool cleanup) {
    // Also takes out the nodes that came through addNode.
    m_listContent->removeAllChildren(cleanup);
    std::vector<SButton*> rows;
    // Emptied before the releases, so that code run by a dying row already finds an empty list.
    rows.swap(m_rows);
    for (SButton* row : rows) row->release();
    m_pressedRow = nullptr;
    m_cursor = 0;
    stopAction();
    scrollToBegin(false, true);
}

// ---- layout ----------------------------------------------------------------------------

void SButtonList::setMargin(unsigned margin) {
    // The cap of 1048576 keeps the conversion to int from turning negative.
    m_margin = static_cast<int>(std::min(margin, 1u << 20));
    UpdateAllButtonShowItemPos();
}

void SButtonList::setCustomRect(float x, float y, float width, float height) {
    m_customRect = engine::Rect2(x, y, width, height);
}

void SButtonList::appendPlace(SButton* row) {
    const int w = toInt(row->getContentSize().width);
    const int h = toInt(row->getContentSize().height);
    // Vertical rows go downwards with the margin above each. With margin 5 and height 40, the
    // first row lies at -45 and the second at -90, which leaves 5 between them.
    if (m_direction == kVertical) {
        m_cursor -= h;
        m_cursor -= m_margin;
        row->setPosition(0.f, static_cast<float>(m_cursor));
        return;
    }
    // Horizontal rows are centred in the strip: height 100 and a row of 40 give -30 - 40 = -70, so
    // the row spans -70 to -30.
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
    // A row put first shifts all others, so the whole stack is laid out again from 0.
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
    // Reached when each visible row was pushed back. Hidden rows are passed over and leave no gap.
    for (SButton* row : m_rows) {
        if (row->getParent() != m_listContent || !row->isVisible()) continue;
        appendPlace(row);
    }
}

void SButtonList::UpdateAllButtonPositionY(int dy) {
    m_cursor = 0;
    for (SButton* row : m_rows) row->setPositionY(row->getPositionY() + static_cast<float>(dy));
}

bool SButtonList::CheckItemShow(engine::Node* row) {
    if (row == nullptr) return false;
    // Adding the content's position takes the row into the coordinates of the mask. A row that
    // only partly overlaps the mask counts as shown.
    const engine::Vec2 at = m_listContent->getPosition() + row->getPosition();
    const engine::Size2& size = row->getContentSize();
    return engine::Rect2(at.x, at.y, size.width, size.height).intersectsRect(getMaskRect());
}

// ---- callbacks -------------------------------------------------------------------------

void SButtonList::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_callbackTarget.reset(target);
    m_callbackSelector = selector;
}

void SButtonList::callListCallback(engine::Node* node, void* data) {
    engine::Object* target = m_callbackTarget.get();
    if (target == nullptr || m_callbackSelector == nullptr) return;
    // Copied, and both objects retained, because the callback may set another callback or drop the
    // list or the target while it runs.
    const engine::CallNDFn selector = m_callbackSelector;
    retain();
    target->retain();
    (target->*selector)(node, data);
    target->release();
    release();
}

void SButtonList::buttonTapped(engine::Node* node, void* data) {
    callListCallback(node, data);
}

// ---- scroll view -----------------------------------------------------------------------

engine::Rect2 SButtonList::getRect() {
    // An all-zero custom rectangle means that none was set, and the extent is then taken from the
    // children.
    if (!(m_customRect == engine::Rect2())) return m_customRect;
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
    // The top is fixed at 0 and only the part below counts. Rows 200 wide at x = 0, the lowest at
    // -90, give the rectangle 0, -90, 200, 90.
    bottom = std::min(bottom, 0);
    // Subtracted as long long, since two clamped ints can differ by more than an int holds.
    return engine::Rect2(static_cast<float>(left), static_cast<float>(bottom),
                         static_cast<float>(static_cast<long long>(right) - left), -static_cast<float>(bottom));
}

void SButtonList::updateShowItem() {
    const engine::Size2 screen = engine::Stage::get().winSize();
    // One transform for every row: they are all children of the content node.
    const engine::AffineTransform toWorld = m_listContent->nodeToWorldTransform();
    for (SButton* row : m_rows) {
        if (row->getParent() != m_listContent) continue;
        const engine::Vec2 at = toWorld.apply(row->getPosition());
        const engine::Size2& size = row->getContentSize();
        // Tests the row's origin against the window widened by one row size: a row 200 wide is
        // still in view at x = -200 and no longer at -201.
        row->setInView(at.x >= -size.width && at.x <= screen.width && at.y >= -size.height &&
                       at.y <= screen.height);
    }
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
        // A row that is checkable and exclusively checked does not end the search: a later row
        // that accepts the touch takes over the press, and if none does, this one keeps it.
        if (!(row->isCheckabled() && row->isExclusiveChecked())) break;
    }
    if (m_pressedRow != nullptr) return true;
    // With no row hit, the touch is claimed only if it can scroll the list.
    return isScrollEnabled();
}

void SButtonList::ccTouchMoved(engine::Touch* touch) {
    if (!isScrollEnabled()) return;
    if (m_pressedRow != nullptr) {
        const engine::Vec2 p = convertTouchToNodeSpace(touch);
        // Small movements still count as a press. Past kPressSlop on either axis the row is let
        // go, and from then on this touch only scrolls.
        if (std::fabs(p.x - m_touchDown.x) <= kPressSlop && std::fabs(p.y - m_touchDown.y) <= kPressSlop) return;
        SButton* row = m_pressedRow;
        // Cleared before the call, so that code run by the row finds no press pending. The end and
        // cancel handlers do the same.
        m_pressedRow = nullptr;
        row->buttonUp();
    }
    SScrollView::ccTouchMoved(touch);
}

void SButtonList::ccTouchEnded(engine::Touch* touch) {
    SScrollView::ccTouchEnded(touch);
    if (m_pressedRow == nullptr) return;
    SButton* row = m_pressedRow;
    m_pressedRow = nullptr;
    // A touch that has become a drag ends as a cancel for the row, so scrolling does not also tap
    // it.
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
