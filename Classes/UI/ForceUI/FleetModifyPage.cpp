/*
 * Runs the dialog that assembles or edits one fleet: commander, name, attack settings and the
 * ships on its aprons. An opener calls setCommanderID or setFightShipteamInfo, which fill the
 * controls from a stored, requested or battle record. m_edit keeps the working state while the
 * dialog is out of the scene: saveCacheData writes the grid into it and loadCacheData puts it
 * back. Ships moved between apron and stock change the panel, the local stock and the totals
 * behind the summary labels together. Committing sends the fleet; the numbered answers then count
 * the He3, ask for more or close the dialog.
 */
#include "UI/ForceUI/FleetModifyPage.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/CKeyWords.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "DataCtrl/ShipTeamTypes.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/ForceUI/ShipChooseList.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

constexpr int kHelpDialog = 86;
const char kAttribMarkup[] =
    "<font color='#06f6ff' size='20'>%s</font><br/><font color='#FFFFFF' size='20'>%d</font>";
const char kNameTrim[] = " \f\n\t\r\v";

const char* text(const char* key) {
    return CCLocalizedString(key, key, false);
}

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

bool visitingOtherPlanet() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting;
}

// The record of a notification, at least `need` bytes; null (logged) otherwise.
const unsigned char* recordOf(engine::Object* object, int need, const char* where) {
    // A null object or one of another class gives a null message here, which ends in the same
    // refusal as a record that is too short.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    const unsigned char* data = msg ? reinterpret_cast<const unsigned char*>(msg->getMsgData()) : nullptr;
    const int length = msg ? msg->GetMsgLength() : 0;
    if (!data || length < need) {
        engine::Log::print("%s record of %d bytes, %d needed: ignored", where, length, need);
        return nullptr;
    }
    return data;
}

// Copies the value out byte by byte, because an int64_t at offset 12 need not be aligned for a
// direct read. The caller must have checked the length with recordOf: 12 + 8 needs 20 bytes.
template <class T>
T readAt(const unsigned char* data, size_t offset) {
    T value{};
    std::memcpy(&value, data + offset, sizeof(T));
    return value;
}

// The zero-terminated text of a fixed field, never read past it.
std::string boundedText(const char* field, size_t width) {
    // Without a zero inside the field memchr gives null, and the text is then the full width.
    const void* end = std::memchr(field, '\0', width);
    return std::string(field, end ? static_cast<const char*>(end) - field : width);
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int clampInt(long long value) {
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

}  // namespace

// ---- the private part -------------------------------------------------------------

void FleetModifyPage::FleetModifyPagePrivate::reset() {
    // With loaded at 0 the next fleet record may fill in the name, attack range and target again;
    // see setupArmadaInfo.
    loaded = 0;
    commanderId = -1;
    cachedFleetId = -1;
    fleetName.clear();
    reestApronMetaVector();
    attackRange = 0;
    attackTarget = 0;
    editType = ApronPanel::kEditReadOnly;
    resetShipModelInfoEx();
}

void FleetModifyPage::FleetModifyPagePrivate::setApronData(int index, int64_t model, int32_t body,
                                                           int32_t count) {
    // An index outside the grid is ignored; the vector holds kApronCount entries from
    // reestApronMetaVector on.
    if (index < 0 || index >= kApronCount) return;
    aprons[static_cast<size_t>(index)].setData(model, body, count);
}

// Replaces the whole vector, so it has exactly kApronCount empty entries afterwards and
// loadCacheData may index it without a further check.
void FleetModifyPage::FleetModifyPagePrivate::reestApronMetaVector() {
    aprons.assign(kApronCount, SApronMeta());
}

// Must accompany a recount of the aprons from nothing, since updateFleetAttribs adds to the totals
// and never starts them over.
void FleetModifyPage::FleetModifyPagePrivate::resetShipModelInfoEx() {
    totals = Totals();
    shipTotal = 0;
}

void FleetModifyPage::FleetModifyPagePrivate::generateDefaultFleetName(const std::string& commanderName) {
    fleetName = defaultFleetName(commanderName);
}

// Builds the suggested name from the commander's. Spaces become underscores because checkFleetName
// refuses a name with a space: "Red Fox" goes into the text as "Red_Fox". setCommanderID also
// calls this to recognise a name that was generated.
std::string FleetModifyPage::defaultFleetName(const std::string& commanderName) {
    std::string name = commanderName;
    std::replace(name.begin(), name.end(), ' ', '_');
    return ZurEvadi::formatKey("FleetModify_31", name);
}

// Shortens to at most `bytes` bytes without splitting a character. For 33 bytes that end in a
// three-byte character (bytes 30 to 32) and a limit of 32, the cut steps from 32 over 31 to 30,
// and 30 bytes remain.
std::string FleetModifyPage::fitUtf8(const std::string& text, size_t bytes) {
    if (text.size() <= bytes) return text;
    size_t cut = bytes;
    // Step back over continuation bytes to the start of the character cut through.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

// ---- life cycle ------------------------------------------------------------------------

FleetModifyPage::FleetModifyPage() : SDialogBase(kLayout, kPriority) {
    m_edit.reset();
}

FleetModifyPage::~FleetModifyPage() {
    // Repeats what onExit does, because requestArmadaInfo may register 1372 while the dialog is
    // not in the scene, when an opener calls setCommanderID early.
    for (int id : {1372, 1317, 1321, 1518, 1341, 1329}) unregisterNetMessage(id);
    // The stock this dialog changed locally comes back from the server; a
    // dialog outliving the connection (shut-down) starts no new one.
    if (NetCtrl* net = NetCtrl::existingNetCtrl()) net->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
}

void FleetModifyPage::preInit() {
    SDialogBase::preInit();
}

// Looks the controls up by their layout paths and connects their callbacks. A control the layout
// lacks is skipped here and tested for again where it is used, so the rest of the dialog still
// works.
void FleetModifyPage::afterInit() {
    if (FindControl(&m_closeBtn, "1/2"))
        m_closeBtn->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onDialogReturn));
    if (FindControl(&m_card, "2/5/7")) {
        m_card->setStateBtnVisible(false);
        m_card->setNameBackgroundVisible(false);
        m_card->setExpNodeVisible(false);
        m_card->setDetailBtnVisible(true);
        m_card->setTypeIconNodeVisible(false);
        m_card->setPhotoTouchable(true);
        m_card->setLevelShowOnBottomRight(true);
        m_card->setGemsNumNodeVisible(false);
        m_card->setTitleNodeVisible(false);
        m_card->setTitleNodeOnBottom(false);
        m_card->setClickItemCallback(this, ENGINE_CALLND(FleetModifyPage::onChangeCommander));
        m_card->setDetailCallback(this, ENGINE_CALLND(FleetModifyPage::onClickCommanderDetailBnt));
    }
    const char* attribPaths[3] = {"2/5/1/1", "2/5/2/1", "2/5/3/1"};
    for (int i = 0; i < 3; ++i) FindControl(&m_attribLabels[i], attribPaths[i]);
    if (FindControl(&m_nameField, "2/6/1/1")) m_nameField->setMaxCharCount(kNameChars);
    if (FindControl(&m_defaultNameBtn, "2/6/1/2"))
        m_defaultNameBtn->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onGeneraFleetNameClicked));
    if (FindControl(&m_rangePrev, "2/7/1"))
        m_rangePrev->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onAttackRangePrev));
    if (FindControl(&m_rangeNext, "2/7/2"))
        m_rangeNext->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onAttackRangeNext));
    if (FindControl(&m_targetPrev, "2/7/3"))
        m_targetPrev->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onAttackTargetPrev));
    if (FindControl(&m_targetNext, "2/7/4"))
        m_targetNext->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onAttackTargetNext));
    FindControl(&m_rangeLabel, "2/7/5");
    FindControl(&m_targetLabel, "2/7/6");
    // Looked up before the apron panel, which is handed this list a few lines below.
    FindControl(&m_shipList, "31");
    if (FindControl(&m_apronPanel, "2/9")) {
        m_apronPanel->setDoJoinCallback(this, ENGINE_CALLND(FleetModifyPage::onJoinShip));
        m_apronPanel->setEditApronCallback(this, ENGINE_CALLND(FleetModifyPage::onEditApron));
        m_apronPanel->setShipChooseList(m_shipList);
    }
    if (m_shipList) m_shipList->setVisible(false);
    m_toolBar = FindControl("2/10");
    if (FindControl(&m_commitBtn, "2/10/1/3")) {
        m_commitBtn->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onCommitBtnClicked));
        // Stays disabled until setCommanderID has an edit that can be committed.
        m_commitBtn->Enabled(false);
        if (STaskGuideUI::hasInstance())
            STaskGuideUI::getInstance()->setGuideCMScale9Button(kCommitTarget, m_commitBtn, 0);
    }
    if (FindControl(&m_saveBtn, "2/10/1/1"))
        m_saveBtn->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onSaveBtnClicked));
    if (FindControl(&m_loadBtn, "2/10/1/2"))
        m_loadBtn->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onLoadBtnClicked));
    if (FindControl(&m_autoBtn, "2/10/1/4"))
        m_autoBtn->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onAutoSetupTeamClicked));
    if (FindControl(&m_clearBtn, "2/10/2"))
        m_clearBtn->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onClearApronClicked));
    if (FindControl(&m_helpBtn, "2/10/3"))
        m_helpBtn->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onHelpBtnClicked));
    if (FindControl(&m_slotPanel, "3")) {
        m_slotPanel->setDestroyFun(this, ENGINE_CALLND(FleetModifyPage::onSlotPanelClose), 0.f);
        for (int i = 0; i < kSlotCount; ++i) {
            CMScale9Button* slot = nullptr;
            if (!FindControl(&slot, ZurEvadi::stringWithFormat("2/%d", i).c_str(), m_slotPanel)) continue;
            // The tag carries the slot index to onSaveLoadSlotClick, which knows the button by
            // nothing else.
            slot->setTag(i);
            slot->setTapFunc(this, ENGINE_CALLND(FleetModifyPage::onSaveLoadSlotClick));
        }
        m_slotPanel->setVisible(false);
    }
    if (!m_apronPanel || !m_nameField || !m_card)
        engine::Log::print("FleetModifyPage::afterInit() %s lacks the grid, the name field or the card",
                           getLayoutPath().c_str());
    // Asks for the ship stock, from which the auto setup and the saved formations take their
    // ships.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
}

