/*
 * Fills the design list for the chosen body type and passes a tapped design on to the number box
 * or the viewer. Each tab change goes through loadBlueprintList, which empties the list and
 * restarts m_rowCounter before the loaders append to it, so a loader called on its own adds to
 * whatever the list already holds. The public and the researched designs are collected, sorted and
 * appended as two separate batches, so a strong researched design still stands after the weakest
 * public one. afterInit only prepares the start tab and the one-time scroll that the next list
 * load uses up.
 */
#include "UI/ShipRD/ShipProduceFrame.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SShipEnterNumberBox.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"
#include "UI/ShipRD/ShipRDBlueprintItem.h"
#include "UI/TaskUI/STaskGuideUI.h"

namespace {

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

// The viewer steps through the rows that are not active.
bool viewerListed(const ShipRDBlueprintItem& row) {
    return !row.isActive();
}

// Defence + attack assessment of the stored model; 0 without one.
long long assessmentOf(int modelId) {
    const ShipModelInfoEx* model = ships()->GetShipModelInfo(modelId, true);
    // Widened before the addition: 2000000000 + 1000000000 gives 3000000000 instead of overflowing
    // 32 bits.
    return model ? static_cast<long long>(model->defenceAssessment) + model->attackAssessment : 0;
}

}  // namespace

// Equal sums give false both ways, as std::sort demands of its comparator. The sort is not stable,
// so designs with equal sums may stand in either order.
bool CompareShipActiveShipModel(ShipRDBlueprintItem* a, ShipRDBlueprintItem* b) {
    if (!a || !b) return false;
    return assessmentOf(a->getShipModelId()) > assessmentOf(b->getShipModelId());
}

ShipProduceFrame::ShipProduceFrame() : ShipBlueprintListFrame(kLayout, kPriority, &viewerListed) {}

ShipProduceFrame::~ShipProduceFrame() = default;

void ShipProduceFrame::afterInit() {
    SDialogBase::afterInit();
    bindControls(ENGINE_CALLND(ShipProduceFrame::onMenuItemClicked));
    // -1 means there is no last order; the tab and the scroll flag then keep their values.
    const long long last = ships()->getLastBuildID();
    if (last == -1) return;
    if (const ShipModelInfoEx* model = ships()->GetShipModelInfo(last, true)) {
        const int type = bodyTypeOf(model->design.bodyId);
        if (type >= 0) {
            // Tab tags are one above body types: body type 0 selects tab 1. A negative type leaves
            // the start tab alone.
            m_selectedTab = type + 1;
            m_scrollToLastOrder = true;
        }
    }
}

void ShipProduceFrame::onMenuItemClicked(engine::Node* sender, void*) {
    if (!sender) return;
    m_selectedTab = sender->getTag();
    if (m_selectedTab >= 1 && m_selectedTab <= 3) loadBlueprintList(m_selectedTab - 1);
    // Done after the load, because button 0 must be the first row of the new list; the rows of the
    // previous tab have been removed by then.
    if (STaskGuideUI::hasInstance())
        STaskGuideUI::getInstance()->setGuideScale9Button(kFirstRowTarget,
                                                          m_list ? m_list->GetButtonAtIndex(0) : nullptr, 0);
}

void ShipProduceFrame::appendSorted(std::vector<ShipRDBlueprintItem*>& rows) {
    std::sort(rows.begin(), rows.end(), CompareShipActiveShipModel);
    for (ShipRDBlueprintItem* row : rows) {
        // The counter runs on across batches: after three public rows (0 to 2) the first
        // researched row gets 3.
        row->setIndex(m_rowCounter++);
        m_list->addButton(row, true, this, ENGINE_CALLND(ShipProduceFrame::onActivatedItemClicked), -1);
    }
}

void ShipProduceFrame::loadPubActiveBlueprintList(int bodyType) {
    if (!m_list) return;
    std::vector<ShipRDBlueprintItem*> rows;
    for (const auto& model : SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(StaticTableSlot::ShipModel)) {
        if (!model.second) continue;
        // Only a flag that reads as 1 lets a model in; atoi turns text without digits into 0,
        // which skips it.
        if (std::atoi(BaseXMLReader::GetProps(*model.second, "PubFlag", "0")) != 1) continue;
        if (!isBlueprintBodyTypeCompare(std::atoi(BaseXMLReader::GetProps(*model.second, "BodyId", "0")),
                                        bodyType))
            continue;
        ShipRDBlueprintItem* row = ShipRDBlueprintItem::createPubActivateItem(model.first);
        if (!row) continue;
        fitRow(row, model.first);
        rows.push_back(row);
    }
    appendSorted(rows);
}

void ShipProduceFrame::loadActivateBlueprintList(int bodyType) {
    loadPubActiveBlueprintList(bodyType);
    if (!m_list) return;
    std::vector<ShipRDBlueprintItem*> rows;
    const std::vector<int32_t> active = ships()->getActiveBlueprintIDVect();
    for (int32_t id : active) {
        if (!isBluePrintAccept(id, bodyType)) continue;
        ShipRDBlueprintItem* row = ShipRDBlueprintItem::createActivateItem(id);
        if (!row) continue;
        fitRow(row, id);
        rows.push_back(row);
    }
    appendSorted(rows);
}

void ShipProduceFrame::loadReadyBlueprintList(int bodyType) {
    if (!m_list) return;
    const std::vector<int32_t> ready = ships()->getReadyBlueprintIDVect();
    for (int32_t id : ready) {
        if (!isBluePrintAccept(id, bodyType)) continue;
        ShipRDBlueprintItem* row = ShipRDBlueprintItem::create(id, false);
        if (!row) continue;
        fitRow(row, id);
        row->setIndex(m_rowCounter++);
        m_list->addButton(row, true, this, ENGINE_CALLND(ShipProduceFrame::onUnlockedItemClicked), -1);
    }
}

void ShipProduceFrame::loadBlueprintList(int bodyType) {
    if (!m_list) return;
    m_list->removeAllButton();
    m_rowCounter = 0;
    loadActivateBlueprintList(bodyType);
    // The scroll is meant for the first load only. The flag is cleared before the row is looked
    // up, so a load that lacks the row uses it up as well, and later tab changes leave the
    // position alone.
    if (!m_scrollToLastOrder) return;
    m_scrollToLastOrder = false;
    SScale9Button* row = m_list->GetButtonByTag(static_cast<int>(ships()->getLastBuildID()));
    if (!row) return;
    // The row's left edge to the list's left edge (rows stand by their centres).
    const float p = row->getPositionX() - row->getContentSize().width / 2;
    // For a row 268 wide centred at 402, p is 402 - 134 = 268.
    m_list->scrollTo(p, false, true);
}

void ShipProduceFrame::onActivatedItemClicked(engine::Node* sender, void*) {
    if (!sender) return;
    SShipEnterNumberBox::show(SShipEnterNumberBox::kBuild, static_cast<long long>(sender->getTag()), this,
                              ENGINE_CALLND(ShipProduceFrame::onConfirmBuildShips), -1);
}

void ShipProduceFrame::onUnlockedItemClicked(engine::Node* sender, void*) {
    if (sender) ShipRDCenter_ShowShipBlueprintModelViewer(sender->getTag(), true);
}

void ShipProduceFrame::onConfirmBuildShips(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}
