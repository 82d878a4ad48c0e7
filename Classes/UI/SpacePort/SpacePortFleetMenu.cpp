/*
 * Builds and runs the command menu of a fleet through one shared node. Showing it stores the
 * fleet's id and ownership, rebuilds the panel from them, tells the HUD, and takes the title from
 * the stored details or waits for message 1372 to bring it. The command handlers work on the
 * stored id, which hiding leaves in place, so a handler can close the menu before it acts. They
 * end in a network request or another dialog and do not change the fleet's data themselves.
 */
#include "UI/SpacePort/SpacePortFleetMenu.h"

#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SSPopMenu.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/ForceUI/DismissFleetComfirmBox.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/ShipTeamInfoOverview.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "engine/ActionScaleTo.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {

SpacePortFleetMenu* s_menu = nullptr;  // one reference
constexpr int kResourceStar = 3;
// The fleet name takes bytes 32 to 63 of the 1372 record, so a usable record has at least 64
// bytes.
constexpr int kNameAt = 32;
constexpr int kNameBytes = 32;

const char* text(const char* key) {
    return CCLocalizedString(key, key, false);
}

GalaxyMapCtrl* galaxy() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl();
}

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

// Null while there is no HUD. Callers test for that, so the menu can be built, shown and hidden
// without one.
MainUICtrl* hud() {
    return MainUICtrl::hasInstance() ? MainUICtrl::shareMainUICtrl() : nullptr;
}

// The fleet's stored details, when they say the player may not act on it.
bool locked(int64_t teamId) {
    // A fleet without stored details counts as not locked.
    const MSG_RESP_SHIPTEAMINFO* info = ships()->GetShipTeamInfo(teamId);
    return info && info->actFlag != 0;
}

// The space port's node of the fleet: its frame hidden, the selection cleared.
void deselectOnPort(int64_t teamId) {
    // Tested first, because asking for the shared port would create one just to clear its
    // selection.
    if (!SpacePortCtrl::hasInstance()) return;
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    if (ShipTeam* node = port->getTeamByID(teamId)) {
        node->moveEnd();
        port->setSelectedTeam(nullptr);
        port->setMenuState(0);
    }
}

}  // namespace

// ---- the instance ----

SpacePortFleetMenu* SpacePortFleetMenu::create() {
    auto* menu = new SpacePortFleetMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    menu->initPopMenu();
    return menu;
}

SpacePortFleetMenu::~SpacePortFleetMenu() {
    engine::Notifier::get().removeObserver(this, "2647");
    engine::Notifier::get().removeObserver(this, "1372");
    // create is public, so a node other than the shared one may end here and must leave the shared
    // pointer alone.
    if (s_menu == this) s_menu = nullptr;
}

SpacePortFleetMenu* SpacePortFleetMenu::sharedSpacePortFleetMenu() {
    if (s_menu == nullptr) {
        SpacePortFleetMenu* menu = create();
        if (!menu) return nullptr;
        // create hands back an autoreleased node. This reference keeps it alive while it has no
        // parent, and releaseInstance or onChangeLanguage gives it back.
        menu->retain();
        s_menu = menu;
        if (MainUICtrl* h = hud()) h->addChild(menu, kZOrder);
        engine::Notifier::get().addObserver(menu, ENGINE_NOTIFY(SpacePortFleetMenu::onChangeLanguage), "2647");
    }
    return s_menu;
}

bool SpacePortFleetMenu::hasInstance() {
    return s_menu != nullptr;
}

void SpacePortFleetMenu::releaseInstance() {
    if (s_menu == nullptr) return;
    SpacePortFleetMenu* menu = s_menu;
    // Cleared before the node is removed: onExit hides the menu and calls the HUD, and a call to
    // hide or hideOnly during that finds no instance to work on.
    s_menu = nullptr;
    menu->removeFromParentAndCleanup(true);
    menu->release();
}

void SpacePortFleetMenu::show(ShipTeam* fleet) {
    SpacePortFleetMenu* menu = sharedSpacePortFleetMenu();
    if (!menu) return;
    // The menu can outlive its place on the HUD, so a node without a parent is hung on the present
    // HUD again.
    if (!menu->getParent())
        if (MainUICtrl* h = hud()) h->addChild(menu, kZOrder);
    menu->showPopMenu(fleet);
    const engine::Size2 win = engine::Stage::get().winSize();
    // In a 960 x 640 window this gives (510, 525); the panel hangs down from that point.
    menu->setPosition(win.width * 0.5f + 30, win.height * 0.5f + 205);
}

void SpacePortFleetMenu::hide() {
    if (s_menu) s_menu->hidePopMenu();
}

void SpacePortFleetMenu::hideOnly() {
    if (s_menu) s_menu->hidePopMenuOnly();
}

void SpacePortFleetMenu::initPopMenu() {
    // On a new node m_ownMovable is still false, so this first panel has just the view entry.
    // showPopMenu replaces it.
    applyMenuType();
    hidePopMenu();
}

