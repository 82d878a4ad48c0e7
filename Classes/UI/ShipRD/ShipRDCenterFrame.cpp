/*
 * Lists the blueprints of the chosen body type, ready ones before locked ones, and opens the
 * viewer for a tapped card. Rows are added without a callback of their own, so taps arrive at the
 * one set on the list and onItemClicked tells the kinds apart. On entering, a pending unlock
 * brings up a panel whose parts slide in by timed actions. The panel closes through one handler,
 * reached by a touch outside it or by the timer at the end of the list's action sequence.
 */
#include "UI/ShipRD/ShipRDCenterFrame.h"

#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/ShipRD/BlueprintUI.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"
#include "UI/ShipRD/ShipNewUnlockBlueprint.h"
#include "UI/ShipRD/ShipRDBlueprintItem.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

// The viewer steps through the rows that are not locked.
bool viewerListed(const ShipRDBlueprintItem& row) {
    return !row.isLocked();
}

}  // namespace

ShipRDCenterFrame::ShipRDCenterFrame() : ShipBlueprintListFrame(kLayout, kPriority, &viewerListed) {}

ShipRDCenterFrame::~ShipRDCenterFrame() = default;

void ShipRDCenterFrame::afterInit() {
    SDialogBase::afterInit();
    bindControls(ENGINE_CALLND(ShipRDCenterFrame::onMenuItemClicked));
    if (m_list) m_list->setCallback(this, ENGINE_CALLND(ShipRDCenterFrame::onItemClicked));
    if (CMScale9Button* catalogue = nullptr; FindControl(&catalogue, "7"))
        catalogue->setTapFunc(this, ENGINE_CALLND(ShipRDCenterFrame::onCatalogueClicked));
    if ((m_panel = FindControl("6")) != nullptr) {
        m_panel->setVisible(false);
        FindControl(&m_panelTitle, "3", m_panel);
        FindControl(&m_panelList, "4", m_panel);
        if (PopupLayer* layer = nullptr; FindControl(&layer, "21", m_panel))
            layer->setTouchOutFunc(this,
                                   ENGINE_CALLND(ShipRDCenterFrame::onAutoCloseNewUnloadBlueprintPanel));
    }
}

void ShipRDCenterFrame::onCatalogueClicked(engine::Node*, void*) {
    BlueprintUI::show(BlueprintUI::kShipBody, 0);
}

void ShipRDCenterFrame::onEnter() {
    ShipBlueprintListFrame::onEnter();
    // The flag is cleared inside the call, so entering again does not repeat the panel for the
    // same unlock. Without a panel the call returns before clearing it.
    if (ships()->hasNewUnloadShipBlueprint()) showNewUnloadBlueprintList();
}

void ShipRDCenterFrame::onMenuItemClicked(engine::Node* sender, void*) {
    if (!sender) return;
    // Kept because tab 4 has no list of its own and has to go back to the tab before it.
    const int last = m_selectedTab;
    m_selectedTab = sender->getTag();
    switch (m_selectedTab) {
        case 1:
        case 2:
        case 3:
            loadBlueprintList(m_selectedTab - 1);
            break;
        case 4: {
            const char* key = "ShipRDCenterFrame_6";
            Alert::getInstance()->show(CCLocalizedString(key, key), kToastSeconds);
            // The field goes back at once, while the tab buttons follow after a delay. The list is
            // not reloaded, as it still shows this tab's rows.
            m_selectedTab = last;
            doDelayReselectLastMenu();
            break;
        }
        default:
            break;
    }
}

void ShipRDCenterFrame::doDelayReselectLastMenu() {
    // Drops a timer that is still waiting, so repeated taps on tab 4 leave one pending call and
    // restart the delay.
    unschedule(ENGINE_TIMER(ShipRDCenterFrame::onDelayReselectLastMenu));
    scheduleOnce(ENGINE_TIMER(ShipRDCenterFrame::onDelayReselectLastMenu), kReselectDelay);
}

