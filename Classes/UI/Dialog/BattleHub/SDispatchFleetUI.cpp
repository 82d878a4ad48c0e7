/*
 * Lets the player pick home fleets and send them to a galaxy place, to attack it or to station
 * there. show() records the target and opens the dialog; setInfo then resets its state, sends the
 * requests for the target and fills the fleet list without waiting for answers. The answers come
 * in as notifications that overwrite the jump record and the target panel. A tap on a go button
 * runs through the shield question and the base class's fleet check; ConfirmFight sends the final
 * request and closes the dialog. m_attackFlag and the jump record's targetKind decide the path at
 * nearly each step.
 */
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/BattleHub/FleetDispatchSteps.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SelectJumpDriectionBox.h"
#include "UI/Portrait/Portrait.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

// The arguments of the last show(). The dialog works on its own copies, set by setInfo; -1 as
// player means a place without an owner to display.
long long SDispatchFleetUI::s_player = -1;
long long SDispatchFleetUI::s_galaxy = 0;
int SDispatchFleetUI::s_kind = 0;
bool SDispatchFleetUI::s_flag = false;

namespace {

// Ids dropped in both onExit and the destructor. 1553 is listed although onEnter does not add it,
// because onRevUserinfo registers it on demand; an id observed anywhere in the class belongs here
// too.
const char* const kObserved[] = {"1358", "1372", "1624", "1553", "1133"};
const engine::Color3B kWhite{255, 255, 255};

// Offsets of the player record 1624 read here.
constexpr int kUserName = 20;
constexpr int kUserNameSize = 32;
constexpr int kUserLevel = 114;
constexpr int kUserAlliance = 120;
constexpr int kUserHead = 168;
// The highest offset read from a 1624, so one length check against kUserKind + 1 (169 bytes)
// covers the name, level, alliance and head as well.
constexpr int kUserKind = 169;
// Offsets of the alliance record 1553.
constexpr int kProclaimAlliance = 4;
// Also the highest offset of its record: 328 bytes are enough for both fields of a 1553.
constexpr int kProclaimBadge = 327;

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// The received bytes of a message and their count; null when there are none.
const unsigned char* bytesOf(engine::Object* message, int& length) {
    // An object of another type, or null, fails the cast and counts as length 0. The returned
    // pointer belongs to the message, so handlers copy what they keep.
    SMessage* msg = dynamic_cast<SMessage*>(message);
    length = msg && msg->getMsgData() ? msg->GetMsgLength() : 0;
    return length > 0 ? reinterpret_cast<const unsigned char*>(msg->getMsgData()) : nullptr;
}

template <typename T>
T valueAt(const unsigned char* data, int at) {
    // Copied bytewise because a record offset need not be aligned for T. No bounds are checked
    // here; the caller must have compared the length first.
    T v{};
    std::memcpy(&v, data + at, sizeof(T));
    return v;
}

// A zero-terminated text of at most `size` bytes from a record.
std::string textAt(const unsigned char* data, int at, int size) {
    // A name that fills its whole field has no terminating zero; strnlen stops at `size` then, so
    // the next fields do not leak into the text.
    const char* s = reinterpret_cast<const char*>(data + at);
    return std::string(s, strnlen(s, static_cast<size_t>(size)));
}

}  // namespace

// The jump record exists from construction on, so the getters and click handlers can read it
// without a null test.
SDispatchFleetUI::SDispatchFleetUI()
    : FleetDispatchDialog("SDispatchFleetUI.xml"), m_jump(new MSG_RESP_JUMPGALAXYSHIP()) {}

SDispatchFleetUI::~SDispatchFleetUI() {
    engine::Notifier& n = engine::Notifier::get();
    for (const char* id : kObserved) n.removeObserver(this, id);
}

