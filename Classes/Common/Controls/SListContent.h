// The content node of the button lists: a visit draws only the children
// whose box meets the owner's mask window (widened by kSlack on every side),
// found through an index of the children sorted along the owner's scroll
// axis, so the rows outside the window cost nothing to draw or visit.
// Children that are not list buttons (plain nodes) are visited always; all
// are visited in drawing order (z, then arrival). Without the mask, or while
// the node is scaled or rotated, every child is visited as usual.
//
// The index is brought up to date when it is next read: rebuilt after a
// child was added or removed, the few buttons that moved or changed size
// put back in place (the buttons report it through rowChanged; a scale or
// rotation of a row is covered by the slack). Main thread only.
#pragma once

#include <vector>

#include "engine/Node.h"

class SScrollView;

class SListContent : public engine::Node {
public:
    static constexpr float kSlack = 32.f;
    static constexpr size_t kMaxMoved = 8;

    // Autoreleased; the owner is the scroll view it becomes the content of.
    static SListContent* create(SScrollView* owner);

    // Called by a list button after its place, size or anchor changed.
    static void rowChanged(engine::Node* row);

    // Bumped by every add, remove and reported change.
    unsigned getChangeCount() const { return m_changes; }
    // Every child reports its changes (none is a plain node).
    bool holdsOnlyRows();
    // The rows whose box meets the rectangle (content space), in child order.
    void rowsMeeting(const engine::Rect2& rect, std::vector<engine::Node*>& out);
    // The content rect a list computed, while no child changed since it was
    // kept and every child reports its changes.
    bool keptRect(engine::Rect2* rect);
    void keepRect(const engine::Rect2& rect);
    // Children the last culled visit visited.
    size_t getLastVisited() const { return m_lastVisited; }

    void addChild(engine::Node* child, int z, int tag) override;
    using engine::Node::addChild;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    void reorderChild(engine::Node* child, int z) override;

protected:
    void visitContents() override;

private:
    explicit SListContent(SScrollView* owner) : m_owner(owner) {}

    struct Entry {
        float low;  // the box along the axis
        float high;
        float crossLow;  // and across it
        float crossHigh;
        engine::Node* node;
    };

    void changed() {
        ++m_changes;
        m_indexDirty = true;
        m_moved.clear();
    }
    // Up to kMaxMoved moved rows are put back in place; more rebuild it.
    void rowMoved(engine::Node* row);
    static Entry entryOf(engine::Node* child, bool alongY);
    bool vertical() const;
    void rebuildIndex();
    // Appends the indexed rows meeting [low, high] along the axis and
    // [crossLow, crossHigh] across it.
    void collect(float low, float high, float crossLow, float crossHigh, std::vector<engine::Node*>& out);

    SScrollView* m_owner;                 // the parent while the node is its content
    std::vector<Entry> m_index;           // rows sorted by low
    std::vector<engine::Node*> m_others;  // children that report nothing
    std::vector<engine::Node*> m_visiting;
    std::vector<engine::Node*> m_moved;  // rows moved since the index was made
    float m_longest = 0.f;               // the longest row along the axis
    unsigned m_changes = 0;
    engine::Rect2 m_rect;
    unsigned m_rectChanges = 0;
    bool m_rectKept = false;
    bool m_indexDirty = true;
    bool m_indexVertical = true;
    size_t m_lastVisited = 0;
};
