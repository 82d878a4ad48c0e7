/*
 * Runs the account pop-up: init wires the frame and three buttons, onEnter fits them to the bind
 * or switch type, and the button handlers pass the request to the platform layer or the main HUD.
 * s_pDialog tracks the open dialog, and both createUI and destroyUI close it through onDestroy.
 * Switch paths also set the shared flag MainUICtrl::s_bIsChangeAccount before they start the
 * change.
 */
#include "UI/Main/BindUI.h"

#include <new>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/PlatformImpl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/SelectGoogleAccountUI.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Stage.h"

BindUI* BindUI::s_pDialog = nullptr;

namespace {

// The handler is a local static, built with its default on first use. It is returned by reference
// so that setChangeAccountHandler can replace it in place.
std::function<void()>& changeAccountHandler() {
    static std::function<void()> handler = [] { MainUICtrl::shareMainUICtrl()->changeAccount(0); };
    return handler;
}

// Asks the platform anew on each call, so an answer is never reused from an earlier tap.
std::vector<std::string> deviceAccounts() {
    std::vector<std::string> accounts;
    PlatformImpl::getInstance()->getGoogleAccount(accounts);
    return accounts;
}

// A chooser on the main HUD (replacing an open one) with the usage given.
SelectGoogleAccountUI* openChooser(int usage) {
    SelectGoogleAccountUI* chooser = SelectGoogleAccountUI::createUI();
    if (chooser == nullptr) return nullptr;
    MainUICtrl::shareMainUICtrl()->addChild(chooser, BindUI::kScreenZOrder);
    chooser->setAccountUsage(usage);
    return chooser;
}

// Gives an empty string when there is no net controller, so the platform calls do not get a null
// pointer from that case.
const char* sessionKey() {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    return net != nullptr ? net->getSessionKey() : "";
}

}  // namespace

BindUI* BindUI::createUI() {
    // Must come before the new dialog is registered: destroyUI acts on s_pDialog, so afterwards it
    // would tear down the new dialog instead of the old one.
    destroyUI();
    BindUI* ui = new (std::nothrow) BindUI();
    if (ui == nullptr) return nullptr;
    s_pDialog = ui;
    const engine::Size2 win = engine::Stage::get().winSize();
    ui->setPosition(win.width, win.height);
    ui->init();
    ui->autorelease();
    return ui;
}

void BindUI::destroyUI() {
    // Calls onDestroy directly, without the frame's close action.
    if (s_pDialog != nullptr) s_pDialog->onDestroy(nullptr, nullptr);
}

void BindUI::setChangeAccountHandler(std::function<void()> handler) {
    changeAccountHandler() = std::move(handler);
}

BindUI::BindUI() : SDialogBase(kLayout, kPriority) {}

BindUI::~BindUI() {
    // An old dialog may be deleted after a new one has registered, so the pointer is cleared only
    // if it still names this one.
    if (s_pDialog == this) s_pDialog = nullptr;
}

bool BindUI::init() {
    if (!SDialogBase::init()) return false;
    // Stays null when the layout root is another type. The dialog then works without a title, and
    // closeFrame goes straight to onDestroy.
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame != nullptr) {
        // The close button leads to onBack, which starts the frame's close action; onDestroy is
        // handed over here as the frame's destroy function.
        m_frame->setDestroyFun(this, ENGINE_CALLND(BindUI::onDestroy), 0.f);
        m_frame->setCloseBtnCallback(this, ENGINE_CALLND(BindUI::onBack));
    } else {
        engine::Log::print("BindUI::init() the layout has no pop-up frame");
    }
    const std::pair<const char*, engine::CallNDFn> buttons[] = {
        {"2/1", ENGINE_CALLND(BindUI::onFacebookLogin)},
        {"2/2", ENGINE_CALLND(BindUI::onGoogleLogin)},
        {"2/3", ENGINE_CALLND(BindUI::onGuestLogin)},
    };
    for (const auto& b : buttons) {
        CMScale9Button* button = nullptr;
        // A missing button is logged and skipped, so the remaining ones still get their handlers.
        if (FindControl(&button, b.first) == nullptr) {
            engine::Log::print("BindUI::init() no button at %s", b.first);
            continue;
        }
        button->setTapFunc(this, b.second);
    }
    return true;
}

// Called from onEnter, so setType has to come before the dialog is added to the HUD; a later
// setType alone changes neither the buttons nor the title.
void BindUI::applyVisibility() {
    engine::Node* social = FindControl("2/1");
    engine::Node* google = FindControl("2/2");
    engine::Node* guest = FindControl("2/3");
    if (social != nullptr) social->setVisible(CCGetCurrentLanguage() != 0);
    if (google != nullptr) google->setVisible(true);
    if (guest != nullptr) guest->setVisible(m_type == kTypeSwitch);
    if (m_frame != nullptr)
        m_frame->setTitle(CCLocalizedString(m_type == kTypeSwitch ? "UI_BindUI_4" : "UI_BindUI_0"));
}