void SDispatchFleetUI::show(long long player, long long galaxy, int kind, bool flag) {
    s_player = player;
    s_galaxy = galaxy;
    s_kind = kind;
    s_flag = flag;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
    // The target is handed over after opening, when afterInit's controls are needed by UpdateData.
    // If another dialog is current, the cast gives null and just the statics hold the target.
    if (auto* dialog = dynamic_cast<SDispatchFleetUI*>(hud->getCurrentDialog()))
        dialog->setInfo(player, galaxy, kind, flag);
}

// True during task 0 of the guide. This is a different test from the one in afterInit, which looks
// at the guide type to decide whether the panel starts hidden.
bool SDispatchFleetUI::guideRunning() const {
    return STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->getTaskID() == 0;
}

void SDispatchFleetUI::afterInit() {
    SDialogBase::afterInit();
    engine::Node* box = FindControl("4");
    if (box) {
        FindControl(&m_mapView, "10", box);
        m_mainPanel = FindControl("1", box);
    }
    if (m_mainPanel) {
        FindControl(&m_targetIcon, "101/1", m_mainPanel);
        // The parent is kept so that UpdateData can hide name, level and icon together when the
        // target has no owner.
        if (FindControl(&m_targetName, "101/2", m_mainPanel)) m_targetPanel = m_targetName->getParent();
        if (FindControl(&m_targetLevel, "101/3", m_mainPanel)) CacheLabelFormat(m_targetLevel);
        if (FindControl(&m_countLabel, "6", m_mainPanel)) CacheLabelFormat(m_countLabel);
        if (FindControl(&m_attack, "8", m_mainPanel)) {
            // Both go buttons share onGoClick, which tells them apart by the sender's tag; tag 8
            // means attack.
            m_attack->setTapFunc(this, ENGINE_CALLND(SDispatchFleetUI::onGoClick));
            if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->setGuideCMScale9Button(162, m_attack, 0);
        }
        if (FindControl(&m_send, "1", m_mainPanel))
            m_send->setTapFunc(this, ENGINE_CALLND(SDispatchFleetUI::onGoClick));
        CMScale9Button* back = nullptr;
        if (FindControl(&back, "7", m_mainPanel))
            back->setTapFunc(this, ENGINE_CALLND(SDispatchFleetUI::onBackClick));
        if (FindControl(&m_fleetList, "4", m_mainPanel))
            m_fleetList->setCallback(this, ENGINE_CALLND(SDispatchFleetUI::onFleetClick));
    }
    const bool guideOpening = STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->getGuideType() == 157;
    showUI(!guideOpening);
    if (guideOpening && m_mapView) m_mapView->showGrid(false);
}

void SDispatchFleetUI::onEnter() {
    SDialogBase::onEnter();
    // A second onEnter without an onExit in between must not register the handlers twice. onExit
    // clears the flag, so entering again observes anew.
    if (m_observing) return;
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(SDispatchFleetUI::onRespJumpGalaxyShip), "1358");
    n.addObserver(this, ENGINE_NOTIFY(SDispatchFleetUI::onRequestShipTeamInfo), "1372");
    n.addObserver(this, ENGINE_NOTIFY(SDispatchFleetUI::onRevUserinfo), "1624");
    n.addObserver(this, ENGINE_NOTIFY(SDispatchFleetUI::onRespGalaxyFightBegin), "1133");
    m_observing = true;
}

void SDispatchFleetUI::onExit() {
    engine::Notifier& n = engine::Notifier::get();
    for (const char* id : kObserved) n.removeObserver(this, id);
    m_observing = false;
    SDialogBase::onExit();
}