// Registers the answers first and then restores the grid. 1372 is not among them:
// requestArmadaInfo registers it when it asks for a record, and onRecvArmadaInfo takes it off
// again.
void FleetModifyPage::onEnter() {
    SDialogBase::onEnter();
    registerNetMessage(1317, &FleetModifyPage::onResqCreateFleet);
    registerNetMessage(1321, &FleetModifyPage::onResqEditFleet);
    registerNetMessage(1518, &FleetModifyPage::onResqEditFleet2);
    registerNetMessage(1341, &FleetModifyPage::onRespDismissFleet);
    registerNetMessage(1329, &FleetModifyPage::onRespLoadShipteamGas);
    loadCacheData();
}

void FleetModifyPage::onExit() {
    for (int id : {1372, 1317, 1321, 1518, 1341, 1329}) unregisterNetMessage(id);
    m_awaitingRecord = false;
    SDialogBase::onExit();
}

void FleetModifyPage::onShowActionEnd() {
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

// Returns a reused dialog to the state of a new one. It has to run before the dialog opens for
// another fleet, since setCommanderID prefers a cached fleet id over the one passed to it.
void FleetModifyPage::clearCacheData() {
    m_edit.reset();
    m_previousCommander = -1;
    m_loadedHe3 = 0;
    m_newFleet = 1;
    m_modified = 0;
    m_pending.reset();
    // A reused dialog starts from empty aprons; the stock they held comes back
    // from the server.
    if (m_apronPanel) {
        for (int i = 0; i < m_apronPanel->apronCount(); ++i) m_apronPanel->setApronData(i, -1, -1, 0);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
    }
    if (m_slotPanel) m_slotPanel->setVisible(false);
    // What a battle view turned off.
    setArrowsTouchable(true);
    if (m_nameField) m_nameField->setReadOnly(false);
}

// Removes an earlier registration of the same id first, so that registering twice, as repeated
// record requests do with 1372, leaves one observer and the handler runs once. The notification
// name is the id in decimal, "1372" for 1372.
void FleetModifyPage::registerNetMessage(int id, Handler handler) {
    const std::string name = ZurEvadi::stringWithFormat("%d", id);
    engine::Notifier::get().removeObserver(this, name);
    engine::Notifier::get().addObserver(this, static_cast<engine::NotifyFn>(handler), name);
}

void FleetModifyPage::unregisterNetMessage(int id) {
    engine::Notifier::get().removeObserver(this, ZurEvadi::stringWithFormat("%d", id));
}

// ---- the openers' setters -------------------------------------------------------------

void FleetModifyPage::setShipTeamEidtType(ApronPanel::EShipTeamEditType type) {
    m_edit.editType = type;
    if (m_apronPanel) m_apronPanel->setShipTeamEidtType(type);
    if (m_card) m_card->setPhotoTouchable(type == ApronPanel::kEditOwnFleet);
}

// Opens the dialog for a commander and a fleet, or for a new fleet with fleet id -1. It is also
// the way back from the commander chooser; then m_edit still holds the fleet, the name and the
// aprons of the edit, and a different commander counts as a change.
void FleetModifyPage::setCommanderID(long long commanderId, long long fleetId) {
    m_modified = 0;
    m_newFleet = fleetId == -1 ? 1 : 0;
    if (m_edit.commanderId != -1 && m_edit.commanderId != commanderId) {
        // Keeps the first commander through several changes: going from 7 to 8 and then to 9
        // leaves 7 here. loadCacheData compares it with the current one, and the server's answers
        // to a create or an edit set it back to -1.
        if (m_previousCommander == -1) m_previousCommander = m_edit.commanderId;
        m_modified = 1;
    }
    // The card still shows the old commander here, so a name generated from it is recognised and
    // dropped, and setCommanderInfo makes one for the new commander. A name the player typed
    // stays. After setCommanderInfo this test would compare against the wrong commander.
    if (m_card && !m_edit.fleetName.empty() && m_edit.fleetName == defaultFleetName(m_card->getName()))
        m_edit.fleetName.clear();
    m_edit.commanderId = commanderId;
    // The first call adopts the fleet id; later calls keep the cached one, so a change of
    // commander stays with the fleet being edited whatever id is passed.
    if (m_edit.cachedFleetId == -1) {
        m_fleetId = fleetId;
        m_edit.cachedFleetId = fleetId;
    } else {
        m_fleetId = m_edit.cachedFleetId;
    }
    setCommanderInfo(commanderId);
    // Once loaded, the record is not fetched again, as setupArmadaFleet would overwrite the aprons
    // the player has changed.
    if (!m_edit.loaded) requestArmadaInfo(m_fleetId);
    const int type = m_edit.editType;
    if (m_card) m_card->setPhotoTouchable(type == ApronPanel::kEditOwnFleet);
    if (type == ApronPanel::kEditFromBattle) {
        setArrowsTouchable(false);
        if (m_nameField) m_nameField->setReadOnly(true);
        if (m_toolBar) m_toolBar->setVisible(false);
    } else {
        if (m_toolBar) m_toolBar->setVisible(type == ApronPanel::kEditOwnFleet);
        if (m_commitBtn) m_commitBtn->Enabled(true);
    }
    setShipTeamEidtType(static_cast<ApronPanel::EShipTeamEditType>(type));
    // A new fleet has no record to wait for. Counting it as loaded makes loadCacheData restore its
    // aprons on entering instead of showing the defaults.
    if (fleetId == -1) m_edit.loaded = 1;
}

// Shows the commander on the card and fits name and aprons to it. With -1 or a commander without a
// summary the card is left alone and the grid becomes read-only; setFightShipteamInfo uses this
// and fills the card from its record.
void FleetModifyPage::setCommanderInfo(long long commanderId) {
    MSG_RESP_COMMANDERBASEINFO_TEMP summary;
    if (commanderId != -1 && commanders()->getCommanderBaseInfo(commanderId, summary)) {
        if (m_card) {
            m_card->setCommanderID(commanderId);
            m_card->setDataDirty(true);
        }
        // Runs after the card has received the commander, because the default name is built from
        // the card's name.
        if (m_edit.fleetName.empty() && m_card) m_edit.generateDefaultFleetName(m_card->getName());
        // The name can be edited for a new fleet or an own fleet at home; a battle view or a fleet
        // away from home shows it read-only.
        if (m_nameField)
            m_nameField->setReadOnly(m_edit.editType == ApronPanel::kEditFromBattle ||
                                     (m_fleetId != -1 && !ships()->IsOwnShipInHome(m_fleetId)));
        setFleetName(m_edit.fleetName);
    } else if (m_apronPanel) {
        m_apronPanel->setShipTeamEidtType(ApronPanel::kEditReadOnly);
    }
    if (m_apronPanel) m_apronPanel->setCommanderId(commanderId);
    updateApronStatus(commanderId);
}

// Fits the grid to the commander: aprons above the level are closed and the ships on open ones cut
// down to the capacity. Ships taken off go back to the local stock and out of the totals. Without
// a commander or summary nothing changes.
void FleetModifyPage::updateApronStatus(long long commanderId) {
    if (commanderId == -1 || !m_apronPanel) return;
    const MSG_RESP_COMMANDERBASEINFO_TEMP* summary = commanders()->GetBaseInfoById(commanderId);
    if (!summary) return;
    const int level = summary->level;
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    for (int i = 0; i < kApronCount; ++i) {
        // Table entries count from 1, aprons from 0: apron 0 reads the "Level" of entry 1.
        const int required =
            BaseXMLReader::readInt(tables->FindAttribute(StaticTableSlot::Commander, 9, i + 1, "Level"));
        const bool open = level >= required;
        int64_t model = -1;
        int body = -1, count = 0;
        m_apronPanel->getApronData(i, model, body, count);
        // Return the ships before emptying an apron that closes, otherwise they would be missing
        // from both the grid and the stock.
        if (m_apronPanel->isApronOpened(i) && !open) {
            if (model != -1 && count > 0) {
                ships()->AddShipNum(model, count);
                updateFleetAttribs(body, model, -count);
            }
            m_apronPanel->setApronData(i, -1, -1, 0);
            count = 0;
        }
        m_apronPanel->setApronOpen(i, open);
        if (open && count >= 1) {
            // For 500 ships and a capacity of 300 the apron keeps 300, 200 return to the stock and
            // the totals change by -200. A negative capacity counts as 0, so no more ships come
            // back than were there.
            const int cap = ForceUI_GetCommanderShipCapacity(commanderId, body);
            if (cap < count) {
                m_apronPanel->setApronData(i, model, body, cap < 0 ? 0 : cap);
                ships()->AddShipNum(model, count - std::max(cap, 0));
                updateFleetAttribs(body, model, std::max(cap, 0) - count);
            }
        }
    }
}

// ---- loading the fleet ------------------------------------------------------------------

void FleetModifyPage::requestArmadaInfo(long long fleetId) {
    if (fleetId == -1) {
        setupArmadaDefaultInfo();
        setFleetName(m_edit.fleetName);
        return;
    }
    if (const MSG_RESP_SHIPTEAMINFO* stored = ships()->GetShipTeamInfo(fleetId)) {
        setupArmadaInfo(stored);
        return;
    }
    SWaitBox::show(1372, kWaitSeconds);
    // Registered before the request goes out, so that the answer finds its handler.
    registerNetMessage(1372, &FleetModifyPage::onRecvArmadaInfo);
    m_awaitingRecord = true;
    ships()->requestShipteamInfo(fleetId);
}

void FleetModifyPage::onRecvArmadaInfo(engine::Object* message) {
    const unsigned char* data = recordOf(message, static_cast<int>(sizeof(MSG_RESP_SHIPTEAMINFO)),
                                         "FleetModifyPage::onRecvArmadaInfo()");
    if (!data) return;
    MSG_RESP_SHIPTEAMINFO info;
    std::memcpy(static_cast<void*>(&info), data, sizeof(info));
    // A record of another fleet is passed over, and the handler stays registered for the one asked
    // for.
    if (info.fleetId != m_fleetId) return;
    unregisterNetMessage(1372);
    m_awaitingRecord = false;
    setupArmadaInfo(&info);
}

void FleetModifyPage::setupArmadaDefaultInfo() {
    refreshAttackLabels();
    setupArmadaDetailAttrib();
}

// Shows a fleet record, whether stored, received or built from a battle. The record must carry
// m_fleetId, so callers set that first.
void FleetModifyPage::setupArmadaInfo(const MSG_RESP_SHIPTEAMINFO* info) {
    if (!info || info->fleetId != m_fleetId) return;
    // Just the first record sets name, attack range and target. Later ones leave the player's
    // edits of these alone, though setupArmadaFleet still refills the aprons.
    if (!m_edit.loaded) {
        m_edit.loaded = 1;
        m_edit.fleetName = boundedText(info->fleetName, sizeof(info->fleetName));
        m_edit.attackRange = info->extra306[0];
        m_edit.attackTarget = info->extra306[1];
    }
    setFleetName(m_edit.fleetName);
    refreshAttackLabels();
    setupArmadaDetailAttrib();
    setupArmadaFleet(info);
}

// Copies the record's slots into both the cache and the panel and counts the totals anew. The
// totals are cleared first, otherwise a second record would count the ships twice. The stock is
// not touched, unlike in setArpronData, which takes its ships from there.
void FleetModifyPage::setupArmadaFleet(const MSG_RESP_SHIPTEAMINFO* info) {
    m_edit.reestApronMetaVector();
    m_edit.resetShipModelInfoEx();
    for (int i = 0; i < kApronCount; ++i) {
        const MSG_SHIPTEAM_BODY& slot = info->slots[i];
        m_edit.setApronData(i, slot.modelId, slot.bodyId, slot.shipCount);
        if (m_apronPanel) m_apronPanel->setApronData(i, slot.modelId, slot.bodyId, slot.shipCount);
        updateFleetAttribs(slot.bodyId, slot.modelId, slot.shipCount);
    }
    setupArmadaDetailAttrib();
}

// Opens the dialog as a read-only view of a fleet in battle. The battle record is copied into a
// fleet record, so that setupArmadaInfo can show it the way it shows a fleet from the server.
void FleetModifyPage::setFightShipteamInfo(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* fight) {
    if (!fight || fight->fleetId == -1) return;
    // Cleared so that setupArmadaInfo takes the name and attack settings from this record rather
    // than keeping those of an earlier edit.
    m_edit.loaded = 0;
    m_modified = 0;
    m_edit.commanderId = -1;
    m_edit.cachedFleetId = fight->fleetId;
    // Must be set before setupArmadaInfo, which turns away a record with a different fleet id.
    m_fleetId = fight->fleetId;
    setCommanderInfo(-1);
    if (m_card) m_card->setPhotoTouchable(false);
    m_edit.editType = ApronPanel::kEditFromBattle;
    setArrowsTouchable(false);
    const std::string name = boundedText(fight->fleetName, sizeof(fight->fleetName));
    if (m_nameField) {
        m_nameField->setReadOnly(true);
        m_nameField->setString(name.c_str());
    }
    if (m_toolBar) m_toolBar->setVisible(false);
    setShipTeamEidtType(ApronPanel::kEditFromBattle);

    MSG_RESP_SHIPTEAMINFO info;
    info.fleetId = fight->fleetId;
    info.value12 = fight->value128;
    info.cargo = fight->cargo;
    std::memcpy(info.fleetName, fight->fleetName, sizeof(info.fleetName));
    std::memcpy(info.commanderName, fight->commanderName, sizeof(info.commanderName));
    std::memcpy(info.ownerName, fight->ownerName, sizeof(info.ownerName));
    std::memcpy(info.fourthName, fight->fourthName, sizeof(info.fourthName));
    for (int i = 0; i < kApronCount; ++i) info.slots[i] = fight->slots[i];
    info.value304 = fight->value440;
    std::memcpy(info.extra306, fight->extra444, sizeof(info.extra306));
    setupArmadaInfo(&info);
    // setCommanderInfo(-1) above left the card alone, so it is filled from the record here.
    setupCommanderInfo(&info);
    m_edit.loaded = 1;
}

// Fills the card without a commander id: value304 gives the skill id, extra306[3] the card level
// and extra306[2] the level.
void FleetModifyPage::setupCommanderInfo(const MSG_RESP_SHIPTEAMINFO* info) {
    if (!info || !m_card) return;
    m_card->setSkillID(info->value304);
    m_card->setCardLevel(info->extra306[3]);
    m_card->setLevel(info->extra306[2]);
    m_card->setDataDirty(true);
}

// ---- summary ------------------------------------------------------------------------------

void FleetModifyPage::updateFleetAttribs(int body, long long model, int count) {
    ShipModelInfoEx* info = model != -1 && body != -1 ? ships()->GetShipModelInfo(model, true) : nullptr;
    if (info) {
        FleetModifyPagePrivate::Totals& t = m_edit.totals;
        m_edit.shipTotal = clampInt(static_cast<long long>(m_edit.shipTotal) + count);
        // Widened before multiplying, since the product of two ints can exceed an int for large
        // fleets.
        t.Locomotivity += static_cast<long long>(count) * info->Locomotivity;
        t.Storage += static_cast<long long>(count) * info->Storage;
        t.Supply += static_cast<double>(info->Supply) * count;
        t.defenceAssessment += static_cast<long long>(count) * info->defenceAssessment;
        t.attackAssessment += static_cast<long long>(count) * info->attackAssessment;
        if (t.Supply < 0) t.Supply = 0;
        if (t.defenceAssessment < 0) t.defenceAssessment = 0;
        if (t.attackAssessment < 0) t.attackAssessment = 0;
    }
    setupArmadaDetailAttrib();
}

// Writes the three summary figures from the totals: attack plus defence assessment, the average
// Locomotivity per ship, and Storage divided by Supply.
void FleetModifyPage::setupArmadaDetailAttrib() {
    const FleetModifyPagePrivate::Totals& t = m_edit.totals;
    const int total = m_edit.shipTotal;
    // Examples: 30 ships with Locomotivity 4 and 10 with 8 give 200 / 40 = 5; 10 ships with
    // Storage 60 and Supply 2 give 600 / 20 = 30. An empty fleet avoids the division by zero and
    // shows 0; ships without Supply show 100.
    const long long values[3] = {
        t.defenceAssessment + t.attackAssessment, total < 1 ? 0 : t.Locomotivity / total,
        t.Supply > 0 ? static_cast<long long>(static_cast<double>(t.Storage) / t.Supply)
                     : (total >= 1 ? 100 : 0)};
    const char* captions[3] = {"FleetModify_37", "FleetModify_2", "FleetModify_4"};
    for (int i = 0; i < 3; ++i) {
        if (!m_attribLabels[i]) continue;
        m_attribLabels[i]->setString(ZurEvadi::stringWithFormat(
            kAttribMarkup, ZurEvadi::escapeMarkup(text(captions[i])), clampInt(values[i])));
    }
}

// ---- attack range and target ---------------------------------------------------------------

void FleetModifyPage::refreshAttackLabels() {
    std::string name;
    if (m_rangeLabel) {
        ForceUI_mappingAttactRangToString(name, m_edit.attackRange);
        m_rangeLabel->setString(ZurEvadi::stringWithFormat("%d.%s", m_edit.attackRange + 1, name));
    }
    if (m_targetLabel) {
        ForceUI_mappingAttactTargetToString(name, m_edit.attackTarget);
        m_targetLabel->setString(ZurEvadi::stringWithFormat("%d.%s", m_edit.attackTarget + 1, name));
    }
}

void FleetModifyPage::setArrowsTouchable(bool touchable) {
    for (CMButton* arrow : {m_rangePrev, m_rangeNext, m_targetPrev, m_targetNext})
        if (arrow) arrow->setTouchEnabled(touchable);
}

void FleetModifyPage::onAttackRangePrev(engine::Node* sender, void*) {
    if (sender) {
        // The range is 0 or 1 and wraps, so back from 0 leads to 1. A call without a sender
        // changes nothing and just refreshes the labels.
        m_edit.attackRange = m_edit.attackRange == 0 ? 1 : m_edit.attackRange - 1;
        m_modified = 1;
    }
    refreshAttackLabels();
}

void FleetModifyPage::onAttackRangeNext(engine::Node* sender, void*) {
    if (sender) {
        // The comparison with >= also brings a larger value from a record back to 0.
        m_edit.attackRange = m_edit.attackRange >= 1 ? 0 : m_edit.attackRange + 1;
        m_modified = 1;
    }
    refreshAttackLabels();
}

void FleetModifyPage::onAttackTargetPrev(engine::Node* sender, void*) {
    if (sender) {
        // The target runs from 0 to 6 and wraps: back from 0 gives 6, and forward from 6 gives 0.
        m_edit.attackTarget = m_edit.attackTarget == 0 ? 6 : m_edit.attackTarget - 1;
        m_modified = 1;
    }
    refreshAttackLabels();
}

void FleetModifyPage::onAttackTargetNext(engine::Node* sender, void*) {
    if (sender) {
        m_edit.attackTarget = m_edit.attackTarget >= 6 ? 0 : m_edit.attackTarget + 1;
        m_modified = 1;
    }
    refreshAttackLabels();
}

// ---- name ------------------------------------------------------------------------------------

std::string FleetModifyPage::nameFieldText() const {
    return m_nameField ? m_nameField->getString() : std::string();
}

// Shows the name in the field and on the panel. m_edit.fleetName is not changed here; callers that
// want the name kept store it themselves.
void FleetModifyPage::setFleetName(const std::string& name) {
    if (m_nameField) m_nameField->setString(name.c_str());
    if (m_apronPanel) m_apronPanel->setFleetName(name.c_str());
}

void FleetModifyPage::onGeneraFleetNameClicked(engine::Node*, void*) {
    m_modified = 1;
    m_edit.generateDefaultFleetName(m_card ? m_card->getName() : std::string());
    setFleetName(m_edit.fleetName);
}

// Tests in the order empty, space, forbidden word, and shows a toast for the first that applies.
// commitFleetAttrib trims the name beforehand, so there a space can only be one inside the name.
// Without a word list the last test is left out.
bool FleetModifyPage::checkFleetName(const std::string& name) {
    const char* refusal = nullptr;
    if (name.empty())
        refusal = "FleetText29";
    else if (name.find(' ') != std::string::npos)
        refusal = "FleetModify_38";
    else if (CKeyWords* words = CKeyWords::Instance(); words && words->FindKeyWord(name, 0))
        refusal = "FleetText28";
    if (!refusal) return true;
    toast(text(refusal));
    return false;
}

void FleetModifyPage::toast(const std::string& message) {
    Alert::getInstance()->show(message.c_str(), kToastSeconds);
}

// ---- commit and answers ----------------------------------------------------------------------

void FleetModifyPage::onCommitBtnClicked(engine::Node*, void*) {
    if (!m_commitBtn || !m_commitBtn->getEnabled() || !m_apronPanel) return;
    if (m_edit.editType == ApronPanel::kEditOwnFleet)
        commitFleetAttrib(1);
    else if (m_edit.editType == ApronPanel::kEditOtherPlanet)
        commitFleetAttrib(2);
}

// Checks the name and the ships and sends the whole fleet. False means that nothing was sent and
// the dialog stays as it was; after true the answers decide when it closes.
bool FleetModifyPage::commitFleetAttrib(int mode) {
    if (!m_apronPanel) return false;
    // A new fleet with an empty grid is dropped before any name message appears.
    if (m_fleetId == -1 && m_apronPanel->empty()) return false;
    std::string name = nameFieldText();
    ZurEvadi::trim(name, kNameTrim);
    if (!checkFleetName(name)) return false;
    // The request copies at most 32 bytes: never half a character.
    name = fitUtf8(name, kNameBytes);
    m_edit.fleetName = name;
    // The edit answer's handler has no other way to know which kind of commit it belongs to.
    m_lastCommitMode = mode;
    MSG_SHIPTEAM_NUM slots[kTeamSlotCount];
    bool any = false;
    for (int i = 0; i < kTeamSlotCount; ++i) {
        int64_t model = -1;
        int body = -1, count = 0;
        // A slot the panel has no data for keeps its default entry in the request.
        if (!m_apronPanel->getApronData(i, model, body, count)) continue;
        slots[i].designId = model;
        slots[i].shipCount = count;
        if (count > 0) any = true;
    }
    // Reached with an existing fleet whose aprons were all emptied: a fleet without ships is
    // refused with a message.
    if (!any) {
        toast(text("FormationText2"));
        return false;
    }
    const bool visiting = visitingOtherPlanet();
    // The box waits for the last answer expected: 1329, the He3 loaded, for a new fleet or while
    // He3 is missing, otherwise 1321, the edit. With a capacity of 1000 and 400 loaded, 600 are
    // missing and it waits for 1329. Editing an existing fleet while visiting shows no box.
    if (m_fleetId == -1)
        SWaitBox::show(1329, kWaitSeconds);
    else if (!visiting)
        SWaitBox::show(getHe3Capacity() - m_loadedHe3 > 0 ? 1329 : 1321, kWaitSeconds);
    commanders()->ModifyCommandShipTeam(
        m_fleetId, name.c_str(), slots, m_edit.commanderId, static_cast<char>(m_edit.attackTarget),
        static_cast<char>(m_edit.attackRange), static_cast<signed char>(mode));
    // For an own fleet at home edited during a visit, the edit answer's handler runs at once
    // instead of on a message. It ignores its argument, so null will do.
    if (m_fleetId != -1 && mode != 2 && ships()->IsOwnShipInHome(m_fleetId) && visiting)
        onResqEditFleet(nullptr);
    // The edits are sent, so closing the dialog from here on no longer asks about them.
    m_modified = 0;
    return true;
}

// Takes the new fleet's id from the answer (eight bytes at offset 12, hence the 20). The dialog
// stays open, because onRespLoadShipteamGas closes it, and that handler matches its records
// against the id stored here.
void FleetModifyPage::onResqCreateFleet(engine::Object* message) {
    const unsigned char* data = recordOf(message, 20, "FleetModifyPage::onResqCreateFleet()");
    if (!data) return;
    m_fleetId = readAt<int64_t>(data, 12);
    // Cached too, so that a later setCommanderID stays with the created fleet instead of starting
    // another.
    m_edit.cachedFleetId = m_fleetId;
    ships()->requestShipteamInfo(m_fleetId);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
    m_previousCommander = -1;
}

void FleetModifyPage::onResqEditFleet(engine::Object*) {
    // The commander sent is now the fleet's own, so there is no earlier one left to compare with.
    m_previousCommander = -1;
    ships()->requestShipteamInfo(m_fleetId);
    // An own fleet's edit refreshes the stock, then either waits for the He3 or closes the dialog.
    // After another mode just the message appears and the dialog stays.
    if (m_lastCommitMode == 1) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
        if (getHe3Capacity() - m_loadedHe3 > 0) return;  // the load answer follows
        toast(text("FleetModify_36"));
        goBack();
        return;
    }
    toast(text("CommanderText76"));
}

