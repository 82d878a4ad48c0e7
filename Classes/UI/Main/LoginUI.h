// The login-method screen ("LoginUI.xml", priority -127) shown over the
// loading screen when "LoginType" is 0: social network "2/1", Google "2/2",
// own account "2/3" and Game Center "2/5". The social network and own
// account are hidden for languages 0 and 1, Game Center always. Choosing a
// method destroys the screen. One live instance (s_pDialog). Main thread.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class LoginUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "LoginUI.xml";
    static constexpr int kPriority = -127;
    static constexpr int kScreenZOrder = 3;

    // Removes an existing screen first; placed at the window centre and
    // initialised; autoreleased. The caller adds it to the root view.
    static LoginUI* create();
    // Removes the screen from its parent (if any) and forgets it.
    static void destroyUI();
    static LoginUI* s_pDialog;

    LoginUI();
    ~LoginUI() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showDiaog();

    void onFacebookLogin(engine::Node* sender, void* data);
    void onGoogleLogin(engine::Node* sender, void* data);
    void onQelLogin(engine::Node* sender, void* data);
    void onGameCenterLogin(engine::Node* sender, void* data);
};
