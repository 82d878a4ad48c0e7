// The own-account form ("SignUpUI.xml", priority -127): a sign-in panel
// ("2/1": name "2/1/1/1", password "2/1/2/1", sign in "2/1/3", go to
// registration "2/1/4") and a registration panel ("2/2": name, password,
// repeated password, e-mail at "2/2/1/1" to "2/2/4/1", register "2/2/5",
// cancel "2/2/6"); the back button is "1/2/1".
//
// Names and e-mail are trimmed, passwords go as typed. "Username" is stored
// as trimmed; "Password" only in its protected form (StoredPassword), never
// in clear. Mode 0 signs in during loading, 1 binds the guest account to an
// own account, 2 switches account. One live instance (s_pDialog). Main thread.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class CursorTextField;

class SignUpUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SignUpUI.xml";
    static constexpr int kPriority = -127;
    static constexpr float kWaitSeconds = 20.f;
    static constexpr float kRegisterWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kBindScreenZOrder = 3;
    enum Mode { kModeLogin = 0, kModeBind = 1, kModeSwitch = 2 };

    // Removes an existing form first; placed at the window centre and
    // initialised; autoreleased. The caller adds it.
    static SignUpUI* create();
    static void destroyUI();
    static SignUpUI* getInstance() { return s_pDialog; }
    static SignUpUI* s_pDialog;

    // The stored name and the revealed stored password; an empty password
    // when none is stored or it does not open.
    static std::string storedUserName();
    static std::string storedPassword();
    // Stores the name as given and the password protected; false (and the
    // old password dropped) when it cannot be protected.
    static bool storeCredentials(const std::string& name, const std::string& password);

    SignUpUI();
    ~SignUpUI() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showDiaog();

    int getSignUpType() const { return m_mode; }
    void setSignUpType(int mode) { m_mode = mode; }

    // Exactly one of the two panels is visible.
    void setLayerVisible(bool signIn);
    bool isSignInShown() const;
    void ScheduleSetDefaultUser();
    void setDefaultUser(float dt);

    void onLogin(engine::Node* sender, void* data);
    void onSignUp(engine::Node* sender, void* data);
    void onRegister(engine::Node* sender, void* data);
    void onCancel(engine::Node* sender, void* data);
    void onBack(engine::Node* sender, void* data);

    CursorTextField* getField(int index) const { return index >= 0 && index < kFields ? m_fields[index] : nullptr; }
    enum Field { kLoginName, kLoginPassword, kRegName, kRegPassword, kRegPassword2, kRegEmail, kFields };

private:
    static std::string fieldText(CursorTextField* field);
    static void setFieldText(CursorTextField* field, const std::string& text);

    engine::Node* m_signInPanel = nullptr;
    engine::Node* m_registerPanel = nullptr;
    CursorTextField* m_fields[kFields] = {};
    int m_mode = kModeLogin;
};