// Success needs a zero in the four bytes at offset 4. A record that is too short is treated like a
// refusal: a message, and the dialog stays open.
void FleetModifyPage::onResqEditFleet2(engine::Object* message) {
    const unsigned char* data = recordOf(message, 8, "FleetModifyPage::onResqEditFleet2()");
    if (!data || readAt<int32_t>(data, 4) != 0) {
        toast(text("CommanderText135"));
        return;
    }
    toast(text("CommanderText76"));
    ships()->requestShipteamInfo(m_fleetId);
    goBack();
}

void FleetModifyPage::onRespDismissFleet(engine::Object* message) {
    const unsigned char* data = recordOf(message, 20, "FleetModifyPage::onRespDismissFleet()");
    if (!data) return;
    // Another fleet's removal leaves this one being edited.
    if (m_fleetId == -1 || readAt<int64_t>(data, 12) != m_fleetId) return;
    goBack();
}

// Adds up the He3 loaded for this fleet and ends the dialog once it is full. With a capacity of
// 1000, a first load of 600 leaves 400 and the purchase box asks for those; a further 400 closes
// the dialog. The record holds the fleet id at 12 and the amount at 20.
void FleetModifyPage::onRespLoadShipteamGas(engine::Object* message) {
    const unsigned char* data = recordOf(message, 24, "FleetModifyPage::onRespLoadShipteamGas()");
    if (!data) return;
    if (m_fleetId == -1 || readAt<int64_t>(data, 12) != m_fleetId) return;
    m_loadedHe3 = clampInt(static_cast<long long>(m_loadedHe3) + readAt<int32_t>(data, 20));
    const long long missing = getHe3Capacity() - m_loadedHe3;
    if (missing <= 0) {
        // Anything loaded beyond the capacity is not counted.
        m_loadedHe3 = clampInt(getHe3Capacity());
        // m_newFleet selects the wording, for a fleet just created or one that was edited.
        toast(text(m_newFleet ? "FleetModify_34" : "FleetModify_36"));
        goBack();
        return;
    }
    SBuyResourceBox::show(0, static_cast<uint32_t>(std::min<long long>(missing, UINT32_MAX)), 0,
                          text(m_newFleet ? "FleetModify_33" : "FleetModify_35"), this,
                          ENGINE_CALLND(FleetModifyPage::onConfirmSupplyFull),
                          ENGINE_CALLND(FleetModifyPage::onRefuseSupplyFull));
}