void SpacePortFleetMenu::onExit() {
    // Hiding here ends the wait for 1372 and clears the HUD's status before the node leaves the
    // stage.
    hidePopMenu();
    engine::Node::onExit();
}

// ---- building ----

bool SpacePortFleetMenu::isHomeType() const {
    return !galaxy()->isVisiting && m_ownMovable;
}

// Reads m_ownMovable, m_teamId and the visiting flag, so the first two must be set before the
// call. The old panel is removed whole, since entries and height both depend on the case: 314 for
// an own fleet at home, 306 for one elsewhere, 146 for any other.
void SpacePortFleetMenu::applyMenuType() {
    if (m_panel) {
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    const bool home = isHomeType();
    const int height = home ? kHomeHeight : (m_ownMovable ? kOwnHeight : kOtherHeight);
    m_panel = SSPopMenu::create(kPanelWidth, height);
    if (!m_panel) return;
    addChild(m_panel);
    m_panel->setTouchPriority(kPanelPriority);
    auto add = [this](int tag, const char* key, engine::CallNDFn fn) {
        m_panel->addMenuItem(tag, text(key), this, fn, -1, nullptr, engine::Rect2());
    };
    add(kView, "MenuText1", ENGINE_CALLND(SpacePortFleetMenu::onClickView));
    if (home) {
        m_panel->setTouchOutFunc(this, ENGINE_CALLND(SpacePortFleetMenu::onClickOut));
        add(kTurn, "MenuText2", ENGINE_CALLND(SpacePortFleetMenu::onClickTurn));
        add(kChange, "MenuText3", ENGINE_CALLND(SpacePortFleetMenu::onClickChange));
        add(kDismiss, "MenuText5", ENGINE_CALLND(SpacePortFleetMenu::onClickDismiss));
        // The lock hides the home entry alone. The entry used elsewhere has its own tag,
        // kChangeAway, though both run onClickChange.
        if (locked(m_teamId)) m_panel->setMenuItemVisible(kChange, false);
    } else if (m_ownMovable) {
        add(kTurn, "MenuText2", ENGINE_CALLND(SpacePortFleetMenu::onClickTurn));
        add(kGoHome, "MenuText6", ENGINE_CALLND(SpacePortFleetMenu::onClickGoHome));
        add(kChangeAway, "MenuText3", ENGINE_CALLND(SpacePortFleetMenu::onClickChange));
    }
    m_panel->applyMenu();
    m_panel->setAnchorPoint(engine::Vec2(0, 0));
    // With the anchor at the lower left, y = -height puts the top edge at this node's origin for
    // every height; the home panel spans -314 to 0.
    m_panel->setPosition(0, static_cast<float>(-height));
}

// ---- showing ----

void SpacePortFleetMenu::setTitle(const char* name, size_t size) {
    // A name that fills its field has no terminator, so the copy stops at the field's size.
    m_title.assign(name, strnlen(name, size));
    if (m_panel) m_panel->setTitle(m_title.c_str());
}

void SpacePortFleetMenu::waitForInfo(bool on) {
    // The flag mirrors whether the observer is registered, so repeated calls neither add it twice
    // nor remove it twice.
    if (on == m_waitingInfo) return;
    m_waitingInfo = on;
    if (on)
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SpacePortFleetMenu::onRecvShipteamInfo), "1372");
    else
        engine::Notifier::get().removeObserver(this, "1372");
}

void SpacePortFleetMenu::showPopMenu(ShipTeam* fleet) {
    if (!fleet) return;
    m_teamId = fleet->getTeamID();
    // Read as a signed byte: 255 becomes -1 and is not taken for an own fleet. Only kinds 2 and 3
    // give the commands beyond view.
    const int kind = static_cast<int8_t>(fleet->getTeamData()->owner);
    m_ownMovable = kind == 2 || kind == 3;
    ShipTeamInfoOverview::hide();
    applyMenuType();
    if (!m_panel) return;
    m_panel->show();
    setScaleY(0.1f);
    runAction(engine::ActionScaleTo::create(0.05f, 1.f, 1.f));
    m_panel->setMenuItemEnabled(kDismiss, !galaxy()->isVisiting);
    // The HUD hides the menu of another fleet first, so the title is asked after.
    if (MainUICtrl* h = hud()) h->setMainPopPanelStatus(MainUICtrl::kPanelFleetMenu);
    m_title.clear();
    if (const MSG_RESP_SHIPTEAMINFO* info = ships()->GetShipTeamInfo(m_teamId)) {
        setTitle(info->fleetName, sizeof(info->fleetName));
    } else {
        // The observer is in place before the request goes out, so the answer cannot arrive
        // unheard.
        waitForInfo(true);
        ships()->requestShipteamInfo(m_teamId);
    }
    // Comes last because the HUD call above may have hidden this same node.
    setVisible(true);
}

