/*
 * Keeps the rows sorted by their low edge along the scroll axis, so that drawing and rect queries
 * look only at those near the wanted range. Moved rows are queued by rowMoved and put in place by
 * rebuildIndex, which has to run before m_index or m_others is read. Children that do not report
 * their moves stay out of the index and are visited on every masked draw. m_changes tells whether
 * a kept rect still holds.
 */
#include "Common/Controls/SListContent.h"

#include <algorithm>
#include <typeinfo>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScrollView.h"

namespace {
// Only these classes and their subclasses are indexed; any other child could move unheard and
// leave stale bounds in the index.
bool reportsChanges(engine::Node* node) {
    return dynamic_cast<SScale9Button*>(node) != nullptr || dynamic_cast<SButton*>(node) != nullptr ||
           dynamic_cast<CMScale9Button*>(node) != nullptr || dynamic_cast<CMButton*>(node) != nullptr;
}

bool drawsBefore(const engine::Node* a, const engine::Node* b) {
    return a->getZOrder() != b->getZOrder() ? a->getZOrder() < b->getZOrder()
                                            : a->getOrderOfArrival() < b->getOrderOfArrival();
}
}  // namespace

SListContent* SListContent::create(SScrollView* owner) {
    SListContent* node = new SListContent(owner);
    node->init();
    node->autorelease();
    return node;
}

// Buttons may sit under any kind of parent, so others are ignored. The exact type match makes the
// static_cast valid, and the null test must come first because typeid of a dereferenced null
// pointer throws.
void SListContent::rowChanged(engine::Node* row) {
    engine::Node* parent = row->getParent();
    if (parent != nullptr && typeid(*parent) == typeid(SListContent))
        static_cast<SListContent*>(parent)->rowMoved(row);
}

bool SListContent::vertical() const {
    return m_owner == nullptr || m_owner->getDirectory() == SScrollView::kVertical;
}

void SListContent::addChild(engine::Node* child, int z, int tag) {
    engine::Node::addChild(child, z, tag);
    changed();
}

void SListContent::removeChild(engine::Node* child, bool cleanup) {
    engine::Node::removeChild(child, cleanup);
    changed();
}

void SListContent::removeAllChildren(bool cleanup) {
    engine::Node::removeAllChildren(cleanup);
    changed();
}

void SListContent::reorderChild(engine::Node* child, int z) {
    engine::Node::reorderChild(child, z);
    changed();
}

void SListContent::rowMoved(engine::Node* row) {
    // Counted even when the index is already dirty, because keptRect compares this number to
    // detect a stale rect.
    ++m_changes;
    if (m_indexDirty) return;
    // Each queued row costs a linear search and a shift of the vector, so beyond this many a full
    // rebuild is used instead.
    if (m_moved.size() >= kMaxMoved) {
        m_indexDirty = true;
        m_moved.clear();
        return;
    }
    if (std::find(m_moved.begin(), m_moved.end(), row) == m_moved.end()) m_moved.push_back(row);
}

// low and high run along the scroll axis, the cross pair along the other. A box with x 0 to 200
// and y -60 to -10 gives low -60, high -10, crossLow 0, crossHigh 200 when alongY is set.
SListContent::Entry SListContent::entryOf(engine::Node* child, bool alongY) {
    const engine::Rect2 box = child->boundingBox();
    if (alongY) return Entry{box.getMinY(), box.getMaxY(), box.getMinX(), box.getMaxX(), child};
    return Entry{box.getMinX(), box.getMaxX(), box.getMinY(), box.getMaxY(), child};
}

void SListContent::rebuildIndex() {
    const bool alongY = vertical();
    if (!m_indexDirty && m_indexVertical == alongY) {
        // A few rows moved: each taken out and put back in its place.
        for (engine::Node* row : m_moved) {
            // Searched by node, since the entry is sorted under the row's old edge, which the row
            // itself no longer knows.
            auto it =
                std::find_if(m_index.begin(), m_index.end(), [row](const Entry& e) { return e.node == row; });
            if (it == m_index.end()) continue;
            m_index.erase(it);
            const Entry e = entryOf(row, alongY);
            // Only grows here, even if the longest row shrank. Too large a value merely makes
            // collect start earlier; too small a one would make it miss rows. A full rebuild
            // measures it afresh.
            m_longest = std::max(m_longest, e.high - e.low);
            m_index.insert(std::upper_bound(m_index.begin(), m_index.end(), e,
                                            [](const Entry& a, const Entry& b) { return a.low < b.low; }),
                           e);
        }
        m_moved.clear();
        return;
    }
    m_indexDirty = false;
    m_moved.clear();
    m_indexVertical = alongY;
    m_index.clear();
    m_others.clear();
    m_longest = 0.f;
    for (engine::Node* child : getChildren()) {
        if (!reportsChanges(child)) {
            m_others.push_back(child);
            continue;
        }
        const Entry e = entryOf(child, alongY);
        m_longest = std::max(m_longest, e.high - e.low);
        m_index.push_back(e);
    }
    std::stable_sort(m_index.begin(), m_index.end(),
                     [](const Entry& a, const Entry& b) { return a.low < b.low; });
}