// Works out the missing amount again at the time of the tap and requests it, unless nothing is
// missing or there is no fleet.
void FleetModifyPage::onConfirmSupplyFull(engine::Node*, void*) {
    const long long missing = getHe3Capacity() - m_loadedHe3;
    if (missing > 0 && m_fleetId != -1)
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOADSHIPTEAM(
            m_fleetId, static_cast<unsigned>(std::min<long long>(missing, UINT32_MAX)));
}

// The fleet was already created or changed on the server, so refusing the extra He3 just leaves
// the dialog.
void FleetModifyPage::onRefuseSupplyFull(engine::Node*, void*) {
    goBack();
}

// ---- leaving ---------------------------------------------------------------------------------

void FleetModifyPage::goBack() {
    onDialogReturnImpl();
}

void FleetModifyPage::onDialogReturnImpl() {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}

// Handles the close button. A battle view, a new fleet without ships and an edit without changes
// leave at once; otherwise a box asks first.
void FleetModifyPage::onDialogReturn(engine::Node*, void*) {
    if (m_edit.editType == ApronPanel::kEditFromBattle) {
        onDialogReturnImpl();
        return;
    }
    if (m_fleetId == -1 && (!m_apronPanel || m_apronPanel->empty())) {
        onDialogReturnImpl();
        return;
    }
    if (m_modified) {
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        box->showMsgBox(2, text("CommonMsgBox_Title"), text("FleetText31"), this,
                        ENGINE_CALLND(FleetModifyPage::onConfirmCloseDlg), 1, engine::Color3B{255, 255, 255},
                        text("FleetText33"), text("FleetText32"), false);
        box->setRightBtnAsRecommend();
        return;
    }
    onDialogReturnImpl();
}

