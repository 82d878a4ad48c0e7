/*
 * Keeps the repair page's rows in step with the server's replies. The full list message rebuilds
 * the rows, a repair reply lowers one row's count, and a one-second timer takes finished rows
 * away. m_rows holds the rows whatever tab is chosen, while m_list holds those on show, so a
 * change to the set of rows has to reach both. Tag -1 is the shared mark for a finished row: the
 * repair reply sets it, and the timer, the speed-up handler and the index numbering look for it.
 */
#include "UI/Dialog/Ships/SShipRepairUI.h"

#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Ships/SShipRecycleUIItem.h"
#include "UI/Dialog/Ships/ShipRowParts.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "engine/Notifier.h"
#include "engine/ObjectArray.h"

namespace {
const char* const kIds[] = {"1423", "1421", "2653"};
}  // namespace

SShipRepairUI::SShipRepairUI(bool ownDialog) : SDialogBase(kLayout, kPriority), m_ownDialog(ownDialog) {
    // create() returns an autoreleased array, so it is retained here and released in the
    // destructor.
    m_rows = engine::ObjectArray::create();
    m_rows->retain();
}

SShipRepairUI::~SShipRepairUI() {
    engine::Notifier::get().removeAllObservers(this);
    m_rows->release();
}

size_t SShipRepairUI::rowCount() const {
    return m_rows->count();
}

SShipRecycleUIItem* SShipRepairUI::rowAt(size_t index) const {
    return index < m_rows->count() ? static_cast<SShipRecycleUIItem*>(m_rows->at(index)) : nullptr;
}

void SShipRepairUI::afterInit() {
    SDialogBase::afterInit();
    // As a page of the station it drops its own frame, since the station supplies one.
    if (!m_ownDialog)
        if (engine::Node* frame = FindControl("1")) frame->removeFromParentAndCleanup(true);
    if (FindControl(&m_list, "5")) m_list->setCallback(this, ENGINE_CALLND(SShipRepairUI::onItemClick));
    if (FindControl(&m_tabs, "6")) m_tabs->setCallback(this, ENGINE_CALLND(SShipRepairUI::onTypeClick));
    if (m_list) m_list->removeAllButton();
    m_rows->removeAll();
    // On its own it asks for the damaged ships itself (the station asks for both pages).
    if (m_ownDialog) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BRUISESHIPINFO();
}

void SShipRepairUI::onEnter() {
    SDialogBase::onEnter();
    // An empty list is filled again from m_rows by a tab pass with no sender; otherwise the rows
    // only need new positions.
    if (m_list && m_list->count() == 0)
        onTypeClick(nullptr, nullptr);
    else
        UpdateRepairShip();
    engine::Notifier& notifier = engine::Notifier::get();
    // Removing first keeps one registration per message even if the page enters twice without an
    // exit.
    for (const char* id : kIds) notifier.removeObserver(this, id);
    notifier.addObserver(this, ENGINE_NOTIFY(SShipRepairUI::onReciveRepairShip), "1423");
    notifier.addObserver(this, ENGINE_NOTIFY(SShipRepairUI::onReciveRepairShipSpeedUp), "1421");
    notifier.addObserver(this, ENGINE_NOTIFY(SShipRepairUI::onReceiveAllRepairShip), "2653");
    // Started on every entry, so finished rows also go after a return from a dialog above.
    unschedule(ENGINE_TIMER(SShipRepairUI::DeleteRepairShip));
    schedule(ENGINE_TIMER(SShipRepairUI::DeleteRepairShip), 1.0f);
}

void SShipRepairUI::onExit() {
    unschedule(ENGINE_TIMER(SShipRepairUI::DeleteRepairShip));
    engine::Notifier& notifier = engine::Notifier::get();
    for (const char* id : kIds) notifier.removeObserver(this, id);
    SDialogBase::onExit();
}

