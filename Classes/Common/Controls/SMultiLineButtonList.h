// A plain single-selection sprite-button list of toggle rows placed at given
// points: the selected row shows toggle state 1, the others 0. Tapping
// another row moves the selection and calls the list callback; re-tapping the
// selected row calls nothing. Main thread only.
#pragma once

#include "Common/Controls/SButtonList.h"

class SToggleButton;

class SMultiLineButtonList : public SButtonList {
public:
    // Autoreleased.
    static SMultiLineButtonList* create(int width, int height);
    SMultiLineButtonList(int width, int height);
    ~SMultiLineButtonList() override;

    // At the point, reporting to buttonTapped; selected when tagged like the
    // default id and nothing is selected yet.
    void addRadioButton(SToggleButton* row, const engine::Vec2& point);
    void setDefaultSelectedID(int tag) { m_defaultSelectedID = tag; }
    int getDefaultSelectedID() const { return m_defaultSelectedID; }
    // With notify the list callback gets (row, null).
    void setSelectedID(int tag, bool notify);
    // The selected row's tag; -1 when none.
    int getSelectedID() const;
    // Null when none, or when the selected row has left the list.
    SToggleButton* getSelectedButton() const;

    void buttonTapped(engine::Node* node, void* data) override;

private:
    engine::WeakRef<SToggleButton> m_selected;
    int m_defaultSelectedID = -1;
};