// A choice of 0 commits. The dialog is not closed here then: a refused name keeps it open for
// correction, and an accepted commit leaves the closing to the answers. Another choice, or none,
// leaves without committing.
void FleetModifyPage::onConfirmCloseDlg(engine::Node*, void* data) {
    if (data && *static_cast<int*>(data) == 0) {
        onCommitBtnClicked(nullptr, nullptr);
        return;
    }
    onDialogReturnImpl();
}

// ---- the grid, the card and the help ---------------------------------------------------------

void FleetModifyPage::onJoinShip(engine::Node*, void* data) {
    const auto* arg = static_cast<const ApronPanel::SApronPanelArg*>(data);
    if (!arg) return;
    m_modified = 1;
    // A count of -1 with a valid model asks for this model to be spread over the free aprons;
    // doAutoSetupTeam then does its own counting.
    if (arg->model >= 0 && arg->count == -1) {
        doAutoSetupTeam(arg->model);
        return;
    }
    // Take the replaced ships out before adding the new ones: 50 of one model replaced by 80 of
    // another means -50 and then +80, each with its own model's figures.
    if (arg->replacedModel >= 0)
        updateFleetAttribs(arg->replacedBody, arg->replacedModel, -arg->replacedCount);
    updateFleetAttribs(arg->body, arg->model, arg->count);
}

