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
// own size off the screen is marked out of view and not drawn; rows outside
// the window are not visited (ButtonRowList).
//
// Plain nodes (addNode) scroll with the rows and count in the content rect
// but take no part in layout or routing. The list holds a reference on each
// of its rows. Main thread only.
#pragma once

#include "Common/Controls/ButtonRowList.h"

class SButton;

class SButtonList : public ButtonRowList<SButton> {
public:
    // Autoreleased.
    static SButtonList* create(int width, int height);
    SButtonList(int width, int height);

    // --- rows ------------------------------------------------------------------------
    // Appended (pushBack) or put first with every row restacked. Without both
    // target and selector the row reports to buttonTapped.
    virtual void addButton(SButton* row, bool pushBack = true, engine::Object* target = nullptr,
                           engine::CallNDFn selector = nullptr);
    // At the point, without layout; withCallback routes its taps to buttonTapped.
    virtual void addButton(SButton* row, const engine::Vec2& point, bool withCallback);
    // The row's position in world space; the zero point without such a row.
    engine::Vec2 getButtonWorldPos(int tag) const;
    engine::Vec2 getButtonWorldPos(SButton* row) const;

    // --- layout ----------------------------------------------------------------------
    // Stores the margin and lays every row out again along the list's axis.
    void setMargin(unsigned margin);
    // Visible rows again by their push-back flags; a visible row put first
    // restacks every row.
    void UpdateAllButtonShowItemPos() override;
    // Appends (pushBack) or restacks every row with the row put first (insert
    // adds it to the rows).
    void updateShowItemPos(SButton* row, bool pushBack, bool insert);
    // Cursor back to 0; every row moved by dy.
    void UpdateAllButtonPositionY(int dy);

    SButton* getPressedButton() const { return m_pressedRow; }

    // --- callbacks -------------------------------------------------------------------
    virtual void buttonTapped(engine::Node* node, void* data);

    // --- scroll view -----------------------------------------------------------------
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    engine::Rect2 measureRect() const override;
    // The append rule's arithmetic for one row.
    void appendPlace(SButton* row);
};