void SpacePortFleetMenu::hidePopMenu() {
    // The HUD's status is cleared only if the menu was visible; the wait for 1372 ends in either
    // case.
    if (isVisible()) {
        if (MainUICtrl* h = hud()) h->clearMainPopPanelStatus(MainUICtrl::kPanelFleetMenu);
        setVisible(false);
    }
    waitForInfo(false);
}

void SpacePortFleetMenu::hidePopMenuOnly() {
    if (isVisible()) setVisible(false);
    waitForInfo(false);
}

void SpacePortFleetMenu::onRecvShipteamInfo(engine::Object* object) {
    auto* m = dynamic_cast<SMessage*>(object);
    const auto* d = m ? reinterpret_cast<const unsigned char*>(m->getMsgData()) : nullptr;
    if (CModuleBase::RecordLength("SpacePortFleetMenu::onRecvShipteamInfo", d, m ? m->GetMsgLength() : 0,
                                  kNameAt + kNameBytes) < 0)
        return;
    int64_t id = 0;
    // Copied bytewise, because an eight-byte value at offset 4 need not be aligned.
    std::memcpy(&id, d + 4, sizeof(id));
    // Details of another fleet are passed over and the wait goes on.
    if (id != m_teamId) return;
    setTitle(reinterpret_cast<const char*>(d + kNameAt), kNameBytes);
    waitForInfo(false);
}

void SpacePortFleetMenu::onChangeLanguage(engine::Object*) {
    // This temporary reference keeps the object alive while the parent and the class give up
    // theirs. The last release may destroy it, so no member may be touched afterwards.
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    if (s_menu == this) {
        s_menu = nullptr;
        release();  // the class-wide reference
    }
    release();
}

// ---- commands ----

void SpacePortFleetMenu::onClickView(engine::Node*, void*) {
    // Only the panel is hidden: the node stays visible and the HUD's status is not cleared here.
    // The next show builds a new panel.
    if (m_panel) m_panel->setVisible(false);
    waitForInfo(false);
    ShipTeamInfoOverview::show(m_teamId, ShipTeamInfoOverview::kStyleSectionA, nullptr);
}

void SpacePortFleetMenu::onClickTurn(engine::Node*, void*) {
    hidePopMenu();
    if (!SpacePortCtrl::hasInstance()) return;
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    ShipTeam* node = port->getTeamByID(m_teamId);
    if (!node) return;
    const int facing = node->getDirection();
    node->moveEnd();
    port->setSelectedTeam(nullptr);
    port->setMenuState(0);
    // The four facings wrap round: from 3 the request asks for (3 + 1) % 4 = 0. The node is not
    // turned here.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DIRECTIONSHIPTEAM(m_teamId, (facing + 1) % 4);
}

void SpacePortFleetMenu::onClickChange(engine::Node*, void*) {
    hidePopMenu();
    // The page is filled from the stored details; without them the click does no more than close
    // the menu.
    const MSG_RESP_SHIPTEAMINFO* info = ships()->GetShipTeamInfo(m_teamId);
    if (!info) return;
    const auto type = galaxy()->isVisiting ? static_cast<ApronPanel::EShipTeamEditType>(2)
                                           : static_cast<ApronPanel::EShipTeamEditType>(1);
    ForceUI_ShowFleetModifyPage(info->commanderId, info->fleetId, type, true, info->cargo);
}

void SpacePortFleetMenu::onClickGoHome(engine::Node*, void*) {
    hidePopMenu();
    deselectOnPort(m_teamId);
    // Away from a resource star nothing is sent, and the click just closes the menu and clears the
    // selection.
    if (galaxy()->placeKind == kResourceStar)
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FROMRESOURCESTARTOHOME(galaxy()->viewGalaxyId, m_teamId);
}

void SpacePortFleetMenu::onClickDismiss(engine::Node*, void*) {
    hidePopMenu();
    // A locked fleet gets a question first, and its answer arrives in onConfirmRemoveShipTeam.
    // Other fleets go straight to the dismissal box.
    if (locked(m_teamId)) {
        SCommonMsgBox::getSingleton()->showMsgBox(text("CommonMsgBox_Title"), text("FleetText2"), this,
                                                  ENGINE_CALLND(SpacePortFleetMenu::onConfirmRemoveShipTeam), 1,
                                                  engine::Color3B{255, 255, 255}, "", "");
        return;
    }
    DismissFleetComfirmBox_Show(m_teamId, nullptr, nullptr);
}

void SpacePortFleetMenu::onConfirmRemoveShipTeam(engine::Node*, void* data) {
    // The data points to the answer as an int, and only 0 goes on. An id of -1 means the menu has
    // not been shown for a fleet.
    if (!data || *static_cast<int*>(data) != 0 || m_teamId == -1) return;
    DismissFleetComfirmBox_Show(m_teamId, nullptr, nullptr);
}

void SpacePortFleetMenu::onClickOut(engine::Node*, void*) {
    hidePopMenu();
}
