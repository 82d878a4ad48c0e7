// Touch routing and look-ups shared by the scroll lists whose rows are
// scale-9 buttons.
// Rows do not register with the touch dispatcher: the list routes touches to
// them. A touch-down on a row inside the visible window presses it; a move of
// more than kPressSlop points from the touch-down point releases it without a
// click and scrolls; a touch-up without a drag releases and clicks it, the
// row kept alive during its click. A touch-down on a row outside the window
// is refused and the rest of the touch is blocked. A cancelled touch releases
// the pressed row without a click. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Controls/ListCallback.h"
#include "Common/Controls/SListContent.h"
#include "Common/Controls/SScrollView.h"

template <class Row>
class Scale9RowList : public SScrollView {
public:
    static constexpr float kPressSlop = 20.f;

    // Only for a row of this list; no layout.
    void setBtnPoint(Row* row, const engine::Vec2& point);
    // The first content child that is a row with the id.
    Row* GetButtonByID64(int64_t id) const;
    const std::vector<engine::Node*>& getAllButtonNode() const;
    // Partly inside the window.
    bool CheckItemShow(engine::Node* row);
    void setCallback(engine::Object* target, engine::CallNDFn selector);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    Scale9RowList(int width, int height) : SScrollView(width, height) {}

    bool holds(const Row* row) const;
    // Calls the list callback with the list and the target kept alive.
    void callListCallback(engine::Node* node, void* data);

    std::vector<Row*> m_rows;               // retained
    SListContent* m_listContent = nullptr;  // the scroll view's content
    Row* m_pressedRow = nullptr;            // one of the rows
    engine::Vec2 m_touchDown;
    bool m_blocked = false;
    ListCallback m_callback;
};

class CMScale9Button;
class SScale9Button;
extern template class Scale9RowList<CMScale9Button>;
extern template class Scale9RowList<SScale9Button>;