void SDispatchFleetUI::setInfo(long long player, long long galaxy, int kind, bool attack) {
    m_player = player;
    m_galaxy = galaxy;
    m_direction = 0;
    m_attackFlag = attack;
    // Until the jump answer arrives, the kind asked for stands in for its own.
    *m_jump = MSG_RESP_JUMPGALAXYSHIP();
    // Matters for early taps: with kind 1 the send button already takes the resource star path
    // before a 1358 has come in.
    m_jump->targetKind = static_cast<int8_t>(kind);
    if (guideRunning()) {
        // The guide works with fixed rows and sends no requests, so the limit cannot come from the
        // building table.
        m_maxFleets = 4;
    } else {
        // The limit follows the level of building 13. A level without a table entry gives an empty
        // text, which atoi turns into 0, and a negative entry is raised to 0 too.
        const int level = hub()->GetBulidInfoCtrl()->getBuildingLevelByID(13);
        const char* value =
            SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 13, level, "BattleShipTeamNum");
        // A request carries at most kMaxRequestFleets ids, whatever the table says.
        m_maxFleets = std::max(0, std::min(std::atoi(value ? value : ""), static_cast<int>(kMaxRequestFleets)));
        NetCtrl* net = NetCtrl::shareNetCtrl();
        net->get_MSG_REQUEST_JUMPGALAXYSHIP(kind == 1 ? -1 : player, galaxy, kind);
        net->get_MSG_REQUEST_SPACEINFO(galaxy);
        net->get_MSG_REQUEST_USERINFO(player, galaxy, -1, -1, "");
    }
    UpdateData();
}

int SDispatchFleetUI::getJumpTargetKind() const {
    return m_jump->targetKind;
}

int SDispatchFleetUI::getJumpTargetState() const {
    return m_jump->targetState;
}

void SDispatchFleetUI::showUI(bool visible) {
    if (m_mainPanel) m_mainPanel->setVisible(visible);
}

// Rebuilds the list from nothing. The choice is dropped together with the rows, otherwise
// ConfirmFight could send fleets picked from the old list.
void SDispatchFleetUI::UpdateData() {
    m_chosenCount = 0;
    m_chosen.clear();
    if (m_fleetList) {
        m_fleetList->removeAllButton();
        if (guideRunning()) {
            const int ids[2] = {kGuideFleetA, kGuideFleetB};
            const int targets[2] = {158, 159};
            for (int i = 0; i < 2; ++i)
                if (SEctypeMapFleetItem* row = addRow(ids[i]))
                    STaskGuideUI::getInstance()->setGuideScale9Button(targets[i], row, 0);
        } else {
            // The fleet ids are the text keys of the home fleet map, hence the conversion.
            for (const auto& entry : hub()->GetShipInfoCtrl()->GetHomeGalaxyShipInfo())
                addRow(ZurEvadi::atoi64(entry.first));
        }
    }
    showCount();
    if (m_attack) m_attack->setVisible(m_attackFlag);
    if (m_send) m_send->setVisible(!m_attackFlag);
    // Nothing is chosen after a rebuild, so both buttons start disabled.
    setButtonsEnabled(false);
    if (m_targetPanel) m_targetPanel->setVisible(m_player != -1);
}

// Both buttons change together even though one is hidden: onGoClick refuses when either of them is
// disabled.
void SDispatchFleetUI::setButtonsEnabled(bool enabled) {
    if (m_attack) m_attack->Enabled(enabled);
    if (m_send) m_send->Enabled(enabled);
}

void SDispatchFleetUI::onGoClick(engine::Node* sender, void*) {
    if (guideRunning()) {
        showUI(false);
        return;
    }
    if ((m_attack && !m_attack->getEnabled()) || (m_send && !m_send->getEnabled())) {
        toast(CCLocalizedString("SDispatchFleetPVPUI_9"));
        return;
    }
    // The tapped button overrides the flag given to setInfo, and the later steps up to
    // ConfirmFight read this value.
    m_attackFlag = sender && sender->getTag() == 8;
    // Target state 3 blocks an attack but not stationing. The box has no callback, so the flow
    // ends here.
    if (m_attackFlag && m_jump->targetState == 3) {
        SCommonMsgBox::getSingleton()->showMsgBox(0, CCLocalizedString("CommonMsgBox_Title"),
                                                  CCLocalizedString("GalaxyText2"), nullptr,
                                                  static_cast<engine::CallNDFn>(nullptr), 1, kWhite, nullptr,
                                                  nullptr, false);
        return;
    }
    // Going to a resource star without attacking skips the shield question.
    if (m_jump->targetKind == 1 && !m_attackFlag) {
        onMakeSureFight1(nullptr, nullptr);
        return;
    }
    onMsgBoxAccept(nullptr, nullptr);
}

