// What the research centre (ShipRDCenterFrame) and the production dialog
// (ShipProduceFrame) share: the body-type tabs "4/1/1", the back button
// "4/2" and the row list "5" of ShipRDBlueprintItem rows filtered by the
// "BodyType" of each blueprint's body, the group title row and the
// neighbours of a blueprint among the rows the model viewer steps through
// (the rows the frame's filter accepts). Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class SScale9RadioButtonList;
class ShipRDBlueprintItem;

class ShipBlueprintListFrame : public SDialogBase {
public:
    typedef bool (*RowFilter)(const ShipRDBlueprintItem&);

    ShipBlueprintListFrame(const char* layout, int priority, RowFilter viewerListed);
    ~ShipBlueprintListFrame() override;

    void onEnter() override;
    void onExit() override;

    // Whether the blueprint's body has the body type.
    bool isBluePrintAccept(int blueprintId, int bodyType);
    // Whether the body's "BodyType" equals the type.
    bool isBlueprintBodyTypeCompare(int bodyId, int bodyType);
    // Appends a group title row below the last row; its index, -1 without a list.
    int addSpacerItem();

    // Neighbours of a blueprint among the rows the viewer steps through; -1
    // when there is none.
    int getPrevBlueprintId(int blueprintId);
    int getNextBlueprintId(int blueprintId);

    SScale9RadioButtonList* getTabList() const { return m_tabs; }
    int getSelectedTab() const { return m_selectedTab; }

    // The "BodyType" of a body id; -1 when the body has none.
    static int bodyTypeOf(int bodyId);

protected:
    // Finds the tabs (their callback called on every tap, even of the
    // selected tab), the back button and the list.
    void bindControls(engine::CallNDFn onTab);
    // Gives a row the list's dimension and the id as its tag.
    void fitRow(ShipRDBlueprintItem* row, int id) const;
    SScale9RadioButtonList* m_tabs = nullptr;  // controls of the layout
    SScale9ButtonList* m_list = nullptr;
    int m_selectedTab = 1;
    int m_rowCounter = 0;

private:
    RowFilter m_viewerListed;
};
