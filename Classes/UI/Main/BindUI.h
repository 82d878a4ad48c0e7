// The bind and switch-account pop-up ("BindUI.xml", priority -127) the
// settings page opens: a pop-up frame with the social network "2/1", Google
// "2/2" and a fresh guest "2/3". Type 0 binds the current account (guest
// hidden), type 1 switches account; the social network is hidden for
// language 0. The results come back as client messages 2639 (bind) and 2642
// (switch), each awaited behind the wait box for 20 s.
//
// The account change of the guest button runs on the main HUD 0.1 s later
// through the account-change handler (setChangeAccountHandler). The account
// id is logged, the session key never. One live instance (s_pDialog). Main
// thread.
#pragma once

#include <functional>
#include <string>

#include "UI/Dialog/SDialogBase.h"

class SPopupDialog2;

class BindUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "BindUI.xml";
    static constexpr int kPriority = -127;
    static constexpr int kScreenZOrder = 3;
    static constexpr float kWaitSeconds = 20.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kChangeAccountDelay = 0.1f;
    static constexpr const char* kChangeAccountKey = "BindUI.changeAccount";
    enum AccountType { kTypeBind = 0, kTypeSwitch = 1 };

    // Removes an open screen first; placed at (window width, window height)
    // and initialised; autoreleased. The caller sets the type and adds it to
    // the main HUD at z 3.
    static BindUI* createUI();
    // Runs the open screen's onDestroy.
    static void destroyUI();
    static BindUI* s_pDialog;

    // What the guest switch runs on the main HUD: MainUICtrl::changeAccount
    // until another handler is set (null: none).
    static void setChangeAccountHandler(std::function<void()> handler);

    BindUI();
    ~BindUI() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showDiaog();

    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    SPopupDialog2* getFrame() const { return m_frame; }

    static bool isGoogleAccountEmpty();
    static bool isOnlyOneGooleAccount();
    // The player's account id as a signed decimal.
    static std::string accountIdText();

    void onDestroy(engine::Node* sender, void* data);
    void onBack(engine::Node* sender, void* data);
    void onClickPopupLayer(engine::Node* sender, void* data);
    void onFacebookLogin(engine::Node* sender, void* data);
    void onGoogleLogin(engine::Node* sender, void* data);
    void onGuestLogin(engine::Node* sender, void* data);
    void onGameCenterLogin(engine::Node* sender, void* data);

private:
    void closeFrame();
    void applyVisibility();

    int m_type = kTypeBind;
    SPopupDialog2* m_frame = nullptr;
};
