// What the two scroll lists of sprite buttons (SButtonList of SButton rows,
// CMButtonList of CMButton rows) share: a scroll view of width x height whose
// window (0, -height, width, height) is the mask, over a transparent layer
// of that rectangle; a content node (SListContent) holding the rows, each
// anchored at its lower-left corner and retained by the list, and plain
// nodes; look-ups, removal, the list callback, the press slop of a touch and
// the per-frame in-view marks.
//
// In view: a row whose origin lies more than its own size off the screen is
// marked out of view (and not drawn). The marks are set for every row after
// a row was added, removed, moved or resized, and otherwise, each frame, for
// the rows near the screen and the rows marked in view before. Main thread
// only.
#pragma once

#include <vector>

#include "Common/Controls/ListCallback.h"
#include "Common/Controls/SListContent.h"
#include "Common/Controls/SScrollView.h"

namespace engine {
class LayerColor;
}  // namespace engine

template <class Row>
class ButtonRowList : public SScrollView {
public:
    static constexpr int kDefaultMargin = 10;
    static constexpr float kPressSlop = 20.f;

    // --- rows ------------------------------------------------------------------------
    // Only for a row of this list; no layout.
    void setBtnPoint(Row* row, const engine::Vec2& point);
    void addNode(engine::Node* node);
    void removeNode(engine::Node* node, bool cleanup = true);

    // Content children (rows or plain nodes).
    engine::Node* GetButtonByTag(int tag) const;
    engine::Node* GetButtonAtIndex(int index) const;
    const std::vector<engine::Node*>& getAllButtonNode() const;
    const std::vector<Row*>& getButtons() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }

    // Lays the remaining rows out again; false when the row was not in the
    // list, though it still leaves the content node.
    bool removeButton(Row* row, bool cleanup = true);
    // Every content child goes; back to the beginning.
    void removeAllButton(bool cleanup = true);

    // --- layout ----------------------------------------------------------------------
    int getMargin() const { return m_margin; }
    // A non-zero rect replaces the computed content rect.
    void setCustomRect(float x, float y, float width, float height);
    // Every visible row again by the list's rules.
    virtual void UpdateAllButtonShowItemPos() = 0;
    int getLayoutCursor() const { return m_cursor; }
    // The row's rectangle meets the mask window.
    bool CheckItemShow(engine::Node* row);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

    // --- callbacks -------------------------------------------------------------------
    void setCallback(engine::Object* target, engine::CallNDFn selector);

    // --- scroll view -----------------------------------------------------------------
    engine::Rect2 getRect() override;
    void updateShowItem() override;
    void ccTouchMoved(engine::Touch* touch) override;

protected:
    ButtonRowList(int width, int height, const char* className);
    ~ButtonRowList() override;

    bool holds(const Row* row) const;
    // Puts the row in the content node at the list's priority + 1, routed
    // by the list, and retains it.
    void prepareRow(Row* row);
    // Calls the list callback with the list and the target kept alive.
    void callListCallback(engine::Node* node, void* data);
    // The content rect in the content node's space, from the children.
    virtual engine::Rect2 measureRect() const = 0;

    const char* m_className;
    std::vector<Row*> m_rows;  // retained
    ListCallback m_callback;
    engine::LayerColor* m_maskLayer = nullptr;  // a child
    SListContent* m_listContent = nullptr;      // the scroll view's content
    Row* m_pressedRow = nullptr;                // one of the rows
    int m_cursor = 0;
    int m_margin = kDefaultMargin;
    int m_width = 0;
    int m_height = 0;
    engine::Vec2 m_touchDown;
    engine::Rect2 m_customRect;

private:
    void markInView(Row* row, const engine::AffineTransform& toWorld, const engine::Size2& screen);

    std::vector<engine::Node*> m_inView;      // rows marked in view by the last pass
    std::vector<engine::Node*> m_markedRows;  // the rows of the last full pass, sorted
    std::vector<engine::Node*> m_near;
    unsigned m_marksAt = 0;  // the content's change count of the last full pass
    bool m_marked = false;
};

class CMButton;
class SButton;
extern template class ButtonRowList<CMButton>;
extern template class ButtonRowList<SButton>;
