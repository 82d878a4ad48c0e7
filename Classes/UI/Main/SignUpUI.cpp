#include "UI/Main/SignUpUI.h"

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "MainViewCtrl.h"
#include "NetCenter/ApplicationHelper.h"
#include "Platform/StoredPassword.h"
#include "UI/Dialog/SingleDialog.h"
#include "UI/Main/BindUI.h"
#include "UI/Main/LoginUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Prefs.h"
#include "engine/Stage.h"

SignUpUI* SignUpUI::s_pDialog = nullptr;

namespace {

const char* const kFieldPaths[SignUpUI::kFields] = {"2/1/1/1", "2/1/2/1", "2/2/1/1",
                                                    "2/2/2/1", "2/2/3/1", "2/2/4/1"};
const char kTrimmed[] = " \f\n\t\r\v";

}  // namespace

SignUpUI* SignUpUI::create() {
    return replaceSingleDialog(s_pDialog, new SignUpUI());
}

void SignUpUI::destroyUI() {
    SignUpUI* ui = s_pDialog;
    s_pDialog = nullptr;
    if (ui != nullptr && ui->getParent() != nullptr) ui->removeFromParentAndCleanup(true);
}

std::string SignUpUI::storedUserName() {
    return engine::Prefs::get().getString("Username");
}

std::string SignUpUI::storedPassword() {
    const std::string stored = engine::Prefs::get().getString("Password");
    std::string plain;
    if (stored.empty() || !StoredPassword::reveal(stored, plain)) return std::string();
    return plain;
}

bool SignUpUI::storeCredentials(const std::string& name, const std::string& password) {
    engine::Prefs& prefs = engine::Prefs::get();
    prefs.setString("Username", name);
    std::string stored;
    if (!StoredPassword::protect(password, stored)) {
        engine::Log::print("SignUpUI::storeCredentials() the password cannot be protected, not stored");
        prefs.setString("Password", "");
        return false;
    }
    prefs.setString("Password", stored);
    return true;
}

SignUpUI::SignUpUI() : SDialogBase(kLayout, kPriority) {}

SignUpUI::~SignUpUI() {
    if (s_pDialog == this) s_pDialog = nullptr;
}

bool SignUpUI::init() {
    if (!SDialogBase::init()) return false;
    m_signInPanel = FindControl("2/1");
    m_registerPanel = FindControl("2/2");
    for (int i = 0; i < kFields; ++i) {
        if (FindControl(&m_fields[i], kFieldPaths[i]) == nullptr)
            engine::Log::print("SignUpUI::init() no text field at %s", kFieldPaths[i]);
    }
    for (int i : {kLoginPassword, kRegPassword, kRegPassword2})
        if (m_fields[i] != nullptr) m_fields[i]->setPasswordMode(true);
    struct Wire {
        const char* path;
        void (SignUpUI::*handler)(engine::Node*, void*);
    };
    const Wire buttons[] = {{"2/1/3", &SignUpUI::onLogin},
                            {"2/1/4", &SignUpUI::onSignUp},
                            {"2/2/5", &SignUpUI::onRegister},
                            {"2/2/6", &SignUpUI::onCancel}};
    for (const Wire& w : buttons) {
        CMScale9Button* button = nullptr;
        if (FindControl(&button, w.path) != nullptr)
            button->setTapFunc(this, static_cast<engine::CallNDFn>(w.handler));
        else
            engine::Log::print("SignUpUI::init() no button at %s", w.path);
    }
    CMButton* back = nullptr;
    if (FindControl(&back, "1/2/1") != nullptr)
        back->setTapFunc(this, ENGINE_CALLND(SignUpUI::onBack));
    else
        engine::Log::print("SignUpUI::init() no back button at 1/2/1");
    return true;
}

void SignUpUI::onEnter() {
    SDialogBase::onEnter();
    setDefaultUser(0.f);
    if (m_mode == kModeBind) {
        setFieldText(m_fields[kLoginName], "");
        setFieldText(m_fields[kLoginPassword], "");
        engine::LabelTTF* caption = nullptr;
        if (FindControl(&caption, "2/1/3/1") != nullptr) caption->setString(CCLocalizedString("BindUI_8"));
    }
}

