// A scale-9 list with one selected row: the selected row shows toggle state 1
// and is drawn above its neighbours (z 1), the others state 0 (z 0). A row
// tagged like the default selected id becomes selected while rows are added.
// Tapping another row moves the selection, switches the linked pages and
// calls the list callback; re-tapping the selected row is silent unless
// callback-always is on.
//
// Pages: with link node on they are the list's siblings; with a link group
// id they are the children of the first node tagged with it found among the
// children of the list's parent or of its ancestors. The page tagged like a
// row shows while that row is selected.
// Main thread only.
#pragma once

#include <cstdint>

#include "Common/Controls/SScale9ButtonList.h"

class SScale9ToggleButton;

class SScale9RadioButtonList : public SScale9ButtonList {
public:
    // Autoreleased.
    static SScale9RadioButtonList* create(int width, int height);
    SScale9RadioButtonList(int width, int height);
    ~SScale9RadioButtonList() override;

    // At the point, reporting to buttonTapped.
    void addRadioButton(SScale9ToggleButton* row, const engine::Vec2& point);
    // Appended with auto layout.
    void addRadioButton(SScale9ToggleButton* row);

    void setDefaultSelectedID(int tag) { m_defaultSelectedID = tag; }
    int getDefaultSelectedID() const { return m_defaultSelectedID; }
    // With notify as a tap on the row (pages, callback); without, only the
    // toggle states move (-1 clears the state but keeps the row remembered).
    void setSelectedID(int tag, bool notify);
    // The selected row's tag; -1 when none.
    int getSelectedID() const;
    void setSelectedID64(int64_t id, bool notify);
    // The selected row's 64-bit id; -1 when none.
    int64_t getSelectedID64() const;
    engine::Node* getSelectedButton() const { return m_selected.get(); }
    void setLinkNode(bool link) { m_linkNode = link; }
    bool isLinkNode() const { return m_linkNode; }
    void setLinkGroupID(int id) { m_linkGroupID = id; }
    int getLinkGroupID() const { return m_linkGroupID; }
    void setCallbackAways(bool always) { m_callbackAlways = always; }
    bool isCallbackAways() const { return m_callbackAlways; }

    void buttonTapped(engine::Node* node, void* data) override;
    bool removeButton(SScale9Button* row, bool cleanup = true) override;

private:
    // The node whose children are the pages; null when there are none.
    engine::Node* pageHolder() const;
    // Toggle state and draw order of a row of the list.
    void mark(engine::Node* row, int state);
    void dropStaleSelection();

    engine::WeakRef<engine::Node> m_selected;
    int m_defaultSelectedID = -1;
    bool m_linkNode = false;
    int m_linkGroupID = -1;
    bool m_callbackAlways = false;
};
