/*
 * Lets the player pick fleets from a list and sends the pick to the server. onEnter resets the
 * selection, registers for the messages and fills the rows; each tap then goes through
 * onFleetClick, which keeps m_chosen, m_selectedCount, the count label and the confirm button in
 * step. onGoClick checks the pick and Fight sends it, but the dialog stays open until the server's
 * answer reports success.
 */
#include "UI/Dialog/BattleHub/SBattleUILeagueFleet.h"

#include <algorithm>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {

// Guide targets of the first four rows, in row order. They are not consecutive, since 223 belongs
// to the confirm button, so they cannot be computed from the row index.
const int kRowTargets[SBattleUILeagueFleet::kMaxFleets] = {222, 225, 226, 227};

void toast(const std::string& line) {
    Alert::getInstance()->show(line.c_str(), 3.5f);
}

// The value at `at` of a received record, when the record holds it.
template <typename T>
bool readAt(engine::Object* message, int at, T& out) {
    // The length test covers the whole value: an 8-byte id at offset 4 needs 12 bytes. On failure
    // `out` is left as it was. The bytes are copied because the record gives no guarantee that the
    // value is aligned for T.
    SMessage* msg = dynamic_cast<SMessage*>(message);
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < at + static_cast<int>(sizeof(T))) return false;
    std::memcpy(&out, msg->getMsgData() + at, sizeof(T));
    return true;
}

}  // namespace

SBattleUILeagueFleet::SBattleUILeagueFleet() : SDialogBase("SBattleUILeagueFleet.xml", -75, true) {}

// Covers a dialog destroyed while still registered; after a normal onExit the call does nothing.
SBattleUILeagueFleet::~SBattleUILeagueFleet() {
    observe(false);
}

// m_observing makes repeated calls harmless: without it a second observe(true) would register the
// same handlers again. Both branches must list the same messages.
void SBattleUILeagueFleet::observe(bool on) {
    if (on == m_observing) return;
    engine::Notifier& n = engine::Notifier::get();
    if (on) {
        n.addObserver(this, ENGINE_NOTIFY(SBattleUILeagueFleet::onRequestShipTeamInfo), "1372");
        n.addObserver(this, ENGINE_NOTIFY(SBattleUILeagueFleet::onRequestSetMatchShipTeam), "1456");
    } else {
        n.removeObserver(this, "1372");
        n.removeObserver(this, "1456");
    }
    m_observing = on;
}

void SBattleUILeagueFleet::findControls() {
    if (!FindControl("4")) return;
    if (FindControl(&m_fleetList, "4/4"))
        m_fleetList->setCallback(this, ENGINE_CALLND(SBattleUILeagueFleet::onFleetClick));
    // The label's text from the layout is its format and has to be cached before the first
    // UpdateLabelFormat replaces it with numbers.
    if (FindControl(&m_countLabel, "4/6")) CacheLabelFormat(m_countLabel);
    if (FindControl(&m_confirm, "4/1")) {
        m_confirm->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueFleet::onGoClick));
        m_confirm->setAudioEffect(4);
        if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->setGuideCMScale9Button(223, m_confirm, 0);
    }
    CMScale9Button* back = nullptr;
    if (FindControl(&back, "4/8")) back->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueFleet::onBackClick));
}

void SBattleUILeagueFleet::onEnter() {
    SDialogBase::onEnter();
    // m_fleetList doubles as the mark that the controls were found, so a later entry does not
    // repeat the lookup.
    if (!m_fleetList) findControls();
    if (m_confirm) m_confirm->Enabled(false);
    // The selection is cleared before UpdateData, which rebuilds the rows and shows a count of 0
    // but leaves m_chosen and m_selectedCount alone.
    m_selectedCount = 0;
    m_chosen.clear();
    observe(true);
    UpdateData();
}

void SBattleUILeagueFleet::onExit() {
    observe(false);
    SDialogBase::onExit();
}