void ShipRDCenterFrame::onDelayReselectLastMenu(float) {
    // Reads the tab when the timer fires, so if another tab was chosen in the meantime, that one
    // is selected and not the older one.
    if (m_tabs) m_tabs->setSelectedID(m_selectedTab, false);
}

void ShipRDCenterFrame::loadBlueprintList(int bodyType) {
    if (!m_list) return;
    // The loaders only append, so the old rows must go first.
    m_list->removeAllButton();
    m_rowCounter = 0;
    loadReadyBlueprintList(bodyType);
    loadUnreadyBlueprintList(bodyType);
}

void ShipRDCenterFrame::loadReadyBlueprintList(int bodyType) {
    if (!m_list) return;
    // Held in a local vector, so adding rows cannot disturb the loop.
    const std::vector<int32_t> ready = ships()->getReadyBlueprintIDVect();
    for (int32_t id : ready) {
        if (!isBluePrintAccept(id, bodyType)) continue;
        ShipRDBlueprintItem* row = ShipRDBlueprintItem::create(id, false);
        if (!row) continue;
        m_list->addButton(row, true, nullptr, nullptr, -1);
        fitRow(row, id);
    }
}

void ShipRDCenterFrame::loadUnreadyBlueprintList(int bodyType) {
    if (!m_list) return;
    const std::vector<int32_t> locked = ships()->getLockedBlueprintIDVect();
    for (int32_t id : locked) {
        if (!isBluePrintAccept(id, bodyType)) continue;
        ShipRDBlueprintItem* row = ShipRDBlueprintItem::create(id, true);
        if (!row) continue;
        m_list->addButton(row, true, nullptr, nullptr, -1);
        fitRow(row, id);
        row->setIndex(m_rowCounter++);
    }
}

void ShipRDCenterFrame::onItemClicked(engine::Node* sender, void*) {
    // The cast accepts a null sender and gives null, so it may stand before the test. A sender
    // that is no blueprint card takes the second branch.
    auto* row = dynamic_cast<ShipRDBlueprintItem*>(sender);
    if (!sender) return;
    const int tag = sender->getTag();
    if (row && row->isLocked())
        ShipRDCenter_ShowShipBlueprintModelViewerWithModelId(tag, true);
    else
        ShipRDCenter_ShowShipBlueprintModelViewer(tag, true);
}

