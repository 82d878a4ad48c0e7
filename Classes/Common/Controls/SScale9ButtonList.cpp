#include "Common/Controls/SScale9ButtonList.h"

#include <algorithm>
#include <cmath>

#include "Common/Controls/SScale9Button.h"
#include "engine/IntCast.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace {
int whole(float v) {
    return engine::clampToInt(v);
}
}  // namespace

SScale9ButtonList* SScale9ButtonList::create(int width, int height) {
    SScale9ButtonList* list = new SScale9ButtonList(width, height);
    list->autorelease();
    return list;
}

SScale9ButtonList::SScale9ButtonList(int width, int height)
    : Scale9RowList(width, height), m_width(width), m_height(height) {
    engine::Node::setContentSize(engine::Size2(static_cast<float>(width), static_cast<float>(height)));
    setTouchEnabled(true);
    m_listContent = SListContent::create(this);
    setMask(engine::Rect2(0.f, -static_cast<float>(height), static_cast<float>(width), static_cast<float>(height)));
    setContent(m_listContent);
    setScrollEnabled(true);
}

SScale9ButtonList::~SScale9ButtonList() {
    for (SScale9Button* row : m_rows) row->release();
}

// ---- rows ------------------------------------------------------------------------------

void SScale9ButtonList::addButton(SScale9Button* row, bool pushBack, engine::Object* target,
                                  engine::CallNDFn selector, int index) {
    if (row == nullptr) {
        engine::Log::print("SScale9ButtonList::addButton: pButton==NULL");
        return;
    }
    row->setPriority(getPriority() + 1);
    row->setRegistToTouch(false);
    m_listContent->addChild(row);
    row->setIndex(index >= 0 ? index : count());
    row->setAnchorPoint(engine::Vec2(0.f, 0.f));
    row->ignoreAnchorPointForPosition(false);
    if (target != nullptr && selector != nullptr)
        row->setTapFunc(target, selector);
    else
        row->setTapFunc(this, ENGINE_CALLND(SScale9ButtonList::buttonTapped));
    row->setPushBackFlag(pushBack);
    row->retain();
    if (pushBack) {
        updateShowItemPos(row, true, true);
        return;
    }
    m_cursor = 0;
    m_rows.insert(m_rows.begin(), row);
    UpdateAllButtonShowItemPos();
}

void SScale9ButtonList::addButton(SScale9Button* row, const engine::Vec2& point, bool withCallback) {
    if (row == nullptr) {
        engine::Log::print("SScale9ButtonList::addButton: pButton==NULL");
        return;
    }
    row->setPriority(getPriority() + 1);
    row->setRegistToTouch(false);
    m_listContent->addChild(row);
    row->setIndex(count());
    row->setPosition(point);
    row->retain();
    m_rows.push_back(row);
    if (withCallback) row->setTapFunc(this, ENGINE_CALLND(SScale9ButtonList::buttonTapped));
}

void SScale9ButtonList::addNode(engine::Node* node) {
    if (node == nullptr) {
        engine::Log::print("SScale9ButtonList::addNode() null node");
        return;
    }
    m_listContent->addChild(node);
}

SScale9Button* SScale9ButtonList::GetButtonByTag(int tag) const {
    for (engine::Node* child : m_listContent->getChildren()) {
        if (child->getTag() != tag) continue;
        if (auto* row = dynamic_cast<SScale9Button*>(child)) return row;
    }
    return nullptr;
}

SScale9Button* SScale9ButtonList::GetButtonAtIndex(int index) const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
    return dynamic_cast<SScale9Button*>(children[static_cast<size_t>(index)]);
}

bool SScale9ButtonList::removeButton(SScale9Button* row, bool cleanup) {
    if (row == nullptr) return false;
    auto it = std::find(m_rows.begin(), m_rows.end(), row);
    if (it == m_rows.end()) {
        m_listContent->removeChild(row, cleanup);
        return false;
    }
    const size_t at = static_cast<size_t>(it - m_rows.begin());
    m_rows.erase(it);
    if (m_pressedRow == row) m_pressedRow = nullptr;
    m_listContent->removeChild(row, cleanup);
    for (size_t i = at; i < m_rows.size(); ++i) m_rows[i]->setIndex(m_rows[i]->getIndex() - 1);
    row->release();
    return true;
}

