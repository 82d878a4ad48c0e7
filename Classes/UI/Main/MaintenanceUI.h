// The maintenance notice ("MaintenanceUI.xml", priority -2100): the server's
// maintenance message in a pop-up frame, with the forum, the social-network
// page and live support opened in the host's browser. Closing the frame ends
// the application. One live instance (s_pDialog). Main thread.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class MaintenanceUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "MaintenanceUI.xml";
    static constexpr int kPriority = -2100;

    // Removes an existing notice first; placed at the window centre and
    // initialised; null when it cannot be made. The caller adds it.
    static MaintenanceUI* create();
    static MaintenanceUI* s_pDialog;

    MaintenanceUI();
    ~MaintenanceUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void setCommon(const std::string& text);
    const std::string& getCommon() const { return m_text; }

    void onForumBtnClicked(engine::Node* sender, void* data);
    void onFacebookBtnClicked(engine::Node* sender, void* data);
    void onLivesupportBtnClicked(engine::Node* sender, void* data);
    void onCloseBtnClicked(engine::Node* sender, void* data);

private:
    std::string m_text;
};
