// The base of list rows with selectable states: a scale-9 toggle button
// carrying its own small layout, loaded and refreshed as ListRowBase says
// (no y offset, no attribute map; same margin on by default).
//
// Link id: the tag of a node of the row layout whose children are the row's
// states. With a link id, setToggleIndex(n) hides the state shown before and
// shows child n of that node (the button's own frames and caption stay), and
// the loaded layout sets the number of states a click cycles through to that
// node's number of children. Before the layout is loaded only the index is
// recorded. Without a link id the toggle button's own behaviour holds.
// Main thread only.
#pragma once

#include "Common/Controls/SScale9ToggleButton.h"
#include "UI/Dialog/ListRowBase.h"

class SScale9ToggleButtonItemBase : public ListRowBase<SScale9ToggleButton> {
public:
    explicit SScale9ToggleButtonItemBase(const char* fileName);
    ~SScale9ToggleButtonItemBase() override;

    void setToggleIndex(int index) override;
    bool initLayout() override;
    virtual void setLinkID(int id) { m_linkID = id; }

    int getLinkID() const { return m_linkID; }
    engine::Node* getShownLinkNode() const { return m_shownLinkNode.get(); }

    // Stored only: nothing sets the request flag.
    void setRequestCallback(engine::Object* target, engine::CallNDFn selector);

protected:
    int m_linkID = -1;
    engine::WeakRef<engine::Node> m_shownLinkNode;  // inside the layout
};