void FleetModifyPage::onEditApron(engine::Node*, void* data) {
    const auto* arg = static_cast<const ApronPanel::SApronPanelArg*>(data);
    if (!arg) return;
    // Kind 0 stores the grid in m_edit and kind 2 marks a change; other kinds need nothing here.
    if (arg->editKind == 0)
        saveCacheData();
    else if (arg->editKind == 2)
        m_modified = 1;
}

void FleetModifyPage::onChangeCommander(engine::Node*, void*) {
    // Stored before leaving, because loadCacheData refills the grid from m_edit when the dialog
    // enters again.
    saveCacheData();
    ForceUI_ShowChooseCommanderPage(true, m_previousCommander, true, true);
}

void FleetModifyPage::onClickCommanderDetailBnt(engine::Node*, void*) {
    saveCacheData();
    if (!m_card) return;
    const long long id = m_card->getCommanderID();
    // The full detail page needs a commander id and a skill the player's commanders include.
    // Otherwise, as for a battle record's card, the viewer works from skill id and card level
    // alone.
    if (id != -1 && commanders()->hasCommanderBySkillID(m_card->getSkillID())) {
        ForceUI_ShowCommanderDetail(id, true);
        return;
    }
    CommanderAttribViewer_ShowWithSkillID(m_card->getSkillID(), m_card->getCardLevel(), nullptr);
}

void FleetModifyPage::onHelpBtnClicked(engine::Node*, void*) {
    saveCacheData();
    MainUICtrl::shareMainUICtrl()->changeDialog(kHelpDialog, true, false);
}

