// One page of technology cells in the technology dialog (layout element
// "SSciencePage"; its layout is the element's "FileName"). The layout's root
// is the content list (an SScale9ButtonList): its rows are the cells
// (SScienceItem, non-zero tags) and its plain child tagged 0 the connector
// node holding the lines and arrows. The page hands its click callback to
// the list and its dialog to every cell; page 1 registers its cell 1 as
// tutorial target 211. On each refresh the cell of the dialog's guide
// technology is scrolled into view. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/Object.h"

class SScale9ButtonList;
class SScienceDialog;
class SScienceItem;

class SSciencePage : public SFileNode {
public:
    static constexpr int kGuideTarget = 211;

    explicit SSciencePage(int priority);
    ~SSciencePage() override;

    bool initLayout() override;
    void updateData() override;

    void setClickCallback(engine::Object* target, engine::CallNDFn selector);
    void setScienceDialog(SScienceDialog* dialog);
    SScienceDialog* getScienceDialog() const { return m_dialog; }
    // Null before the layout is loaded.
    SScale9ButtonList* getContentList() const { return m_list; }
    // The connector node (the list's plain child tagged 0), or null.
    engine::Node* getConnectorNode() const;
    // The cell of the technology, or null.
    SScienceItem* getItemByTechId(int techId) const;

private:
    void passDialogToCells();

    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_selector = nullptr;
    SScienceDialog* m_dialog = nullptr;   // the owner, not owned
    SScale9ButtonList* m_list = nullptr;  // the layout root
};