bool SListContent::holdsOnlyRows() {
    rebuildIndex();
    return m_others.empty();
}

bool SListContent::keptRect(engine::Rect2* rect) {
    // holdsOnlyRows goes last, as it may rebuild the index. One child that does not report its
    // moves is enough to refuse the kept rect, since m_changes would not show that it moved.
    if (!m_rectKept || m_rectChanges != m_changes || !holdsOnlyRows()) return false;
    *rect = m_rect;
    return true;
}

void SListContent::keepRect(const engine::Rect2& rect) {
    m_rect = rect;
    m_rectChanges = m_changes;
    m_rectKept = true;
}

void SListContent::collect(float low, float high, float crossLow, float crossHigh,
                           std::vector<engine::Node*>& out) {
    // No entry is longer than m_longest, so one starting below low - m_longest ends before low.
    // For a range of 100 to 300 and a longest row of 50, the walk starts at the first low edge of
    // 50 or more and stops past 300; a row from 60 to 90 is met but fails the high test.
    auto it = std::lower_bound(m_index.begin(), m_index.end(), low - m_longest,
                               [](const Entry& e, float v) { return e.low < v; });
    for (; it != m_index.end() && it->low <= high; ++it)
        if (it->high >= low && it->crossHigh >= crossLow && it->crossLow <= crossHigh)
            out.push_back(it->node);
}

void SListContent::rowsMeeting(const engine::Rect2& rect, std::vector<engine::Node*>& out) {
    rebuildIndex();
    // Results are appended: what the caller already had in out keeps its place, and only the new
    // tail is sorted, from scroll order into order of arrival.
    const size_t from = out.size();
    if (m_indexVertical)
        collect(rect.getMinY(), rect.getMaxY(), rect.getMinX(), rect.getMaxX(), out);
    else
        collect(rect.getMinX(), rect.getMaxX(), rect.getMinY(), rect.getMaxY(), out);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
              [](const engine::Node* a, const engine::Node* b) {
                  return a->getOrderOfArrival() < b->getOrderOfArrival();
              });
}

void SListContent::visitContents() {
    const engine::AffineTransform& t = nodeToParentTransform();
    // The mask is brought into this node's space by subtracting tx and ty, which is correct only
    // without scale, rotation or skew. Otherwise all children are visited the ordinary way.
    const bool plainMove = t.a == 1.f && t.b == 0.f && t.c == 0.f && t.d == 1.f;
    if (m_owner == nullptr || getParent() != m_owner || !m_owner->isMaskEnabled() || !plainMove ||
        getChildren().empty()) {
        engine::Node::visitContents();
        return;
    }
    rebuildIndex();
    const engine::Rect2& mask = m_owner->getMaskRect();
    // With a mask from x 0 to 300 and the content moved by -200, the range is 200 to 500, widened
    // by kSlack at both ends.
    const float x0 = mask.getMinX() - t.tx - kSlack, x1 = mask.getMaxX() - t.tx + kSlack;
    const float y0 = mask.getMinY() - t.ty - kSlack, y1 = mask.getMaxY() - t.ty + kSlack;
    std::vector<engine::Node*> visiting;
    visiting.swap(m_visiting);  // kept for its room; a nested visit gets its own
    visiting.clear();
    if (m_indexVertical)
        collect(y0, y1, x0, x1, visiting);
    else
        collect(x0, x1, y0, y1, visiting);
    visiting.insert(visiting.end(), m_others.begin(), m_others.end());
    // The index gives scroll order and m_others was tacked on the end, so z order and arrival have
    // to be restored before drawing.
    std::sort(visiting.begin(), visiting.end(), drawsBefore);
    m_lastVisited = visiting.size();
    // A child's visit may remove children: each is held and skipped once gone.
    for (engine::Node* c : visiting) c->retain();
    size_t i = 0;
    // Children with negative z draw beneath this node's own draw(), the rest above it; i carries
    // on from one loop to the next.
    for (; i < visiting.size() && visiting[i]->getZOrder() < 0; ++i)
        if (visiting[i]->getParent() == this) visiting[i]->visit();
    draw();
    for (; i < visiting.size(); ++i)
        if (visiting[i]->getParent() == this) visiting[i]->visit();
    for (engine::Node* c : visiting) c->release();
    // Hands the buffer back for the next visit. Its pointers are no longer retained, which is why
    // it is cleared before being filled again.
    visiting.swap(m_visiting);
}
