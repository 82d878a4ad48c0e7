/*
 * Shared base of dialogs that show blueprint rows in a list under a row of tabs. The derived class
 * supplies the layout, the tab callback and the filter that decides which rows the viewer may step
 * through. bindControls has to run before the list is used; the tab and list pointers it fills are
 * tested for null in most places.
 */
#include "UI/ShipRD/ShipBlueprintListFrame.h"

#include <cstdlib>

#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"
#include "UI/ShipRD/ShipRDBlueprintItem.h"
#include "UI/ShipRD/ShipRDBlueprintSpacerItem.h"

ShipBlueprintListFrame::ShipBlueprintListFrame(const char* layout, int priority, RowFilter viewerListed)
    : SDialogBase(layout, priority, true), m_viewerListed(viewerListed) {}

ShipBlueprintListFrame::~ShipBlueprintListFrame() = default;

// A missing or empty BodyType gives -1, which keeps it apart from a type of 0; "3" gives 3.
int ShipBlueprintListFrame::bodyTypeOf(int bodyId) {
    const char* value =
        SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::ShipBody, bodyId, "BodyType");
    return value && *value ? std::atoi(value) : -1;
}

void ShipBlueprintListFrame::bindControls(engine::CallNDFn onTab) {
    if (FindControl(&m_tabs, "4/1/1")) {
        m_tabs->setCallbackAways(true);
        m_tabs->setCallback(this, onTab);
    }
    if (CMButton* back = nullptr; FindControl(&back, "4/2"))
        back->setTapFunc(this, ENGINE_CALLND(ShipBlueprintListFrame::onDialogReturn));
    FindControl(&m_list, "5");
}

void ShipBlueprintListFrame::onEnter() {
    SDialogBase::onEnter();
    // Applied on each entry, so the dialog comes back on the tab held in m_selectedTab.
    if (m_tabs) m_tabs->setSelectedID(m_selectedTab, true);
}

void ShipBlueprintListFrame::onExit() {
    SDialogBase::onExit();
}

bool ShipBlueprintListFrame::isBlueprintBodyTypeCompare(int bodyId, int bodyType) {
    return bodyTypeOf(bodyId) == bodyType;
}

// Goes from the blueprint to the ship body it belongs to and compares that body's type.
bool ShipBlueprintListFrame::isBluePrintAccept(int blueprintId, int bodyType) {
    return isBlueprintBodyTypeCompare(ShipRDCenter_GetShipBodyIdByBlueprintId(blueprintId), bodyType);
}

// Needs a bound m_list. Only prepares the row; adding it is left to the caller.
void ShipBlueprintListFrame::fitRow(ShipRDBlueprintItem* row, int id) const {
    const engine::Size2 size(static_cast<float>(m_list->getWidth()), static_cast<float>(m_list->getHeight()));
    row->setListInfo(size, m_list->getDirectory() == 0, true);
    row->setTag(id);
}

int ShipBlueprintListFrame::addSpacerItem() {
    if (!m_list) return -1;
    const char* key = "ShipRDCenterFrame_4";
    ShipRDBlueprintSpacerItem* spacer =
        ShipRDBlueprintSpacerItem::create(CCLocalizedString(key, key), m_list->getWidth());
    if (!spacer) return -1;
    // Read before the spacer is added, so it is the spacer's own index: with 4 rows present it
    // returns 4.
    const int index = m_list->count();
    m_list->addButton(spacer, true, nullptr, nullptr, -1);
    return index;
}

// Walks the rows now in the list, so the neighbours follow what the list currently holds; -1
// without a list.
int ShipBlueprintListFrame::getPrevBlueprintId(int blueprintId) {
    return m_list ? ShipRDBlueprintItem::previousListedId(m_list->getButtons(), blueprintId, m_viewerListed)
                  : -1;
}

int ShipBlueprintListFrame::getNextBlueprintId(int blueprintId) {
    return m_list ? ShipRDBlueprintItem::nextListedId(m_list->getButtons(), blueprintId, m_viewerListed) : -1;
}
