// A scroll view whose content node holds sprite buttons (SButton) as rows,
// stacked along the scroll axis with a margin of 10 points. Rows are placed
// by their bottom-left corners (anchor (0, 0)): a vertical list hangs them
// below its top edge, one margin below it and between rows; a horizontal one
// lines them up from its left edge, each centred across the list's height.
// Layout arithmetic is integer, every intermediate value truncated toward
// zero.
//
// Rows do not register with the touch dispatcher: the list offers each touch
// to its visible rows in order and presses the first that accepts (a row in
// exclusive check mode lets a later accepting row take over). A move of more
// than 20 points from the touch-down point releases the row without a click
// and scrolls; a touch-up without a drag lets the row click. A cancelled
// touch releases the row without a click. Rows added without their own
// callback report to buttonTapped, which calls the list callback with
// (row, data).
//
// Every frame while scrolling is on, a row whose origin lies more than its
// own size off the screen is marked out of view and not drawn.
//
// Plain nodes (addNode) scroll with the rows and count in the content rect
// but take no part in layout or routing. The list holds a reference on each
// of its rows. Main thread only.
#pragma once

#include <vector>

#include "Common/SScrollView.h"

namespace engine {
class LayerColor;
}  // namespace engine

class SButton;

class SButtonList : public SScrollView {
public:
    static constexpr int kDefaultMargin = 10;
    static constexpr float kPressSlop = 20.f;

    // Autoreleased.
    static SButtonList* create(int width, int height);
    SButtonList(int width, int height);
    ~SButtonList() override;

    // --- rows ------------------------------------------------------------------------
    // Appended (pushBack) or put first with every row restacked. Without both
    // target and selector the row reports to buttonTapped.
    virtual void addButton(SButton* row, bool pushBack = true, engine::Object* target = nullptr,
                           engine::CallNDFn selector = nullptr);
    // At the point, without layout; withCallback routes its taps to buttonTapped.
    virtual void addButton(SButton* row, const engine::Vec2& point, bool withCallback);
    // Only for a row of this list; no layout.
    void setBtnPoint(SButton* row, const engine::Vec2& point);
    void addNode(engine::Node* node);
    void removeNode(engine::Node* node, bool cleanup = true);

    // Content children (rows or plain nodes).
    engine::Node* GetButtonByTag(int tag) const;
    engine::Node* GetButtonAtIndex(int index) const;
    const std::vector<engine::Node*>& getAllButtonNode() const;
    const std::vector<SButton*>& getButtons() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }
    // The row's position in world space; the zero point without such a row.
    engine::Vec2 getButtonWorldPos(int tag) const;
    engine::Vec2 getButtonWorldPos(SButton* row) const;

    // Restacks the remaining rows; false when the row is not in the list,
    // though it still leaves the content node.
    bool removeButton(SButton* row, bool cleanup = true);
    // Every content child goes; back to the beginning.
    void removeAllButton(bool cleanup = true);

    // --- layout ----------------------------------------------------------------------
    // Stores the margin and lays every row out again along the list's axis.
    void setMargin(unsigned margin);
    int getMargin() const { return m_margin; }
    // Replaces the computed content rect unless it is the zero rect.
    void setCustomRect(float x, float y, float width, float height);
    // Visible rows again by their push-back flags; a visible row put first
    // restacks every row.
    void UpdateAllButtonShowItemPos();
    // Appends (pushBack) or restacks every row with the row put first (insert
    // adds it to the rows).
    void updateShowItemPos(SButton* row, bool pushBack, bool insert);
    // Cursor back to 0; every row moved by dy.
    void UpdateAllButtonPositionY(int dy);
    int getLayoutCursor() const { return m_cursor; }
    // The row's rectangle meets the mask window.
    bool CheckItemShow(engine::Node* row);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    SButton* getPressedButton() const { return m_pressedRow; }

    // --- callbacks -------------------------------------------------------------------
    void setCallback(engine::Object* target, engine::CallNDFn selector);
    virtual void buttonTapped(engine::Node* node, void* data);

    // --- scroll view -----------------------------------------------------------------
    engine::Rect2 getRect() override;
    void updateShowItem() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    bool holds(const SButton* row) const;
    // The append rule's arithmetic for one row.
    void appendPlace(SButton* row);
    // Calls the list callback with the list and the target kept alive.
    void callListCallback(engine::Node* node, void* data);
    void prepareRow(SButton* row);

    std::vector<SButton*> m_rows;  // retained
    engine::WeakRef<engine::Object> m_callbackTarget;
    engine::CallNDFn m_callbackSelector = nullptr;
    engine::LayerColor* m_maskLayer = nullptr;  // a child
    engine::Node* m_listContent = nullptr;      // the scroll view's content
    SButton* m_pressedRow = nullptr;            // one of the rows
    int m_cursor = 0;
    int m_margin = kDefaultMargin;
    int m_width = 0;
    int m_height = 0;
    engine::Vec2 m_touchDown;
    engine::Rect2 m_customRect;
};
