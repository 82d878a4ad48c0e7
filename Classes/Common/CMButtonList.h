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
// the list callback with (row, data). Rows whose origin is outside the
// window are not drawn (decided whenever the scroll view updates).
//
// The list holds a reference on each of its rows. Main thread only.
#pragma once

#include <vector>

#include "Common/SScrollView.h"

class CMButton;
namespace engine {
class LayerColor;
}

class CMButtonList : public SScrollView {
public:
    static constexpr int kDefaultMargin = 10;
    static constexpr float kPressSlop = 20.f;

    // Autoreleased.
    static CMButtonList* create(int width, int height);
    CMButtonList(int width, int height);
    ~CMButtonList() override;

    // --- rows ------------------------------------------------------------------------
    // Appended (atBack) or put first with a full layout. Without target and
    // selector the row reports to buttonTapped.
    virtual void addButton(CMButton* row, bool atBack = true, engine::Object* target = nullptr,
                           engine::CallNDFn selector = nullptr);
    // At the point, without layout.
    virtual void addButton(CMButton* row, const engine::Vec2& point, bool withCallback);
    void setBtnPoint(CMButton* row, const engine::Vec2& point);
    void addNode(engine::Node* node);
    void removeNode(engine::Node* node, bool cleanup = true);

    engine::Node* GetButtonByTag(int tag) const;
    engine::Node* GetButtonAtIndex(int index) const;
    const std::vector<engine::Node*>& getAllButtonNode() const;
    const std::vector<CMButton*>& getButtons() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }

    // Lays the remaining rows out again; false when the row was not in the list.
    bool removeButton(CMButton* row, bool cleanup = true);
    void removeAllButton(bool cleanup = true);

    // --- layout ----------------------------------------------------------------------
    // Stores the margin and lays every row out again.
    void setMargin(unsigned margin);
    int getMargin() const { return m_margin; }
    // A non-zero rect replaces the computed content rect.
    void setCustomRect(float x, float y, float width, float height);
    // The row's position in world coordinates; (0, 0) without a row.
    engine::Vec2 getButtonWorldPos(int tag) const;
    engine::Vec2 getButtonWorldPos(CMButton* row) const;
    void UpdateAllButtonPositionY(float dy);
    // Every visible row again by the at-back rules; hidden rows take no space.
    void UpdateAllButtonShowItemPos();
    void updateShowItemPos(CMButton* row, bool atBack, bool addToList);
    bool CheckItemShow(engine::Node* row);
    void enforceUpdateShowItem() { updateShowItem(); }

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    engine::LayerColor* getBackground() const { return m_background; }
    CMButton* getTouchedButton() const { return m_touchedRow; }

    // --- callbacks -------------------------------------------------------------------
    void setCallback(engine::Object* target, engine::CallNDFn selector);
    virtual void buttonTapped(engine::Node* node, void* data);

    // --- scroll view -----------------------------------------------------------------
    engine::Rect2 getRect() override;
    // Rows whose origin lies outside the window are not drawn.
    void updateShowItem() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    void placeAtBack(CMButton* row);

    std::vector<CMButton*> m_rows;  // retained
    engine::WeakRef<engine::Object> m_callbackTarget;
    engine::CallNDFn m_callbackSelector = nullptr;
    engine::LayerColor* m_background = nullptr;  // a child
    engine::Node* m_listContent = nullptr;       // the scroll view's content
    CMButton* m_touchedRow = nullptr;            // one of the rows
    int m_cursor = 0;
    int m_margin = kDefaultMargin;
    int m_width = 0;
    int m_height = 0;
    engine::Vec2 m_touchDown;
    engine::Rect2 m_customRect;
};
