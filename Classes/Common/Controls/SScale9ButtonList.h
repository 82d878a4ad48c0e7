// A scroll view whose content node holds scale-9 buttons as rows, stacked
// along the scroll axis (margin 10) and clipped to the list's rectangle
// (0, -height, width, height). Rows are placed by their centres: a vertical
// list hangs them below its top edge at x = width / 2 of each row, a
// horizontal one lines them up to the right at y = -height / 2. Layout
// arithmetic is integer, every half and sum truncated toward zero.
//
// Rows do not register with the touch dispatcher: the list routes touches to
// them. A touch-down on a row inside the visible window presses it; a move of
// more than 20 points from the touch-down point releases it without a click
// and scrolls; a touch-up without a drag releases and clicks it. A touch-down
// on a row outside the window is refused and the touch is blocked. A
// cancelled touch releases the pressed row without a click. Rows added
// without their own callback report to buttonTapped, which calls the list
// callback with (row, data).
//
// Plain nodes (addNode) scroll with the rows and count in the content rect
// and in the child index space, but take no part in layout or routing.
// The list holds a reference on each of its rows. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Controls/Scale9RowList.h"

class SScale9Button;

class SScale9ButtonList : public Scale9RowList<SScale9Button> {
public:
    static constexpr int kDefaultMargin = 10;
    static constexpr int kIgnoredMarginPrepend = 2;

    // Autoreleased.
    static SScale9ButtonList* create(int width, int height);
    SScale9ButtonList(int width, int height);
    ~SScale9ButtonList() override;

    // --- rows ------------------------------------------------------------------------
    // Auto layout: appended (pushBack) or put first with a relayout. Index -1
    // means count(). Without target and selector the row reports to
    // buttonTapped.
    virtual void addButton(SScale9Button* row, bool pushBack = true, engine::Object* target = nullptr,
                           engine::CallNDFn selector = nullptr, int index = -1);
    // At the point, without layout.
    virtual void addButton(SScale9Button* row, const engine::Vec2& point, bool withCallback);
    void addNode(engine::Node* node);

    // Content children that are rows (plain nodes are skipped).
    SScale9Button* GetButtonByTag(int tag) const;
    // The i-th content child when it is a row.
    SScale9Button* GetButtonAtIndex(int index) const;
    const std::vector<SScale9Button*>& getButtons() const { return m_rows; }
    // Rows in the list.
    int count() const { return static_cast<int>(m_rows.size()); }

    // Lowers the index of every later row; false (nothing renumbered) when the
    // row is not in the list, though it still leaves the content node.
    virtual bool removeButton(SScale9Button* row, bool cleanup = true);
    virtual void removeButtonByTag(int tag, bool cleanup = true);
    virtual void removeButtonByID64(int64_t id, bool cleanup = true);
    virtual void removeButtonByIndex(int index, bool cleanup = true);
    void removeAllButton();

    // --- layout ----------------------------------------------------------------------
    // Parks every row off the list; relay out afterwards.
    void setMargin(unsigned margin);
    int getMargin() const { return m_margin; }
    void setIgnoreFirstLineMargin(bool ignore) { m_ignoreFirstLineMargin = ignore; }
    bool isIgnoreFirstLineMargin() const { return m_ignoreFirstLineMargin; }
    void setIndependentFirstLineMargin(int margin);
    // 0 while the first line margin is ignored.
    int getIndependentFirstLineMargin() const;
    void setFirstItem(bool first) { m_firstItem = first; }
    bool isFirstItem() const { return m_firstItem; }
    void setLastItemY(int cursor) { m_cursor = cursor; }
    int getLastItemY() const { return m_cursor; }
    // Every visible row again by its own push-back flag; hidden rows take no space.
    void UpdateAllButtonShowItemPos();
    void updateShowItemPos(SScale9Button* row, bool pushBack, bool insert);
    // Every row, visible or not, one after another without first-line rules.
    void updateAllButtonPos();
    void setButtonShown(int tag, bool shown);

    // Scrolls a vertical list the least that shows the node whole.
    void adjustButtonPositionToShow(engine::Node* node);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    SScale9Button* getPressedButton() const { return m_pressedRow; }
    bool isTouchBlocked() const { return m_blocked; }

    // --- callbacks -------------------------------------------------------------------
    virtual void buttonTapped(engine::Node* node, void* data);

    // --- scroll view -----------------------------------------------------------------
    engine::Rect2 getRect() override;

protected:
    engine::Rect2 measureRect() const;
    // The size of the content child at index when it is a row, else the
    // row's own.
    engine::Size2 neighbourSize(SScale9Button* row, int index) const;
    int firstLineGap() const { return m_independentMarginSet ? m_independentFirstLineMargin : m_margin; }

    int m_cursor = 0;
    int m_margin = kDefaultMargin;
    int m_width = 0;
    int m_height = 0;
    bool m_ignoreFirstLineMargin = false;
    int m_independentFirstLineMargin = 0;
    bool m_independentMarginSet = false;
    bool m_firstItem = true;
};