void SDispatchFleetUI::onBackClick(engine::Node*, void*) {
    onDialogReturn(nullptr, nullptr);
}

// Asks for confirmation while the player's own shield is still running; without one the flow
// continues at once.
void SDispatchFleetUI::onMsgBoxAccept(engine::Node*, void*) {
    if (hub()->getShieldTime() <= 0) {
        onMakeSureFight1(nullptr, nullptr);
        return;
    }
    SCommonMsgBox::getSingleton()->showMsgBox("", CCLocalizedString("CorpsText49"), this,
                                              ENGINE_CALLND(SDispatchFleetUI::onMakeSureFight1), 1, kWhite,
                                              nullptr, nullptr);
}

// Reached directly with a null answer, or from the shield box with a pointer to the button's
// number; anything but 1 goes on.
void SDispatchFleetUI::onMakeSureFight1(engine::Node*, void* answer) {
    if (answer && *static_cast<int*>(answer) == 1) return;  // the shield box's Cancel
    checkFleetsAndFight("BattleTXT30");
}

void SDispatchFleetUI::showAttackDirectionPanel() {
    // Kind 1 has no direction step. If it is an attack, the jump request carries m_direction as it
    // stands, 0 after setInfo.
    if (m_jump->targetKind == 1) {
        ConfirmFight();
        return;
    }
    FleetDispatchSteps::showDirectionBox(m_attackFlag, m_direction, this,
                                         ENGINE_CALLND(SDispatchFleetUI::onConfirmAttackDirectionPanel),
                                         ENGINE_CALLND(SDispatchFleetUI::onCloseAttackDirectionPanel));
}

// The map fields are filled before switchView so that the new view finds its target. The switch
// may release the dialog, so callers hold a reference around this call.
void SDispatchFleetUI::visitTarget(long long owner, int placeKind) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->setUIMode(5);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    map->isVisiting = true;
    map->viewGalaxyId = m_galaxy;
    map->viewOwnerId = owner;
    map->placeKind = static_cast<uint8_t>(placeKind);
    map->viewRelation = 1;
    hud->switchView(1);
}

void SDispatchFleetUI::ConfirmFight() {
    // The records hold kMaxRequestFleets ids and are copied whole.
    long long ids[kMaxRequestFleets] = {};
    const int n = FleetDispatchSteps::requestIds(m_chosen, ids, kMaxRequestFleets);
    // Supplies are topped up before the fleet request is sent.
    SupplyFull();
    retain();  // the view switch and the close may drop the dialog's last holder
    NetCtrl* net = NetCtrl::shareNetCtrl();
    if (m_jump->targetKind == 1 && !m_attackFlag) {
        net->get_MSG_REQUEST_GOTORESOURCESTAR(m_galaxy, n, ids);
    } else {
        if (m_mapView) m_mapView->setGotoBattleFlag(true);
        net->get_MSG_REQUEST_JUMPSHIPTEAM(m_player, m_galaxy, n, m_attackFlag ? 1 : 0, 1, 1, ids, m_direction);
        // Place kind 3 goes with an ownerless target (-1), 4 with a player's.
        visitTarget(m_player, m_player == -1 ? 3 : 4);
    }
    MainUICtrl::shareMainUICtrl()->closeDialog();
    // Balances the retain above, but later, so `this` outlives the rest of the method.
    autorelease();
}

