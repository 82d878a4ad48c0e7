// A scroll view whose content node holds overlay sprite buttons as rows,
// anchored at their lower-left corners and stacked along the scroll axis
// (margin 10): a vertical list hangs them below its top edge at x = 0, a
// horizontal one lines them up to the right, each centred in the list's
// height. A transparent background layer spans (0, -height, width, height)
// and is the mask. Layout arithmetic is integer, truncated toward zero.
//
// Rows do not register with the touch dispatcher: the list offers the touch
// to every visible row and the last one that claims it is the touched row
// (an earlier claimant is released). A move of more than 20 points from the
// touch-down point releases it without a click and scrolls; a touch-up
// without a drag releases and clicks it; a cancelled touch only releases.
// Rows added without their own callback report to buttonTapped, which calls
// the list callback with (row, data). Rows whose origin lies more than their
// own size off the screen are not drawn (decided whenever the scroll view
// updates); rows outside the window are not visited (ButtonRowList).
//
// The list holds a reference on each of its rows. Main thread only.
#pragma once

#include "Common/Controls/ButtonRowList.h"

class CMButton;

class CMButtonList : public ButtonRowList<CMButton> {
public:
    // Autoreleased.
    static CMButtonList* create(int width, int height);
    CMButtonList(int width, int height);

    // --- rows ------------------------------------------------------------------------
    // Appended (atBack) or put first with a full layout. Without target and
    // selector the row reports to buttonTapped.
    virtual void addButton(CMButton* row, bool atBack = true, engine::Object* target = nullptr,
                           engine::CallNDFn selector = nullptr);
    // At the point, without layout.
    virtual void addButton(CMButton* row, const engine::Vec2& point, bool withCallback);

    // --- layout ----------------------------------------------------------------------
    // Stores the margin and lays every row out again.
    void setMargin(unsigned margin);
    // The row's position in world coordinates; (0, 0) without a row.
    engine::Vec2 getButtonWorldPos(int tag) const;
    engine::Vec2 getButtonWorldPos(CMButton* row) const;
    void UpdateAllButtonPositionY(float dy);
    // Every visible row again by the at-back rules; hidden rows take no space.
    void UpdateAllButtonShowItemPos() override;
    void updateShowItemPos(CMButton* row, bool atBack, bool addToList);
    void enforceUpdateShowItem() { updateShowItem(); }

    engine::LayerColor* getBackground() const { return m_maskLayer; }
    CMButton* getTouchedButton() const { return m_pressedRow; }

    // --- callbacks -------------------------------------------------------------------
    virtual void buttonTapped(engine::Node* node, void* data);

    // --- scroll view -----------------------------------------------------------------
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    engine::Rect2 measureRect() const override;
    void placeAtBack(CMButton* row);
};
