/*
 * Stacks buttons inside a scroll view and passes touches on to them. m_rows holds the buttons used
 * for layout and touch, while the children of m_listContent may also include plain nodes from
 * addNode(), which count for the content rect and the index lookup only. m_cursor is the edge
 * where the next appended row goes; a full layout sets it to 0 and replays placeAtBack() row by
 * row. m_touchedRow carries the press from touch-down to touch-up, and the move, end and cancel
 * handlers clear it before they call the row.
 */
#include "Common/CMButtonList.h"

#include <algorithm>
#include <cmath>

#include "Common/CMButton.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace {
// Drops the fraction, so -12.7 becomes -12 and not -13.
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

CMButtonList::CMButtonList(int width, int height)
    : SScrollView(width, height), m_width(width), m_height(height) {
    setTouchEnabled(true);
    // Names the Node version directly, so no override further down the hierarchy runs here.
    engine::Node::setContentSize(engine::Size2(f(width), f(height)));
    m_background = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, f(width), f(height));
    m_background->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_background->setPosition(engine::Vec2(0.f, f(-height)));
    addChild(m_background);
    // Must exist before it is handed to the scroll view: getRect() and the row methods use it
    // without a null check.
    m_listContent = engine::Node::create();
    setMask(engine::Rect2(0.f, f(-height), f(width), f(height)));
    setContent(m_listContent);
    setScrollEnabled(true);
}

CMButtonList::~CMButtonList() {
    // Gives up the list's own references; rows taken out earlier were released at that point.
    for (CMButton* row : m_rows) row->release();
}

// ---- rows ------------------------------------------------------------------------------

void CMButtonList::addButton(CMButton* row, bool atBack, engine::Object* target, engine::CallNDFn selector) {
    if (row == nullptr) {
        engine::Log::print("CMButtonList::addButton: pButton==NULL");
        return;
    }
    row->setPriority(getPriority() + 1);
    row->setRegistToTouch(false);
    m_listContent->addChild(row);
    row->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // Both parts are needed: with only a target or only a selector the row falls back to
    // buttonTapped().
    if (target != nullptr && selector != nullptr)
        row->setTapFunc(target, selector, nullptr);
    else
        row->setTapFunc(this, ENGINE_CALLND(CMButtonList::buttonTapped), nullptr);
    row->setPushBackFlag(atBack);
    // Balanced by the release in removeButton(), removeAllButton() or the destructor.
    row->retain();
    updateShowItemPos(row, atBack, true);
}

void CMButtonList::addButton(CMButton* row, const engine::Vec2& point, bool withCallback) {
    if (row == nullptr) {
        engine::Log::print("CMButtonList::addButton: pButton==NULL");
        return;
    }
    row->setPriority(getPriority() + 1);
    row->setRegistToTouch(false);
    m_listContent->addChild(row);
    row->setPosition(point);
    row->retain();
    // The row joins the list but m_cursor stays put, so later appended rows ignore it. The next
    // full layout moves it from its point into the stack.
    m_rows.push_back(row);
    if (withCallback) row->setTapFunc(this, ENGINE_CALLND(CMButtonList::buttonTapped), nullptr);
}

void CMButtonList::setBtnPoint(CMButton* row, const engine::Vec2& point) {
    if (row != nullptr && std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end()) row->setPosition(point);
}

void CMButtonList::addNode(engine::Node* node) {
    if (node == nullptr) {
        engine::Log::print("CMButtonList::addNode() null node");
        return;
    }
    m_listContent->addChild(node);
}

void CMButtonList::removeNode(engine::Node* node, bool cleanup) {
    if (node != nullptr && node->getParent() == m_listContent) m_listContent->removeChild(node, cleanup);
}

engine::Node* CMButtonList::GetButtonByTag(int tag) const {
    return m_listContent->getChildByTag(tag);
}

engine::Node* CMButtonList::GetButtonAtIndex(int index) const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    // The index follows the content's children, not m_rows: nodes from addNode() count too, and a
    // row put first in the list need not be index 0.
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
    return children[static_cast<size_t>(index)];
}

const std::vector<engine::Node*>& CMButtonList::getAllButtonNode() const {
    return m_listContent->getChildren();
}