void SignUpUI::onExit() {
    unschedule(ENGINE_TIMER(SignUpUI::setDefaultUser));
    SDialogBase::onExit();
}

void SignUpUI::showDiaog() {
    setVisible(true);
}

std::string SignUpUI::fieldText(CursorTextField* field) {
    return field != nullptr ? field->getString() : std::string();
}

void SignUpUI::setFieldText(CursorTextField* field, const std::string& text) {
    if (field != nullptr) field->setString(text.c_str());
}

void SignUpUI::setLayerVisible(bool signIn) {
    if (m_signInPanel != nullptr) m_signInPanel->setVisible(signIn);
    if (m_registerPanel != nullptr) m_registerPanel->setVisible(!signIn);
}

bool SignUpUI::isSignInShown() const {
    return m_signInPanel != nullptr && m_signInPanel->isVisible();
}

void SignUpUI::ScheduleSetDefaultUser() {
    scheduleOnce(ENGINE_TIMER(SignUpUI::setDefaultUser), 0.f);
}

void SignUpUI::setDefaultUser(float dt) {
    (void)dt;
    setLayerVisible(true);
    setFieldText(m_fields[kLoginName], storedUserName());
    setFieldText(m_fields[kLoginPassword], storedPassword());
}

void SignUpUI::onLogin(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    std::string name = fieldText(m_fields[kLoginName]);
    ZurEvadi::trim(name, kTrimmed);
    const std::string password = fieldText(m_fields[kLoginPassword]);
    if (name.empty() || password.empty()) {
        Alert::getInstance()->show(CCLocalizedString("SettingText28"), kToastSeconds);
        return;
    }
    storeCredentials(name, password);
    ApplicationHelper* helper = ApplicationHelper::getInstance();
    if (m_mode == kModeLogin) {
        helper->qelLogin(name, password);
        MainViewCtrl::shareMainViewCtrl()->setSplashScreenVisible(true);
        retain();  // the tap finishes on this object after the removal
        destroyUI();
        autorelease();
    } else if (m_mode == kModeBind) {
        helper->bindQELAccount(name, password);
        SWaitBox::show(2639, kWaitSeconds);
    } else {
        MainUICtrl::s_bIsChangeAccount = true;
        helper->qelLogin(name, password);
        SWaitBox::show(2642, kWaitSeconds);
    }
}

void SignUpUI::onSignUp(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    for (int i : {kRegName, kRegPassword, kRegPassword2, kRegEmail}) setFieldText(m_fields[i], "");
    setLayerVisible(false);
}

void SignUpUI::onRegister(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    std::string name = fieldText(m_fields[kRegName]);
    ZurEvadi::trim(name, kTrimmed);
    const std::string password = fieldText(m_fields[kRegPassword]);
    const std::string password2 = fieldText(m_fields[kRegPassword2]);
    std::string email = fieldText(m_fields[kRegEmail]);
    ZurEvadi::trim(email, kTrimmed);
    storeCredentials(name, password);
    ApplicationHelper::getInstance()->qelRegister(name, password, password2, email);
    SWaitBox::show(0, kRegisterWaitSeconds);
}

void SignUpUI::onCancel(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    setLayerVisible(true);
}

void SignUpUI::onBack(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    MainViewCtrl* root = MainViewCtrl::shareMainViewCtrl();
    if (m_mode == kModeLogin) {
        LoginUI* login = LoginUI::create();
        if (login != nullptr) root->addChild(login, LoginUI::kScreenZOrder);
        root->setSplashScreenVisible(false);
    } else {
        BindUI* bind = BindUI::createUI();
        if (bind != nullptr) {
            bind->setType(m_mode == kModeBind ? BindUI::kTypeBind : BindUI::kTypeSwitch);
            MainUICtrl::shareMainUICtrl()->addChild(bind, BindUI::kScreenZOrder);
        }
    }
    retain();
    destroyUI();
    autorelease();
}
