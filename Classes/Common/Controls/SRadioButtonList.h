// A sprite-button list with one selected toggle row: the selected row shows
// toggle state 1, the others state 0. A row tagged like the default selected
// id becomes selected while rows are added. Tapping another row moves the
// selection, switches the linked pages and calls the list callback;
// re-tapping the selected row keeps it selected and calls nothing.
//
// Pages: with link node on they are the list's siblings; with a link group
// id they are the children of the node tagged with it, found among the
// children of the list's nearest ancestor that has one. The page tagged like
// a row shows while that row is selected (setSelectedID switches no page).
// Main thread only.
#pragma once

#include "Common/Controls/SButtonList.h"

class SToggleButton;

class SRadioButtonList : public SButtonList {
public:
    // Autoreleased.
    static SRadioButtonList* create(int width, int height);
    SRadioButtonList(int width, int height);
    ~SRadioButtonList() override;

    // At the point, reporting to buttonTapped.
    void addRadioButton(SToggleButton* row, const engine::Vec2& point);
    // Appended with the list's layout.
    void addRadioButton(SToggleButton* row);

    void setDefaultSelectedID(int tag) { m_defaultSelectedID = tag; }
    int getDefaultSelectedID() const { return m_defaultSelectedID; }
    // Selects the row with the tag (none when absent); with notify the list
    // callback gets (row, null).
    void setSelectedID(int tag, bool notify);
    // The selected row's tag; -1 when none.
    int getSelectedID() const;
    // Null when none, or when the selected row has left the list.
    SToggleButton* getSelectedButton() const;
    void setLinkNode(bool link) { m_linkNode = link; }
    bool isLinkNode() const { return m_linkNode; }
    void setLinkGroupID(int id) { m_linkGroupID = id; }
    int getLinkGroupID() const { return m_linkGroupID; }

    void buttonTapped(engine::Node* node, void* data) override;

private:
    // The node whose children are the pages; null when there are none.
    engine::Node* pageHolder() const;

    engine::WeakRef<SToggleButton> m_selected;
    int m_defaultSelectedID = -1;
    bool m_linkNode = false;
    int m_linkGroupID = -1;
};