bool CMButtonList::removeButton(CMButton* row, bool cleanup) {
    if (row == nullptr) return false;
    auto it = std::find(m_rows.begin(), m_rows.end(), row);
    const bool found = it != m_rows.end();
    if (found) m_rows.erase(it);
    // Forgets a pressed row, so later touch events don't reach a row that has left the list.
    if (m_touchedRow == row) m_touchedRow = nullptr;
    if (row->getParent() == m_listContent) m_listContent->removeChild(row, cleanup);
    // Released after the detach, so the list's reference keeps the row alive during it. A child
    // that was not in m_rows is detached too, but holds no list reference to release.
    if (found) row->release();
    UpdateAllButtonShowItemPos();
    return found;
}

void CMButtonList::removeAllButton(bool cleanup) {
    // Takes out every child of the content, including nodes from addNode().
    m_listContent->removeAllChildren(cleanup);
    std::vector<CMButton*> rows;
    // Empties m_rows before the releases, so code run by a dying row finds no stale entries.
    rows.swap(m_rows);
    for (CMButton* row : rows) row->release();
    m_touchedRow = nullptr;
    m_cursor = 0;
    stopAction();
    scrollToBegin(false, true);
}

// ---- layout ----------------------------------------------------------------------------

void CMButtonList::setMargin(unsigned margin) {
    // Caps the value so it fits an int: -1 passed as unsigned arrives as 4294967295 and is stored
    // as 1073741824.
    m_margin = static_cast<int>(std::min(margin, 1u << 30));
    if (!m_rows.empty()) UpdateAllButtonShowItemPos();
}

void CMButtonList::setCustomRect(float x, float y, float width, float height) {
    m_customRect = engine::Rect2(x, y, width, height);
}

engine::Vec2 CMButtonList::getButtonWorldPos(int tag) const {
    // A plain node with this tag casts to null and gives (0, 0) as well.
    return getButtonWorldPos(dynamic_cast<CMButton*>(GetButtonByTag(tag)));
}

engine::Vec2 CMButtonList::getButtonWorldPos(CMButton* row) const {
    if (row == nullptr) return engine::Vec2();
    return m_listContent->convertToWorldSpace(row->getPosition());
}

void CMButtonList::UpdateAllButtonPositionY(float dy) {
    // m_cursor does not move along, so the next appended row is still placed from the old edge.
    for (CMButton* row : m_rows) row->setPositionY(row->getPositionY() + dy);
}

void CMButtonList::placeAtBack(CMButton* row) {
    const double w = row->getContentSize().width;
    const double h = row->getContentSize().height;
    // Here the margin comes before the row. With margin 10 and two rows 50 high, the cursor goes
    // 0, -60, -120: the first row covers -60 to -10, the second -120 to -70.
    if (m_direction == kVertical) {
        m_cursor = whole(m_cursor - h);
        m_cursor -= m_margin;
        row->setPosition(engine::Vec2(0.f, f(m_cursor)));
        return;
    }
    // Centres the row between -height and 0. A row 40 high in a list 100 high gets y = -30 - 40 =
    // -70 and covers -70 to -30. The margin follows the row here, so the first one starts at x = 0
    // and, if 80 wide, leaves the cursor at 90.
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
    m_cursor = 0;
    if (addToList) m_rows.insert(m_rows.begin(), row);
    // Hidden rows take up space in this pass, unlike in UpdateAllButtonShowItemPos().
    for (CMButton* r : m_rows) placeAtBack(r);
}

void CMButtonList::UpdateAllButtonShowItemPos() {
    m_cursor = 0;
    for (CMButton* row : m_rows)
        if (row->isVisible()) placeAtBack(row);
}

bool CMButtonList::CheckItemShow(engine::Node* row) {
    if (row == nullptr) return false;
    const engine::Size2& size = row->getContentSize();
    // Adding the content's position turns the row's place into list coordinates, those of the
    // mask, so the result changes as the list scrolls.
    const engine::Vec2 at = m_listContent->getPosition() + row->getPosition();
    return engine::Rect2(at.x, at.y, size.width, size.height).intersectsRect(getMaskRect());
}

// ---- callbacks -------------------------------------------------------------------------

void CMButtonList::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_callbackTarget.reset(target);
    m_callbackSelector = selector;
}

void CMButtonList::buttonTapped(engine::Node* node, void* data) {
    engine::Object* target = m_callbackTarget.get();
    if (target == nullptr || m_callbackSelector == nullptr) return;
    // The callback may set another callback or drop the list or the target, so the selector is
    // copied and both objects are retained for the call.
    const engine::CallNDFn selector = m_callbackSelector;
    retain();
    target->retain();
    (target->*selector)(node, data);
    target->release();
    release();
}