void SScale9ButtonList::removeButtonByTag(int tag, bool cleanup) {
    if (SScale9Button* row = GetButtonByTag(tag)) removeButton(row, cleanup);
}

void SScale9ButtonList::removeButtonByID64(int64_t id, bool cleanup) {
    if (SScale9Button* row = GetButtonByID64(id)) removeButton(row, cleanup);
}

void SScale9ButtonList::removeButtonByIndex(int index, bool cleanup) {
    if (SScale9Button* row = GetButtonAtIndex(index)) removeButton(row, cleanup);
}

void SScale9ButtonList::removeAllButton() {
    m_listContent->removeAllChildren(true);
    std::vector<SScale9Button*> rows;
    rows.swap(m_rows);
    for (SScale9Button* row : rows) row->release();
    m_pressedRow = nullptr;
    m_cursor = 0;
    stopAction();
    m_firstItem = true;
    scrollToBegin(false, true);
}

// ---- layout ----------------------------------------------------------------------------

void SScale9ButtonList::setMargin(unsigned margin) {
    m_margin = static_cast<int>(std::min(margin, 1u << 30));
    for (SScale9Button* row : m_rows) {
        const engine::Size2& size = row->getContentSize();
        if (m_direction == kVertical)
            row->setPosition(engine::Vec2(0.f, static_cast<float>(-whole(size.height) - m_margin)));
        else
            row->setPosition(engine::Vec2(static_cast<float>(-whole(size.width) - m_margin), 0.f));
    }
}

void SScale9ButtonList::setIndependentFirstLineMargin(int margin) {
    m_independentFirstLineMargin = margin;
    m_independentMarginSet = true;
}

int SScale9ButtonList::getIndependentFirstLineMargin() const {
    return m_ignoreFirstLineMargin ? 0 : m_independentFirstLineMargin;
}

engine::Size2 SScale9ButtonList::neighbourSize(SScale9Button* row, int index) const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return row->getContentSize();
    const auto* neighbour = dynamic_cast<const SScale9Button*>(children[static_cast<size_t>(index)]);
    return neighbour != nullptr ? neighbour->getContentSize() : row->getContentSize();
}

void SScale9ButtonList::updateShowItemPos(SScale9Button* row, bool pushBack, bool insert) {
    if (row == nullptr) return;
    const int w = whole(row->getContentSize().width);
    const int h = whole(row->getContentSize().height);
    const int index = row->getIndex();
    const bool vertical = m_direction == kVertical;
    if (pushBack) {
        const engine::Size2 n = index > 0 ? neighbourSize(row, index - 1) : row->getContentSize();
        const int nw = whole(n.width);
        const int nh = whole(n.height);
        if (vertical) {
            if (m_firstItem) {
                m_firstItem = false;
                m_cursor = -(h / 2);
                if (!m_ignoreFirstLineMargin) m_cursor -= firstLineGap();
            } else {
                m_cursor -= nh / 2;
                m_cursor -= h / 2;
                m_cursor -= m_margin;
            }
            row->setPosition(engine::Vec2(static_cast<float>(w / 2), static_cast<float>(m_cursor)));
        } else {
            if (m_firstItem) {
                m_firstItem = false;
                m_cursor = w / 2;
                if (!m_ignoreFirstLineMargin) m_cursor += firstLineGap();
            } else {
                m_cursor += nw / 2;
                m_cursor += w / 2;
                m_cursor += m_margin;
            }
            row->setPosition(engine::Vec2(static_cast<float>(m_cursor), static_cast<float>(-(h / 2))));
        }
        if (insert) m_rows.push_back(row);
        return;
    }
    // Rows appended after this one follow it instead of starting over.
    m_firstItem = false;
    const engine::Size2 n = index < count() - 1 ? neighbourSize(row, index + 1) : row->getContentSize();
    const int nw = whole(n.width);
    const int nh = whole(n.height);
    if (vertical) {
        if (m_cursor == 0) {
            m_cursor = h / 2;
            m_cursor -= m_ignoreFirstLineMargin ? kIgnoredMarginPrepend : firstLineGap();
        } else {
            m_cursor -= m_margin;
        }
        m_cursor -= nh / 2;
        m_cursor -= h / 2;
        row->setPosition(engine::Vec2(static_cast<float>(w / 2), static_cast<float>(m_cursor)));
    } else {
        if (m_cursor == 0) {
            m_cursor = w / 2;
            if (m_ignoreFirstLineMargin)
                m_cursor -= kIgnoredMarginPrepend;
            else
                m_cursor += firstLineGap();
        } else {
            m_cursor += m_margin;
        }
        row->setPosition(engine::Vec2(static_cast<float>(m_cursor), static_cast<float>(-(h / 2))));
        m_cursor += nw / 2;
        m_cursor += w / 2;
    }
    if (insert) m_rows.insert(m_rows.begin(), row);
}