void SDispatchFleetUI::onRespJumpGalaxyShip(engine::Object* message) {
    int length = 0;
    const unsigned char* data = bytesOf(message, length);
    if (!data || length < static_cast<int>(sizeof(MsgHead))) {
        engine::Log::print("SDispatchFleetUI::onRespJumpGalaxyShip() 1358 without a head");
        return;
    }
    const int announced = valueAt<uint16_t>(data, 0);
    // Takes the smallest of three sizes: with 100 bytes announced and 80 received, at most 80 are
    // copied, and a longer record is cut to the struct.
    const int n = std::min({announced, length, static_cast<int>(sizeof(MSG_RESP_JUMPGALAXYSHIP))});
    *m_jump = MSG_RESP_JUMPGALAXYSHIP();
    // Clears default member values as well, so fields beyond a short answer read 0 rather than a
    // default or the kind asked for.
    std::memset(static_cast<void*>(m_jump.get()), 0, sizeof(MSG_RESP_JUMPGALAXYSHIP));
    std::memcpy(static_cast<void*>(m_jump.get()), data, static_cast<size_t>(n));
}

void SDispatchFleetUI::onRevUserinfo(engine::Object* message) {
    int length = 0;
    const unsigned char* data = bytesOf(message, length);
    if (!data || length < kUserKind + 1) {
        engine::Log::print("SDispatchFleetUI::onRevUserinfo() 1624 of %d bytes is too short", length);
        return;
    }
    if (m_targetName) m_targetName->setString(textAt(data, kUserName, kUserNameSize));
    m_allianceId = valueAt<int64_t>(data, kUserAlliance);
    // The record counts levels from 0: a stored 4 is shown as 5.
    if (m_targetLevel) UpdateLabelFormat(m_targetLevel, static_cast<int>(data[kUserLevel]) + 1);
    std::string icon = "NullFrame.png";
    float scale = 1.f;
    bool visit = false;
    // Read as signed, so a byte of 255 is -1 and falls to the default, which keeps the empty
    // frame.
    switch (static_cast<int8_t>(data[kUserKind])) {
        case 0:
            icon = Portrait_GetPortrait(data[kUserHead], false);
            scale = 0.5f;
            break;
        case 1:
            if (m_allianceId < 0) {
                icon = "instance_iconx.png";
            } else {
                engine::Notifier& n = engine::Notifier::get();
                // Removing first keeps a repeated 1624 from registering the handler twice. The
                // icon stays the empty frame until the 1553 brings the badge.
                n.removeObserver(this, "1553");
                n.addObserver(this, ENGINE_NOTIFY(SDispatchFleetUI::onRespCopsInfo), "1553");
                NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAPROCLAIM(m_allianceId);
                visit = true;
            }
            break;
        case 2:
            icon = "image_48.png";
            break;
        default:
            break;
    }
    if (m_targetIcon) {
        m_targetIcon->setDisplayFrame(ZurEvadi::createIconSprite(icon));
        m_targetIcon->setScale(scale);
    }
    // Done last, after the labels and icon are set, because the view switch may drop the dialog.
    if (visit) {
        retain();
        visitTarget(-1, 3);
        autorelease();
    }
}

void SDispatchFleetUI::onRespCopsInfo(engine::Object* message) {
    int length = 0;
    const unsigned char* data = bytesOf(message, length);
    if (!data || length < kProclaimBadge + 1) {
        engine::Log::print("SDispatchFleetUI::onRespCopsInfo() 1553 of %d bytes is too short", length);
        return;
    }
    // A 1553 about another alliance is ignored and the observer stays, waiting for the matching
    // one. After a match it is removed; a badge byte of 7 then selects corp_7.png.
    if (valueAt<int64_t>(data, kProclaimAlliance) != m_allianceId) return;
    engine::Notifier::get().removeObserver(this, "1553");
    if (m_targetIcon)
        m_targetIcon->setDisplayFrame(
            ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", static_cast<int>(data[kProclaimBadge]))));
}
