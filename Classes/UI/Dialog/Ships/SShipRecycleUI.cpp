/*
 * Lists the ships that can be recycled and keeps the rows in step with the stock. A stock reply
 * rebuilds the rows from scratch; a recycle reply, or entering with rows present, goes through
 * updateRecycleShip, which drops used-up models and renumbers the rest. The list and m_rows hold
 * the same row objects, so a row that goes must leave both. Rebuilds end in onTypeClick, which
 * applies the kind filter.
 */
#include "UI/Dialog/Ships/SShipRecycleUI.h"

#include <cstdlib>

#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Ships/SShipRecycleReport.h"
#include "UI/Dialog/Ships/SShipRecycleUIItem.h"
#include "UI/Dialog/Ships/ShipRowParts.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "engine/Notifier.h"
#include "engine/ObjectArray.h"

SShipRecycleUI::SShipRecycleUI(bool ownDialog) : SDialogBase(kLayout, kPriority), m_ownDialog(ownDialog) {
    // The array comes from create() without a lasting reference, so it is retained here and
    // released in the destructor.
    m_rows = engine::ObjectArray::create();
    m_rows->retain();
}

SShipRecycleUI::~SShipRecycleUI() {
    engine::Notifier::get().removeAllObservers(this);
    m_rows->release();
}

size_t SShipRecycleUI::rowCount() const {
    return m_rows->count();
}

void SShipRecycleUI::afterInit() {
    SDialogBase::afterInit();
    if (!m_ownDialog)
        if (engine::Node* frame = FindControl("1")) frame->removeFromParentAndCleanup(true);
    if (FindControl(&m_list, "5")) {
        m_list->setMargin(7);
        m_list->setCallback(this, ENGINE_CALLND(SShipRecycleUI::onItemClick));
    }
    if (FindControl(&m_tabs, "6")) m_tabs->setCallback(this, ENGINE_CALLND(SShipRecycleUI::onTypeClick));
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
}

void SShipRecycleUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& notifier = engine::Notifier::get();
    // Removing first keeps one registration per message even if the page enters twice without an
    // exit; a doubled one would handle a single reply twice.
    notifier.removeObserver(this, "1365");
    notifier.removeObserver(this, "1319");
    notifier.addObserver(this, ENGINE_NOTIFY(SShipRecycleUI::onReciveRecycleShip), "1365");
    notifier.addObserver(this, ENGINE_NOTIFY(SShipRecycleUI::onRESP_ARRANGESHIPTEAM), "1319");
    if (m_list && m_list->count() == 0)
        onTypeClick(nullptr, nullptr);
    else
        updateRecycleShip();
}

void SShipRecycleUI::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.removeObserver(this, "1365");
    notifier.removeObserver(this, "1319");
    SDialogBase::onExit();
}

// Empties the list and m_rows together before refilling, so no row of the former stock stays
// behind in either. Models with a count of zero or less get no row.
void SShipRecycleUI::onRESP_ARRANGESHIPTEAM(engine::Object*) {
    if (m_list) m_list->removeAllButton();
    m_rows->removeAll();
    if (m_list == nullptr) return;
    for (const auto& entry : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipArrageInfo()) {
        if (entry.second.shipCount <= 0) continue;
        SShipRecycleUIItem* row = ShipRowParts::newRow(m_list, SShipRecycleUIItem::kRecycleRow);
        if (row == nullptr) continue;
        m_rows->add(row);
        // The map key is the model's number as text: "12" gives type 12. The design id from the
        // entry is kept apart, as the stock count is looked up by it.
        row->setType(std::atoll(entry.first.c_str()));
        row->setID64(entry.second.designId);
        ShipRowParts::fitRow(m_list, row);
    }
    onTypeClick(nullptr, nullptr);
}

void SShipRecycleUI::onTypeClick(engine::Node* sender, void*) {
    ShipRowParts::showKind(m_list, m_rows, sender);
}

void SShipRecycleUI::updateRecycleShip() {
    if (m_list == nullptr) return;
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    int index = 0;
    // The index moves on only past a button that stays, since a removal shifts the next one into
    // its place. With rows A, B, C and no ships left of B: A gets index 0, B goes at i = 1, C is
    // then read at i = 1 and gets index 1.
    for (size_t i = 0; i < m_list->getButtons().size();) {
        auto* row = dynamic_cast<SShipRecycleUIItem*>(m_list->getButtons()[i]);
        if (row == nullptr) {
            ++i;
            continue;
        }
        if (ships->getShipNum(row->getID64()) == 0) {
            // Keeps the row alive while the list and then m_rows let go of it; the pointer is
            // still needed for the search in between.
            row->retain();
            m_list->removeButton(row, true);
            const size_t at = m_rows->indexOf(row);
            if (at != engine::ObjectArray::npos) m_rows->removeAt(at);
            row->release();
            continue;
        }
        row->setIndex(index++);
        row->setDataDirty(true);
        ++i;
    }
    m_list->updateAllButtonPos();
}

// The rows are refreshed before the record is checked, so a short reply still updates the page and
// loses just the report. The 12 bytes cover the last field read, four bytes at offset 8. That
// field is passed as the first amount, the one at offset 4 as the second.
void SShipRecycleUI::onReciveRecycleShip(engine::Object* message) {
    updateRecycleShip();
    SMessage* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || msg->GetMsgLength() < 12 || msg->getMsgData() == nullptr) {
        engine::Log::print("SShipRecycleUI::onReciveRecycleShip() short record");
        return;
    }
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    const ShipModelInfoEx* model = ships->GetShipModelInfo(ships->getLastDestroyShipModelId(), true);
    // An unknown model gives an empty name, and the report is still shown.
    SShipRecycleReport::showRecycleReport(model ? model->name : "", ships->getLastDestroyShipNum(),
                                          msgfield::read32(msg->getMsgData() + 8),
                                          msgfield::read32(msg->getMsgData() + 4));
}

void SShipRecycleUI::onItemClick(engine::Node* sender, void*) {
    // Senders that aren't recycle rows, null included, fail the cast and open nothing.
    if (auto* row = dynamic_cast<SShipRecycleUIItem*>(sender)) SShipInfoUI::show(row->getType(), true);
}
