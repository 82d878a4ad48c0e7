// A scroll view whose content node holds overlay scale-9 buttons as rows,
// stacked along the scroll axis (margin 10) by their centres (anchor
// (0.5, 0.5)) and clipped to the list's rectangle (0, -height, width,
// height). A vertical list hangs rows below its top edge at x = width / 2 of
// each row; a horizontal one lines them up to the right at y = -height / 2.
// Layout arithmetic is integer, every half and sum truncated toward zero.
//
// Rows do not register with the touch dispatcher: the list routes touches to
// them. A touch-down on a row inside the visible window presses it; a move of
// more than 20 points from the touch-down point releases it without a click
// and scrolls; a touch-up without a drag releases and clicks it. A touch-down
// on a row outside the window is refused and the row is not pressed. A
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

class CMScale9Button;

class CMScale9ButtonList : public Scale9RowList<CMScale9Button> {
public:
    static constexpr int kDefaultMargin = 10;
    static constexpr int kIgnoredMarginPrepend = 2;

    // Autoreleased.
    static CMScale9ButtonList* create(int width, int height);
    CMScale9ButtonList(int width, int height);
    ~CMScale9ButtonList() override;

    // --- rows ------------------------------------------------------------------------
    // Appended (atBack) or put first with a full layout. Without target and
    // selector the row reports to buttonTapped.
    virtual void addButton(CMScale9Button* row, bool atBack = true, engine::Object* target = nullptr,
                           engine::CallNDFn selector = nullptr);
    // At the point, without layout.
    virtual void addButton(CMScale9Button* row, const engine::Vec2& point, bool withCallback);
    // Into the content node only; not a row.
    void addNode(engine::Node* node);

    // Any content child with the tag.
    engine::Node* GetButtonByTag(int tag) const;
    // The content child at that position.
    engine::Node* GetButtonAtIndex(int index) const;
    const std::vector<CMScale9Button*>& getButtons() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }

    // Lowers the index of every later row; false when the row is not in the
    // list, though it still leaves the content node. No relayout.
    virtual bool removeButton(CMScale9Button* row, bool cleanup = true);
    virtual bool removeButtonByTag(int tag, bool cleanup = true);
    virtual bool removeButtonByID64(int64_t id, bool cleanup = true);
    virtual bool removeButtonByIndex(int index, bool cleanup = true);
    void removeAllButton();

    // --- layout ----------------------------------------------------------------------
    // Stores the margin and lays every row out again.
    void setMargin(unsigned margin);
    int getMargin() const { return m_margin; }
    void setIgnoreFirstLineMargin(bool ignore) { m_ignoreFirstLineMargin = ignore; }
    bool isIgnoreFirstLineMargin() const { return m_ignoreFirstLineMargin; }
    void setIndependentFirstLineMargin(int margin);
    // Shows or hides the content child with the tag, then lays rows out again.
    void setButtonShown(int tag, bool shown);
    // Every visible row again by its own push-back flag; hidden rows take no space.
    void UpdateAllButtonShowItemPos();
    void updateShowItemPos(CMScale9Button* row, bool atBack, bool addToList);
    // Every row, visible or not, one after another without first-line rules.
    void updateAllButtonPos();
    // Scrolls a vertical list the least that shows the node whole.
    void adjustButtonPositionToShow(engine::Node* node);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getLayoutCursor() const { return m_cursor; }
    CMScale9Button* getTouchedButton() const { return m_pressedRow; }

    // --- callbacks -------------------------------------------------------------------
    virtual void buttonTapped(engine::Node* node, void* data);

    // --- scroll view -----------------------------------------------------------------
    engine::Rect2 getRect() override;

protected:
    engine::Rect2 measureRect() const;
    // The content child at index, or the row itself when there is none.
    engine::Size2 neighbourSize(CMScale9Button* row, int index) const;
    int firstGap() const { return m_independentMarginOn ? m_independentFirstLineMargin : m_margin; }
    void prepareRow(CMScale9Button* row);

    int m_cursor = 0;
    int m_margin = kDefaultMargin;
    int m_width = 0;
    int m_height = 0;
    bool m_ignoreFirstLineMargin = false;
    int m_independentFirstLineMargin = 0;
    bool m_independentMarginOn = false;
    bool m_firstRowPending = true;
};
