/*
 * Keeps a selectable list of fleets for one star and the set of team ids picked from it. A derived
 * page fills the list in setInfo through resetRows and addRow; onShow calls setInfo again with the
 * star held by the current dialog. Clicks change the selection, the count label and the action
 * button together, and the action button runs the derived Fight. Network replies find their row by
 * team id and update that row alone.
 */
#include "UI/Dialog/Alliance/SCorpsResourceFleetPage.h"

#include <algorithm>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetItem.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

// The vector holds bare pointers, so the id strings must outlive the page; onShow and onHide both
// walk it, which keeps adding and removing observers in step.
SCorpsResourceFleetPage::SCorpsResourceFleetPage(const char* fileName, int priority,
                                                 std::vector<const char*> observed)
    : SFileNode(fileName, priority), m_observed(std::move(observed)) {}

// The notifier holds this page as a target, so it must be dropped here in case the page is
// destroyed without onHide.
SCorpsResourceFleetPage::~SCorpsResourceFleetPage() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsResourceFleetPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_list, "4");
    if (FindControl(&m_countLabel, "5")) CacheLabelFormat(m_countLabel);
    FindControl(&m_action, "6");
    if (m_list) m_list->setCallback(this, ENGINE_CALLND(SCorpsResourceFleetPage::onFleetClick));
    if (m_action) m_action->setTapFunc(this, ENGINE_CALLND(SCorpsResourceFleetPage::onButtonClick));
    return true;
}

void SCorpsResourceFleetPage::onShow() {
    for (const char* id : m_observed)
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SCorpsResourceFleetPage::onNetMsg), id);
    // Without a fleet dialog as the current dialog the rows stay as they were.
    if (SCorpsResourceFleetUI* dialog =
            dynamic_cast<SCorpsResourceFleetUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
        setInfo(dialog->getStarId(), dialog->getFleetLimit(), dialog->getStarIndex());
}

void SCorpsResourceFleetPage::onHide() {
    for (const char* id : m_observed) engine::Notifier::get().removeObserver(this, id);
}

// The star is stored even when there is no list, so getStarId and getStarIndex follow the last
// call.
bool SCorpsResourceFleetPage::resetRows(int64_t starId, int starIndex) {
    m_starIndex = starIndex;
    m_starId = starId;
    m_selectedCount = 0;
    m_selectedIds.clear();
    if (!m_list) return false;
    m_list->removeAllButton();
    return true;
}

SCorpsResourceFleetItem* SCorpsResourceFleetPage::rowOf(int64_t teamId) const {
    if (!m_list) return nullptr;
    // The first button with the id decides; if it is of another class the result is null.
    for (SScale9Button* b : m_list->getButtons())
        if (b && b->getID64() == teamId) return dynamic_cast<SCorpsResourceFleetItem*>(b);
    return nullptr;
}

SCorpsResourceFleetItem* SCorpsResourceFleetPage::addRow(int64_t teamId) {
    SCorpsResourceFleetItem* row = SCorpsResourceFleetItem::create();
    if (!row || !m_list) return nullptr;
    // rowOf searches by this id, so a row without it would get no replies.
    row->setID64(teamId);
    m_list->addButton(row, true, nullptr, nullptr, -1);
    // The row takes its place from the list, so this and updatePos follow addButton.
    row->setListInfo(m_list->getDimension(), m_list->getDirectory() == 0, true);
    row->updatePos();
    return row;
}

void SCorpsResourceFleetPage::refreshCount() {
    if (m_countLabel) UpdateLabelFormat(m_countLabel, static_cast<int>(m_selectedIds.size()), countBase());
}

void SCorpsResourceFleetPage::onFleetClick(engine::Node* sender, void*) {
    SCorpsResourceFleetItem* row = dynamic_cast<SCorpsResourceFleetItem*>(sender);
    if (!row) return;
    // The row's state must already be switched when this runs: selected now means it was just
    // picked. The count and m_selectedIds have to change together.
    m_selectedCount += row->IsSelected() ? 1 : -1;
    if (m_action) m_action->Enabled(m_selectedCount > 0);
    if (row->IsSelected()) {
        m_selectedIds.push_back(row->getID64());
    } else {
        // Erasing keeps the order of the rest: with 7, 9, 8 picked, dropping 9 leaves 7, 8.
        auto it = std::find(m_selectedIds.begin(), m_selectedIds.end(), row->getID64());
        if (it != m_selectedIds.end()) m_selectedIds.erase(it);
    }
    refreshCount();
}

void SCorpsResourceFleetPage::onButtonClick(engine::Node* sender, void*) {
    if (sender && sender == m_action) Fight();
}

void SCorpsResourceFleetPage::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    const char* data = msg->getMsgData();
    // A message without data counts as length 0, so the length checks below reject it before a
    // read.
    const int length = data ? msg->GetMsgLength() : 0;
    if (msg->GetMsgIDInt() == 1372) {
        int64_t teamId = 0;
        // The team id takes bytes 4 to 11, hence at least 12 bytes.
        if (length < 12) return;
        std::memcpy(&teamId, data + 4, sizeof(teamId));
        if (SCorpsResourceFleetItem* row = rowOf(teamId)) {
            row->setDataDirty(true);
            row->updateData();
        }
    } else if (msg->GetMsgIDInt() == 1329) {
        int64_t teamId = 0;
        int32_t loaded = 0;
        if (length < 24) {
            engine::Log::print("SCorpsResourceFleetPage::onNetMsg() 1329 of %d bytes is too short", length);
            return;
        }
        // The id takes bytes 12 to 19 and the loaded amount bytes 20 to 23, hence the 24 above.
        // Copying avoids reading unaligned values in place.
        std::memcpy(&teamId, data + 12, sizeof(teamId));
        std::memcpy(&loaded, data + 20, sizeof(loaded));
        SCorpsResourceFleetItem* row = rowOf(teamId);
        if (!row) return;
        // The reply carries an increase, not a total: a row at 200 with 50 loaded goes to 250.
        // NeedHe3 is asked afterwards so that it reflects the new amount.
        row->UpdateHe3(row->He3() + loaded);
        // A remaining need opens the purchase box with the row as the receiver of the
        // confirmation; 0 shows the alert. The clamp keeps a negative need from turning into a
        // huge unsigned number.
        if (const int need = row->NeedHe3())
            SBuyResourceBox::show(0, static_cast<uint32_t>(need > 0 ? need : 0), 0,
                                  CCLocalizedString("FleetListItem1"), row,
                                  ENGINE_CALLND(SCorpsResourceFleetItem::onConfirmSupplyFull), nullptr);
        else
            Alert::getInstance()->show(CCLocalizedString("FleetListItem0"), 3.5f);
    }
}