// ---- apron cache ----------------------------------------------------------------------------

void FleetModifyPage::saveCacheData() {
    m_edit.cachedFleetId = m_fleetId;
    m_edit.fleetName = nameFieldText();
    m_edit.reestApronMetaVector();
    if (!m_apronPanel) return;
    for (int i = 0; i < kApronCount && i < m_apronPanel->apronCount(); ++i) {
        int64_t model = -1;
        int body = -1, count = 0;
        if (m_apronPanel->getApronData(i, model, body, count)) m_edit.setApronData(i, model, body, count);
    }
}

// Puts the stored aprons and name back into the controls on entering. Before a record has loaded
// it shows the defaults, and setupArmadaInfo fills the rest when the record comes.
void FleetModifyPage::loadCacheData() {
    if (m_edit.loaded) {
        // The cut to capacity is needed just when the commander was changed, as the new one may
        // lead fewer ships per apron than the stored counts.
        const bool cut = m_previousCommander != -1 && m_previousCommander != m_edit.commanderId;
        for (int i = 0; m_apronPanel && i < m_apronPanel->apronCount() && i < kApronCount; ++i) {
            FleetModifyPagePrivate::SApronMeta& entry = m_edit.aprons[static_cast<size_t>(i)];
            if (cut && entry.count > 0) {
                const int cap = std::max(ForceUI_GetCommanderShipCapacity(m_edit.commanderId, entry.body), 0);
                // With 500 stored and a capacity of 300, 200 go back, the totals change by -200,
                // and the entry itself is lowered so that the next entering does not cut them
                // again.
                if (entry.count > cap) {
                    // The ships cut off go back to the stock they came from.
                    ships()->AddShipNum(entry.model, entry.count - cap);
                    updateFleetAttribs(entry.body, entry.model, cap - entry.count);
                    entry.count = cap;
                }
            }
            m_apronPanel->setApronData(i, entry.model, entry.body, entry.count);
        }
        setFleetName(m_edit.fleetName);
    } else {
        setupArmadaDefaultInfo();
    }
    setShipTeamEidtType(static_cast<ApronPanel::EShipTeamEditType>(m_edit.editType));
}

// ---- auto setup ------------------------------------------------------------------------------

void FleetModifyPage::onAutoSetupTeamClicked(engine::Node*, void*) {
    doAutoSetupTeam();
}

// Without stock it shows a message, with a single model it places that one at once, and with
// several it opens the panel's brief list. The stock map's keys are the model ids as text.
void FleetModifyPage::doAutoSetupTeam() {
    const std::map<std::string, MSG_SHIPTEAM_NUM>& stock = ships()->GetShipArrageInfo();
    if (stock.empty()) {
        toast(text("FleetModify_27"));
        return;
    }
    if (stock.size() == 1) {
        doAutoSetupTeam(ZurEvadi::atoi64(stock.begin()->first));
        return;
    }
    if (m_apronPanel) m_apronPanel->showListBriefView();
}

// Spreads one model over the open, empty aprons in equal shares, then uses what is left to top up
// aprons holding that model. The local `stock` is lowered along with ShipInfoCtrl's count, so no
// more ships are placed than exist.
void FleetModifyPage::doAutoSetupTeam(long long model) {
    if (!m_apronPanel) return;
    ShipModelInfoEx* info = ships()->GetShipModelInfo(model, true);
    if (!info) return;
    const int body = info->design.bodyId;
    const int cap = ForceUI_GetCommanderShipCapacity(m_edit.commanderId, body);
    int stock = ships()->getShipNum(model);
    std::vector<int> freeAprons;
    for (int i = 0; i < kApronCount; ++i)
        if (m_apronPanel->isApronOpened(i) && m_apronPanel->getApronShipNum(i) <= 0) freeAprons.push_back(i);
    if (freeAprons.empty()) return;
    m_modified = 1;
    // With 1000 ships, 3 free aprons and a capacity of 300, the share of 333 becomes 300 and 100
    // ships are left. With 100 ships the share is 33, and the one left over goes to the loop
    // below.
    int per = stock / static_cast<int>(freeAprons.size());
    if (per > cap) per = cap;
    if (per < 0) per = 0;
    for (int i : freeAprons) {
        if (stock < 1) break;
        m_apronPanel->setApronData(i, model, body, per);
        if (per > 0) ships()->DelShipNum(model, per);
        updateFleetAttribs(body, static_cast<int64_t>(model), per);
        stock -= per;
    }
    for (int i = 0; i < kApronCount && stock >= 1; ++i) {
        int64_t held = -1;
        int heldBody = -1, count = 0;
        // Passes over aprons with another model and those already full.
        if (!m_apronPanel->getApronData(i, held, heldBody, count) || held != model || count >= cap) continue;
        // An apron with 250 ships, 100 in stock and a capacity of 300 is raised to 300: 50 are
        // added and 50 go on to the next. The sum is taken in 64 bits so that it cannot overflow.
        const int raised = static_cast<int>(std::min<long long>(static_cast<long long>(count) + stock, cap));
        const int added = raised - count;
        if (added <= 0) continue;
        m_apronPanel->setApronData(i, model, body, raised);
        ships()->DelShipNum(model, added);
        updateFleetAttribs(body, model, added);
        stock -= added;
    }
    saveCacheData();
}

// ---- saved formations -------------------------------------------------------------------------

void FleetModifyPage::onSaveBtnClicked(engine::Node*, void*) {
    // Kind 1 means saving and 0 loading; index -1 means that no slot is chosen yet. showSlotPanel
    // reads the kind, so it is set first.
    m_pending.kind = 1;
    m_pending.index = -1;
    showSlotPanel();
}

void FleetModifyPage::onLoadBtnClicked(engine::Node*, void*) {
    m_pending.kind = 0;
    m_pending.index = -1;
    showSlotPanel();
}

void FleetModifyPage::showSlotPanel() {
    if (!m_slotPanel) return;
    const bool saving = m_pending.kind == 1;
    m_slotPanel->setTitle(text(saving ? "FleetModify_23" : "FleetModify_24"));
    const int formations = ships()->getValidTeamModelNum();
    for (int i = 0; i < kSlotCount; ++i) {
        CMScale9Button* slot = nullptr;
        if (!FindControl(&slot, ZurEvadi::stringWithFormat("2/%d", i).c_str(), m_slotPanel)) continue;
        // Formations fill the slots from 0 without gaps. With 2 stored, saving offers slots 0 to
        // 2, the last being the next free one, and loading offers 0 and 1.
        const bool on = saving ? i <= formations : i < formations;
        slot->setTouchEnabled(on);
        ZurEvadi::setNodeGrayMode(slot, !on);
        engine::LabelTTF* label = nullptr;
        if (FindControl(&label, "1", slot)) {
            const TeamModel* formation = ships()->getTeamModel(i);
            const std::string name =
                formation ? boundedText(formation->name, sizeof(formation->name)) : text("FleetModify_22");
            label->setString(ZurEvadi::formatKey("FleetModify_21", i + 1, name));
        }
        fillSlotFleetApronInfo(slot, i);
    }
    // Hidden first, so that a panel still up goes through its showing again with the new contents.
    m_slotPanel->setVisible(false);
    m_slotPanel->setVisible(true);
}