void ShipRDCenterFrame::showNewUnloadBlueprintList() {
    if (!m_panel) return;
    AudioPlayer::getInstance()->play(kPanelSound);
    // Cleared before the empty check below, so an unlock with nothing to list does not come up
    // again on the next entry.
    ships()->resetNewUnloadShipBlueprintStatus();
    const int level =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(kResearchBuilding);
    const std::vector<ShipInfoCtrl::SShipBlueprintLvMeta> opened =
        ships()->getBuildingLvOpendBlueprint(level);
    if (opened.empty()) return;
    engine::Node* top = FindControl("1", m_panel);
    engine::Node* bottom = FindControl("2", m_panel);
    engine::Node* flash = FindControl("5", m_panel);
    if (m_panelTitle) {
        // Levels count from 0 in the data and from 1 on screen: level 4 is shown as 5.
        const char* key = "ShipRDCenterFrame_5";
        m_panelTitle->setString(ZurEvadi::stringWithFormat(CCLocalizedString(key, key), level + 1));
    }
    if (m_panelList) {
        m_panelList->removeAllButton();
        for (const ShipInfoCtrl::SShipBlueprintLvMeta& meta : opened) {
            // A superseded blueprint gets no row.
            if (meta.superseded) continue;
            if (ShipNewUnlockBlueprint* row = ShipNewUnlockBlueprint::create(meta.blueprintId))
                m_panelList->addButton(row, true, nullptr, nullptr, -1);
        }
    }
    using namespace engine;
    const Size2 win = Stage::get().winSize();
    const float w = win.width, h = win.height;
    // Stops what the node was doing first; a slide left over from an earlier opening or closing
    // would otherwise move it at the same time as the new one.
    auto run = [](Node* node, Action* sequence) {
        if (!node) return;
        node->stopAllActions();
        node->runAction(sequence);
    };
    // The two bands appear 46 from the middle after 0.48 s and move 134 further apart within 0.2
    // s. With a height of 640 this one goes from 274 to 140 and the other from 366 to 500.
    run(top, ActionSequence::create({ActionHide::create(), ActionDelay::create(0.2f),
                                     ActionPlace::create(Vec2(w / 2, h / 2 - 46)), ActionDelay::create(0.28f),
                                     ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(0, -134))}));
    run(bottom,
        ActionSequence::create({ActionHide::create(), ActionDelay::create(0.2f),
                                ActionPlace::create(Vec2(w / 2, h / 2 + 46)), ActionDelay::create(0.28f),
                                ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(0, 134))}));
    // The flash shows at 0.2 s and is squeezed to zero height by 0.5 s, about when the bands
    // appear.
    run(flash, ActionSequence::create({ActionHide::create(), ActionDelay::create(0.2f),
                                       ActionScaleTo::create(0.f, 4.6f), ActionShow::create(),
                                       ActionScaleTo::create(0.3f, 4.f, 0.f), ActionHide::create()}));
    // Waits until 0.68 s, when the bands have stopped, then comes in from one side: with a width
    // of 960, from -480 to 480, the middle. The list comes from the other side, 1440 to 480.
    run(m_panelTitle,
        ActionSequence::create({ActionHide::create(), ActionDelay::create(0.2f),
                                ActionPlace::create(Vec2(-w / 2, h / 2 + 85)), ActionDelay::create(0.48f),
                                ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(w, 0))}));
    // This sequence also carries the automatic close, 6 s after the list has arrived, or 6.88 s
    // after the start. Stopping the list's actions therefore cancels the close too.
    run(m_panelList,
        ActionSequence::create(
            {ActionHide::create(), ActionDelay::create(0.2f), ActionPlace::create(Vec2(1.5f * w, h / 2 + 60)),
             ActionDelay::create(0.48f), ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(-w, 0)),
             ActionDelay::create(6.f),
             ActionCall::create(this, ENGINE_CALLND(ShipRDCenterFrame::onAutoCloseNewUnloadBlueprintPanel),
                                nullptr)}));
    // Shown last, when the parts found have their sequences, which each begin by hiding the node.
    m_panel->setVisible(true);
}

void ShipRDCenterFrame::onAutoCloseNewUnloadBlueprintPanel(engine::Node*, void*) {
    if (!m_panel) return;
    using namespace engine;
    const Size2 win = Stage::get().winSize();
    engine::Node* top = FindControl("1", m_panel);
    engine::Node* bottom = FindControl("2", m_panel);
    engine::Node* flash = FindControl("5", m_panel);
    // The target is a fixed point, the one where the opening placed the band, so closing works
    // from any position, even halfway through the slide.
    if (top) {
        top->stopAllActions();
        top->runAction(ActionMoveTo::create(0.2f, Vec2(win.width / 2, win.height / 2 - 46)));
    }
    if (bottom) {
        bottom->stopAllActions();
        bottom->runAction(ActionMoveTo::create(0.2f, Vec2(win.width / 2, win.height / 2 + 46)));
    }
    // Stopping the list here also removes its waiting automatic close, so a touch outside does not
    // lead to a second close later.
    for (Node* node : {static_cast<Node*>(m_panelTitle), static_cast<Node*>(m_panelList), flash}) {
        if (!node) continue;
        node->stopAllActions();
        node->setVisible(false);
    }
    m_panel->stopAllActions();
    // The panel stays visible for the 0.2 s the bands need to come together; hiding it at once
    // would cut their movement off.
    m_panel->runAction(ActionSequence::create({ActionDelay::create(0.2f), ActionHide::create()}));
}