void SShipRepairUI::onReceiveAllRepairShip(engine::Object*) {
    if (m_list) m_list->removeAllButton();
    m_rows->removeAll();
    if (m_list == nullptr) return;
    // Each entry pairs a model id with its number of damaged ships.
    for (const auto& entry : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl()->GetBruiseShipInfo()) {
        SShipRecycleUIItem* row = ShipRowParts::newRow(m_list, SShipRecycleUIItem::kRepairRow);
        if (row == nullptr) continue;
        row->setTag(static_cast<int>(static_cast<uint32_t>(entry.first & 0xFFFFFFFF)));
        // Both ids get the model: the row's hull kind and quantity box use the 64-bit id, its
        // figures and info view use the type.
        row->setID64(entry.first);
        row->setType(entry.first);
        row->setShipsNum(entry.second);
        m_rows->add(row);
        ShipRowParts::fitRow(m_list, row);
    }
    // The new rows go through the tab filter last, once m_rows is complete.
    onTypeClick(nullptr, nullptr);
}

void SShipRepairUI::onTypeClick(engine::Node* sender, void*) {
    ShipRowParts::showKind(m_list, m_rows, sender);
}

void SShipRepairUI::onReciveRepairShip(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    // The last field read is 4 bytes at offset 16, hence the minimum of 20. The other fields are a
    // 32-bit result at 4, where anything but 0 ends the handling, and the 64-bit model id at 8.
    if (msg == nullptr || msg->GetMsgLength() < 20 || msg->getMsgData() == nullptr) {
        engine::Log::print("SShipRepairUI::onReciveRepairShip() short record");
        return;
    }
    const char* data = msg->getMsgData();
    if (msgfield::read32(data + 4) != 0) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
    const int64_t model = msgfield::read64(data + 8);
    const int repaired = msgfield::read32(data + 16);
    for (size_t i = 0; i < m_rows->count(); ++i) {
        auto* row = static_cast<SShipRecycleUIItem*>(m_rows->at(i));
        if (row->getID64() != model) continue;
        const int ships = row->getShipsNum();
        // With 10 damaged ships, a reply of 4 leaves 6. A reply of 12, or a negative one, falls
        // outside 0 to 10 and leaves 0, so the count never goes below zero.
        row->setShipsNum(repaired >= 0 && repaired <= ships ? ships - repaired : 0);
        if (row->getShipsNum() == 0) row->setTag(-1);
        row->setDataDirty(true);
        return;
    }
}

void SShipRepairUI::onReciveRepairShipSpeedUp(engine::Object*) {
    if (m_list == nullptr) return;
    // Changes no count: it only marks the first finished row still in the list for a refresh.
    for (SScale9Button* b : m_list->getButtons())
        if (b->getTag() == -1) {
            if (auto* row = dynamic_cast<SShipRecycleUIItem*>(b)) row->setDataDirty(true);
            return;
        }
}

void SShipRepairUI::DeleteRepairShip(float) {
    if (m_list == nullptr) return;
    m_list->removeButtonByTag(-1, true);
    // Drops at most one row from m_rows per tick and stops there, as removing shifts the later
    // indexes.
    for (size_t i = 0; i < m_rows->count(); ++i)
        if (m_rows->at(i) && static_cast<SShipRecycleUIItem*>(m_rows->at(i))->getTag() == -1) {
            m_rows->removeAt(i);
            break;
        }
    UpdateRepairShip();
}

void SShipRepairUI::UpdateRepairShip() {
    if (m_list == nullptr) return;
    int index = 0;
    // Finished rows get index 0 and use up no number, so the others close ranks: for three rows
    // with the middle one finished, the indexes are 0, 0, 1.
    for (SScale9Button* b : m_list->getButtons()) b->setIndex(b->getTag() == -1 ? 0 : index++);
    m_list->updateAllButtonPos();
}

void SShipRepairUI::onItemClick(engine::Node* sender, void*) {
    if (auto* row = dynamic_cast<SShipRecycleUIItem*>(sender)) SShipInfoUI::show(row->getType(), true);
}
