/*
 * Shows the choice of login methods and opens the next step for the one tapped. create() puts a
 * new screen in the place of any earlier one, init() wires the buttons from a table and hides some
 * by language, and the handlers start the chosen step, then close the screen through destroyUI().
 */
#include "UI/Main/LoginUI.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "MainViewCtrl.h"
#include "Platform/PlatformImpl.h"
#include "UI/Dialog/SingleDialog.h"
#include "UI/Main/SelectGoogleAccountUI.h"
#include "UI/Main/SignUpUI.h"
#include "engine/Stage.h"

LoginUI* LoginUI::s_pDialog = nullptr;

namespace {

// Which method buttons show by language.
struct MethodButton {
    const char* path;
    void (LoginUI::*handler)(engine::Node*, void*);
    bool hiddenForSystemLanguages;
    bool alwaysHidden;
};

// In language 1, 2/1 and 2/3 are hidden and 2/2 stays; in language 2 all three show. 2/5 is hidden
// in both, though its handler is still set.
const MethodButton kButtons[] = {
    {"2/1", &LoginUI::onFacebookLogin, true, false},
    {"2/2", &LoginUI::onGoogleLogin, false, false},
    {"2/3", &LoginUI::onQelLogin, true, false},
    {"2/5", &LoginUI::onGameCenterLogin, false, true},
};

}  // namespace

LoginUI* LoginUI::create() {
    return replaceSingleDialog(s_pDialog, new LoginUI());
}

void LoginUI::destroyUI() {
    // The shared pointer is cleared before the removal, which may delete the screen; a screen
    // without a parent is only forgotten.
    LoginUI* ui = s_pDialog;
    s_pDialog = nullptr;
    if (ui != nullptr && ui->getParent() != nullptr) ui->removeFromParentAndCleanup(true);
}

LoginUI::LoginUI() : SDialogBase(kLayout, kPriority) {}

LoginUI::~LoginUI() {
    // A screen that dies after its successor was stored must not clear the successor's pointer.
    if (s_pDialog == this) s_pDialog = nullptr;
}

bool LoginUI::init() {
    if (!SDialogBase::init()) return false;
    const int language = CCGetCurrentLanguage();
    const bool systemLanguage = language == 0 || language == 1;
    for (const MethodButton& b : kButtons) {
        CMScale9Button* button = nullptr;
        if (FindControl(&button, b.path) == nullptr) {
            // A missing button is logged and skipped, so the screen still opens with the others.
            engine::Log::print("LoginUI::init() no button at %s", b.path);
            continue;
        }
        button->setTapFunc(this, static_cast<engine::CallNDFn>(b.handler));
        button->setVisible(!(b.alwaysHidden || (b.hiddenForSystemLanguages && systemLanguage)));
    }
    return true;
}

void LoginUI::onEnter() {
    SDialogBase::onEnter();
}

void LoginUI::onExit() {
    SDialogBase::onExit();
}

void LoginUI::showDiaog() {
    setVisible(true);
}

void LoginUI::onFacebookLogin(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    PlatformImpl::getInstance()->requestFacebookLogin();
    retain();  // the handler finishes on this object after the removal
    destroyUI();
    MainViewCtrl::shareMainViewCtrl()->setSplashScreenVisible(true);
    autorelease();
}

void LoginUI::onGoogleLogin(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    MainViewCtrl* root = MainViewCtrl::shareMainViewCtrl();
    SelectGoogleAccountUI* chooser = SelectGoogleAccountUI::createUI();
    if (chooser != nullptr) {
        root->addChild(chooser, kScreenZOrder);
        chooser->setAccountUsage(SelectGoogleAccountUI::kUsageLogin);
    }
    // The removal can drop the last reference while this handler still runs, so one is held until
    // the autorelease.
    retain();
    destroyUI();
    root->setSplashScreenVisible(true);
    autorelease();
}

void LoginUI::onGameCenterLogin(engine::Node* sender, void* data) {
    onGoogleLogin(sender, data);
}

void LoginUI::onQelLogin(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    SignUpUI* form = SignUpUI::create();
    if (form != nullptr) MainViewCtrl::shareMainViewCtrl()->addChild(form, 0);
    retain();
    destroyUI();
    autorelease();
}