void SScale9ButtonList::UpdateAllButtonShowItemPos() {
    m_firstItem = true;
    m_cursor = 0;
    const std::vector<SScale9Button*> rows = m_rows;
    for (SScale9Button* row : rows) {
        if (row->getParent() != m_listContent || !row->isVisible()) continue;
        updateShowItemPos(row, row->getPushBackFlag(), false);
    }
}

void SScale9ButtonList::updateAllButtonPos() {
    m_cursor = 0;
    for (SScale9Button* row : m_rows) {
        const int w = whole(row->getContentSize().width);
        const int h = whole(row->getContentSize().height);
        if (m_direction == kVertical) {
            if (m_cursor == 0) m_cursor = h / 2;
            m_cursor = m_cursor - h - m_margin;
            row->setPosition(engine::Vec2(static_cast<float>(w / 2), static_cast<float>(m_cursor)));
        } else {
            if (m_cursor == 0) m_cursor = w / 2;
            m_cursor += m_margin;
            row->setPosition(engine::Vec2(static_cast<float>(m_cursor), static_cast<float>(-(h / 2))));
            m_cursor += w;
        }
    }
}

void SScale9ButtonList::setButtonShown(int tag, bool shown) {
    engine::Node* child = m_listContent->getChildByTag(tag);
    if (child == nullptr) return;
    child->setVisible(shown);
    UpdateAllButtonShowItemPos();
}

void SScale9ButtonList::adjustButtonPositionToShow(engine::Node* node) {
    if (node == nullptr || m_direction != kVertical) return;
    stopAction();
    const int d = whole(-node->getPositionY());
    const int half = whole(node->getContentSize().height) / 2;
    const int view = m_height;
    const int offset = whole(getRealPoint());
    if (view + offset < half + d)
        setRealPoint(static_cast<float>(d - view + half), true, true);
    else if (d - half < offset)
        setRealPoint(static_cast<float>(d - half), true, true);
}

// ---- callbacks -------------------------------------------------------------------------

void SScale9ButtonList::buttonTapped(engine::Node* node, void* data) {
    callListCallback(node, data);
}

// ---- scroll view -----------------------------------------------------------------------

engine::Rect2 SScale9ButtonList::getRect() {
    // Read a few times a frame: measured again only after a row changed.
    engine::Rect2 rect;
    if (m_listContent->keptRect(&rect)) return rect;
    rect = measureRect();
    m_listContent->keepRect(rect);
    return rect;
}

engine::Rect2 SScale9ButtonList::measureRect() const {
    const std::vector<engine::Node*>& children = m_listContent->getChildren();
    if (children.empty()) return engine::Rect2();
    const engine::Node* first = children.front();
    const engine::Vec2 anchor = first->getAnchorPointInPoints();
    int minX = whole(first->getPositionX());
    int minY = whole(first->getPositionY());
    int maxX = whole(first->getPositionX() - anchor.x + first->getContentSize().width);
    for (const engine::Node* child : children) {
        const engine::Vec2& p = child->getPosition();
        const engine::Size2& s = child->getContentSize();
        minX = std::min(minX, whole(p.x - s.width / 2.f));
        minY = std::min(minY, whole(p.y - s.height / 2.f));
        maxX = std::max(maxX, whole(p.x + s.width / 2.f));
    }
    if (minY > 0) minY = 0;
    return engine::Rect2(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX),
                         -static_cast<float>(minY));
}