// Draws one icon per apron of a saved formation, going from the model to its body and from the
// body to its type in the tables. An empty slot, a missing formation or another type gets the
// no-ship icon.
void FleetModifyPage::fillSlotFleetApronInfo(engine::Node* slotNode, int slot) {
    if (!slotNode) return;
    const TeamModel* formation = ships()->getTeamModel(slot);
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    for (int j = 0; j < kApronCount; ++j) {
        engine::Sprite* sprite = nullptr;
        // The sprites are numbered from 1, the formation's slots from 0.
        if (!FindControl(&sprite, ZurEvadi::stringWithFormat("2/%d", j + 1).c_str(), slotNode)) continue;
        const char* frame = "noship_tip_icon.png";
        if (formation && formation->slots[j].designId >= 0) {
            const int model = static_cast<int>(formation->slots[j].designId & 0xFFFFFFFF);
            const int body =
                BaseXMLReader::readInt(tables->FindAttribute(StaticTableSlot::ShipModel, model, "BodyId"));
            const int type = BaseXMLReader::readInt(
                tables->FindAttributeBySecond(StaticTableSlot::ShipBody, body, "BodyType"));
            if (type == 0)
                frame = "frigate_tip_icon.png";
            else if (type == 1)
                frame = "cruiser_tip_icon.png";
            else if (type == 2)
                frame = "battleship_tip_icon.png";
        }
        sprite->setDisplayFrame(ZurEvadi::createIconSprite(frame));
    }
}

void FleetModifyPage::onSlotPanelClose(engine::Node*, void*) {
    if (m_slotPanel) m_slotPanel->setVisible(false);
}

void FleetModifyPage::onSaveLoadSlotClick(engine::Node* sender, void*) {
    if (!sender) return;
    const int slot = sender->getTag();
    if (slot < 0) return;
    // The button that opened the panel set the kind, which decides what a tap on a slot does.
    if (m_pending.kind == 0)
        doLoadSlot(slot);
    else if (m_pending.kind == 1)
        doSavelSlot(slot);
}

void FleetModifyPage::loadFleetFromSlot(int slot) {
    m_pending.index = slot;
    if (m_slotPanel) m_slotPanel->setVisible(false);
    // Null data counts as a yes in onOpConfimCallback, so this loads without a question.
    onOpConfimCallback(nullptr, nullptr);
}

void FleetModifyPage::saveFleetToSlot(int slot) {
    m_pending.index = slot;
    if (m_slotPanel) m_slotPanel->setVisible(false);
    onOpConfimCallback(nullptr, nullptr);
}

// Carries out the pending save or load for the chosen slot. Null data or a 0 means yes; another
// answer returns at once.
void FleetModifyPage::onOpConfimCallback(engine::Node*, void* data) {
    if (data && *static_cast<int*>(data) != 0) return;
    const int slot = m_pending.index;
    if (m_pending.kind == 1) {
        // A save may overwrite a stored formation or add the next one: with 2 stored, slots 0 to 2
        // pass and 3 is logged and ignored.
        if (slot < 0 || slot >= kSlotCount || slot > ships()->getValidTeamModelNum() || !m_apronPanel) {
            engine::Log::print("FleetModifyPage::onOpConfimCallback() no formation slot %d to save into",
                               slot);
        } else {
            TeamModel formation;
            // The name keeps its terminator and never ends in half a character.
            const std::string name = fitUtf8(nameFieldText(), sizeof(formation.name) - 1);
            std::memcpy(formation.name, name.data(), name.size());
            for (int j = 0; j < kTeamSlotCount && j < m_apronPanel->apronCount(); ++j) {
                int64_t model = -1;
                int body = -1, count = 0;
                // An apron without data leaves -1 and 0 in place, which is saved as an empty slot.
                m_apronPanel->getApronData(j, model, body, count);
                formation.slots[j] = MSG_SHIPTEAM_NUM(model, count);
            }
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CREATETEAMMODEL(formation, slot, 0);
            toast(ZurEvadi::formatKey("FleetModify_25", name));
        }
    } else if (m_pending.kind == 0) {
        m_modified = 1;
        const TeamModel* formation = slot >= 0 ? ships()->getTeamModel(slot) : nullptr;
        if (formation && slot < ships()->getValidTeamModelNum() && m_apronPanel) {
            // Copied before the calls below change the ship data that the pointer leads into.
            const TeamModel saved = *formation;
            // Must come before placing: it returns the ships on the grid to the stock, and the
            // formation may need those same ships.
            clearApronPanel();
            for (int j = 0; j < kApronCount; ++j)
                if (saved.slots[j].designId >= 0 && m_apronPanel->isApronOpened(j))
                    setArpronData(saved.slots[j], j);
            // Nothing could be placed, for instance because the stock has none of the saved
            // designs.
            if (m_apronPanel->empty()) toast(text("FormationText15"));
        }
    }
    m_pending.reset();
}

// Puts a saved slot's ships on an apron as far as the stock and the commander allow, and empties
// the apron if none can be placed. Each call lowers the stock, so a later apron with the same
// design gets what is left.
void FleetModifyPage::setArpronData(const MSG_SHIPTEAM_NUM& saved, int apron) {
    if (!m_apronPanel) return;
    ShipModelInfoEx* info = ships()->GetShipModelInfo(saved.designId, true);
    const int stock = ships()->getShipNum(saved.designId);
    if (info && stock > 0) {
        // With 400 saved, 250 in stock and a capacity of 300, 250 are placed.
        int n = std::min(saved.shipCount, stock);
        n = std::min(n, ForceUI_GetCommanderShipCapacity(m_edit.commanderId, -1));
        if (n > 0) {
            const int body = info->design.bodyId;
            m_edit.setApronData(apron, saved.designId, body, n);
            m_apronPanel->setApronData(apron, saved.designId, body, n);
            ships()->DelShipNum(saved.designId, n);
            updateFleetAttribs(body, saved.designId, n);
            return;
        }
    }
    m_edit.setApronData(apron, -1, -1, 0);
    m_apronPanel->setApronData(apron, -1, -1, 0);
}

void FleetModifyPage::onClearApronClicked(engine::Node*, void*) {
    m_modified = 1;
    clearApronPanel();
}

// Returns the ships on the aprons to the stock and empties cache and totals. The totals are reset
// in one go, so no updateFleetAttribs call is needed per apron. It does not mark a change; its
// callers do that.
void FleetModifyPage::clearApronPanel() {
    if (m_apronPanel) {
        for (int j = 0; j < kApronCount; ++j) {
            int64_t model = -1;
            int body = -1, count = 0;
            // Empty aprons are passed over, as they have nothing to return to the stock.
            if (!m_apronPanel->getApronData(j, model, body, count) || count <= 0) continue;
            ships()->AddShipNum(model, count);
            m_apronPanel->setApronData(j, -1, -1, 0);
        }
    }
    m_edit.reestApronMetaVector();
    m_edit.resetShipModelInfoEx();
    setupArmadaDetailAttrib();
}