void SBattleUILeagueFleet::UpdateData() {
    m_max = kMaxFleets;
    if (m_countLabel) UpdateLabelFormat(m_countLabel, 0, m_max);
    if (!m_fleetList) return;
    m_fleetList->removeAllButton();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    for (const auto& entry : hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()) {
        SEctypeMapFleetItem* row = SEctypeMapFleetItem::create();
        if (!row) continue;
        // The map's key is the fleet id as decimal text. The row carries it as a number, which is
        // how onFleetClick and onRequestShipTeamInfo identify the fleet.
        row->setID64(ZurEvadi::atoi64(entry.first));
        m_fleetList->addButton(row, true, nullptr, nullptr, -1);
    }
    if (!STaskGuideUI::hasInstance()) return;
    const std::vector<SScale9Button*>& rows = m_fleetList->getButtons();
    // Lists shorter than four rows are fine: both limits are tested, and i must stay below
    // kMaxFleets to index kRowTargets.
    for (size_t i = 0; i < rows.size() && i < kMaxFleets; ++i)
        STaskGuideUI::getInstance()->setGuideScale9Button(kRowTargets[i], rows[i], 0);
}

void SBattleUILeagueFleet::onFleetClick(engine::Node* sender, void*) {
    auto* row = dynamic_cast<SEctypeMapFleetItem*>(sender);
    if (!row) return;
    // The row has already switched its state when this runs, so IsSelected tells the new one. With
    // four fleets chosen, a tap on a fifth arrives as selected and is switched back here, before
    // any count changes.
    const bool selected = row->IsSelected();
    if (selected && static_cast<int>(m_chosen.size()) >= m_max) {
        row->setSelected(false);
        toast(CCLocalizedString("SDispatchFleetPVPUI_10"));
        return;
    }
    m_selectedCount += selected ? 1 : -1;
    if (m_confirm) m_confirm->Enabled(m_selectedCount > 0);
    if (selected) {
        m_chosen.push_back(row->getID64());
    } else {
        // Erasing keeps the order of the others: after choosing 7, 8 and 9, dropping 8 leaves 7,
        // 9, and choosing it again puts it last.
        auto it = std::find(m_chosen.begin(), m_chosen.end(), row->getID64());
        if (it != m_chosen.end()) m_chosen.erase(it);
    }
    if (m_countLabel) UpdateLabelFormat(m_countLabel, static_cast<int>(m_chosen.size()), m_max);
}

void SBattleUILeagueFleet::onGoClick(engine::Node*, void*) {
    // onFleetClick already holds the pick to m_max and disables the button at zero; these tests
    // guard the request itself against both cases.
    if (static_cast<int>(m_chosen.size()) > m_max) {
        toast(ZurEvadi::formatKey("BattleTXT08", m_max));
        return;
    }
    if (m_chosen.empty()) {
        toast(CCLocalizedString("SBattleUILeagueFleet_0"));
        return;
    }
    Fight();
}

// Sends a fixed array of four ids with the number in use; unused places stay 0. Two chosen fleets
// give {a, b, 0, 0} and a count of 2.
void SBattleUILeagueFleet::Fight() {
    long long ids[kMaxFleets] = {};
    const size_t n = std::min(m_chosen.size(), static_cast<size_t>(kMaxFleets));
    for (size_t i = 0; i < n; ++i) ids[i] = m_chosen[i];
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SET_MATCHSHIPTEAM(ids, static_cast<unsigned char>(n));
}

void SBattleUILeagueFleet::onBackClick(engine::Node*, void*) {
    onDialogReturn(nullptr, nullptr);
}

// The id of the changed fleet is at offset 4. Its row is only marked dirty, so the list and the
// current selection stay as they are; a fleet without a row is ignored.
void SBattleUILeagueFleet::onRequestShipTeamInfo(engine::Object* message) {
    int64_t id = 0;
    if (!readAt(message, 4, id) || !m_fleetList) return;
    if (SScale9Button* row = m_fleetList->GetButtonByID64(id))
        if (auto* item = dynamic_cast<SEctypeMapFleetItem*>(row)) item->setDataDirty(true);
}

void SBattleUILeagueFleet::onRequestSetMatchShipTeam(engine::Object* message) {
    int32_t result = -1;
    if (!readAt(message, 4, result)) {
        engine::Log::print("SBattleUILeagueFleet::onRequestSetMatchShipTeam() 1456 too short");
        return;
    }
    // Success leaves by the same path as the back button. With any other result the dialog stays
    // open with its selection, so the player can try again.
    if (result == 0) onBackClick(nullptr, nullptr);
}