// ---- scroll view -----------------------------------------------------------------------

engine::Rect2 CMButtonList::getRect() {
    // Setting an all-zero custom rect therefore brings the computed one back.
    if (!(m_customRect == engine::Rect2())) return m_customRect;
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (children.empty()) return engine::Rect2();
    float left = 0.f, bottom = 0.f, right = 0.f;
    bool first = true;
    for (const engine::Node* child : children) {
        // Subtracting the anchor gives the lower-left corner, whatever anchor a child uses.
        const engine::Vec2 anchor = child->getAnchorPointInPoints();
        const float x = child->getPositionX() - anchor.x;
        const float y = child->getPositionY() - anchor.y;
        const engine::Size2& s = child->getContentSize();
        // The first child seeds the bounds; starting from 0 would stretch the rect to x = 0 even
        // when all children lie to the right of it.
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
    // The top edge is fixed at 0. Rows 200 wide at y = -60 and -120 give (0, -120, 200, 120);
    // content wholly above 0 gets height 0, not a negative one.
    bottom = std::min(bottom, 0.f);
    return engine::Rect2(left, bottom, right - left, -bottom);
}

void CMButtonList::updateShowItem() {
    const engine::Size2 window = engine::Stage::get().winSize();
    for (CMButton* row : m_rows) {
        const engine::Vec2 p = row->convertToWorldSpace(engine::Vec2());
        const engine::Size2& s = row->getContentSize();
        // The lower limits reach one row size past the window: a row 100 wide is still drawn at x
        // = -100, when its right edge touches the window, but not at -101.
        row->setInView(-s.width <= p.x && p.x <= window.width && -s.height <= p.y && p.y <= window.height);
    }
}

bool CMButtonList::ccTouchBegan(engine::Touch* touch) {
    if (!SScrollView::ccTouchBegan(touch)) return false;
    m_touchDown = convertTouchToNodeSpace(touch);
    m_touchedRow = nullptr;
    // Loops over a copy, since a row's touch handler may change m_rows; the parent test below
    // skips rows detached meanwhile.
    const std::vector<CMButton*> rows = m_rows;
    for (CMButton* row : rows) {
        if (row->getParent() != m_listContent || !row->isVisible()) continue;
        if (!row->ccTouchBegan(touch)) continue;
        // Overlapping rows: only the last claimant stays pressed.
        if (m_touchedRow != nullptr) m_touchedRow->buttonUp();
        m_touchedRow = row;
    }
    if (m_touchedRow != nullptr) return true;
    // With no row under the finger, the touch is kept only if it can scroll the list.
    return isScrollEnabled();
}

void CMButtonList::ccTouchMoved(engine::Touch* touch) {
    // With scrolling off a pressed row stays pressed however far the finger moves.
    if (!isScrollEnabled()) return;
    if (m_touchedRow != nullptr) {
        const engine::Vec2 p = convertTouchToNodeSpace(touch);
        // Measured from the touch-down point on each axis: 20 across and 20 up still counts as a
        // press, 21 on either axis starts the scroll.
        if (std::fabs(p.x - m_touchDown.x) <= kPressSlop && std::fabs(p.y - m_touchDown.y) <= kPressSlop) return;
        CMButton* row = m_touchedRow;
        m_touchedRow = nullptr;
        row->buttonUp();
    }
    SScrollView::ccTouchMoved(touch);
}

void CMButtonList::ccTouchEnded(engine::Touch* touch) {
    // The base class goes first, and its drag state is read afterwards to tell a scroll from a
    // tap.
    SScrollView::ccTouchEnded(touch);
    if (isDragStarted() || m_touchedRow == nullptr) return;
    m_touchDown = engine::Vec2();
    CMButton* row = m_touchedRow;
    m_touchedRow = nullptr;
    // The click may remove the row from the list.
    row->retain();
    row->ccTouchEnded(touch);
    row->release();
}

void CMButtonList::ccTouchCancelled(engine::Touch* touch) {
    SScrollView::ccTouchCancelled(touch);
    if (m_touchedRow == nullptr) return;
    CMButton* row = m_touchedRow;
    m_touchedRow = nullptr;
    row->buttonUp();
}