void BindUI::onEnter() {
    SDialogBase::onEnter();
    applyVisibility();
}

void BindUI::onExit() {
    SDialogBase::onExit();
}

void BindUI::showDiaog() {
    setVisible(true);
}

bool BindUI::isGoogleAccountEmpty() {
    return deviceAccounts().empty();
}

bool BindUI::isOnlyOneGooleAccount() {
    return deviceAccounts().size() == 1;
}

// Gives "0" when there is no player controller.
std::string BindUI::accountIdText() {
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const long long id = player != nullptr ? static_cast<long long>(player->getQelId()) : 0;
    return std::to_string(id);
}

void BindUI::onDestroy(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    if (s_pDialog == this) s_pDialog = nullptr;
    // A dialog that was never added has no parent to leave. Removal can drop the last reference
    // and delete this object, so no member may be touched after it.
    if (getParent() != nullptr) removeFromParentAndCleanup(true);
}

void BindUI::closeFrame() {
    if (m_frame != nullptr)
        m_frame->RunCloseAcion();
    else
        onDestroy(nullptr, nullptr);
}

void BindUI::onBack(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    closeFrame();
}

void BindUI::onClickPopupLayer(engine::Node* sender, void* data) {
    onBack(sender, data);
}

void BindUI::onFacebookLogin(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    PlatformImpl* platform = PlatformImpl::getInstance();
    const std::string id = accountIdText();
    if (m_type == kTypeSwitch) {
        MainUICtrl::s_bIsChangeAccount = true;
        engine::Log::print("BindUI::onFacebookLogin() switch from account %s", id.c_str());
        // The platform is told 1 for a switch and 0 for a bind before the request itself goes out,
        // and the wait box uses the message number of the same branch.
        platform->setChangeFaceBookAccount(1);
        platform->requestSwitchFacebookAccount();
        SWaitBox::show(2642, kWaitSeconds);
    } else {
        engine::Log::print("BindUI::onFacebookLogin() bind account %s", id.c_str());
        platform->setChangeFaceBookAccount(0);
        platform->bindFacebookAccount(id.c_str(), sessionKey());
        SWaitBox::show(2639, kWaitSeconds);
    }
}

void BindUI::onGoogleLogin(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    SelectGoogleAccountUI* chooser = openChooser(SelectGoogleAccountUI::kUsageBind);
    if (chooser != nullptr) chooser->showDiaog();
    PlatformImpl* platform = PlatformImpl::getInstance();
    std::vector<std::string> accounts = deviceAccounts();
    // Binding with no account on the device reports -1 through bindGoogleAccountError and stops.
    // Otherwise the chooser is given the player's account id to bind.
    if (m_type != kTypeSwitch) {
        const std::string id = accountIdText();
        engine::Log::print("BindUI::onGoogleLogin() bind account %s", id.c_str());
        if (accounts.empty()) {
            platform->bindGoogleAccountError(-1);
            return;
        }
        chooser = openChooser(SelectGoogleAccountUI::kUsageBind);
        if (chooser != nullptr) chooser->setQelID(id);
        return;
    }
    // Switching depends on the number of device accounts: 0 shows a toast, 1 switches to it
    // directly behind the wait box, and 2 or more open the chooser for switching. The empty case
    // returns before the change flag is set, so that flag keeps its value.
    if (accounts.empty()) {
        Alert::getInstance()->show(CCLocalizedString("AddGoogleAccount"), kToastSeconds);
        return;
    }
    MainUICtrl::s_bIsChangeAccount = true;
    if (accounts.size() == 1) {
        platform->setGoogleAccountEmail(accounts.front());
        platform->switchGoogleAccount();
        SWaitBox::show(2642, kWaitSeconds);
        return;
    }
    openChooser(SelectGoogleAccountUI::kUsageSwitch);
}

void BindUI::onGuestLogin(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    MainUICtrl::s_bIsChangeAccount = true;
    // Stored at once, so the login type is already in place when the delayed account change runs.
    engine::Prefs::get().setInt("LoginType", 4);
    // Scheduled on the HUD with a lambda that captures nothing, so the change does not depend on
    // this dialog still being alive after the delay.
    MainUICtrl::shareMainUICtrl()->scheduleOnce(
        kChangeAccountKey,
        [](float) {
            // The handler is looked up when the timer fires, so one set during the 0.1 s is used.
            // The test matters because calling an empty std::function throws.
            if (changeAccountHandler())
                changeAccountHandler()();
            else
                engine::Log::print("BindUI::onGuestLogin() no account change on the HUD");
        },
        kChangeAccountDelay);
}

void BindUI::onGameCenterLogin(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    const std::string id = accountIdText();
    engine::Log::print("BindUI::onGameCenterLogin() bind account %s", id.c_str());
    PlatformImpl::getInstance()->bindGoogleAndGameCenterAccount(id.c_str(), sessionKey());
    if (m_frame != nullptr) m_frame->RunShowAcion();
}
