// The Google account chooser ("SelectGoogleAccountUI.xml", priority -200): a
// pop-up frame with one row per device account in the list "2/2". The usage
// decides what a tapped row and the close button do: 0 bind the current
// account, 1 switch account, 2 sign in during loading (3, the start value,
// is none). The process-wide list of device account names is the one the
// host fills through the bridge. Account names are logged masked. One live
// instance (s_pDialog). Main thread.
#pragma once

#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"

class SPopupDialog2;
class SScale9ButtonList;

class SelectGoogleAccountUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SelectGoogleAccountUI.xml";
    static constexpr int kPriority = -200;
    static constexpr float kWaitSeconds = 20.f;
    static constexpr const char* kRowFrame = "list_bg.png";
    enum AccountUsageType { kUsageBind = 0, kUsageSwitch = 1, kUsageLogin = 2, kUsageNone = 3 };

    // Destroys an open chooser first; placed at (window width, window
    // height) and initialised; autoreleased. The caller adds it and sets the
    // usage.
    static SelectGoogleAccountUI* createUI();
    static void destroyUI();
    static SelectGoogleAccountUI* s_pDialog;

    static void setAllGoogleAccount(const std::vector<std::string>& names);
    static std::vector<std::string> getAllGoogleAccount();
    // "a***@example.com": the first character and the domain.
    static std::string maskedAccount(const std::string& name);

    SelectGoogleAccountUI();
    ~SelectGoogleAccountUI() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setAccountUsage(int usage) { m_usage = usage; }
    int getAccountUsage() const { return m_usage; }
    void setQelID(const std::string& text) { m_qelId = text; }
    const std::string& getQelID() const { return m_qelId; }
    void showDiaog();
    int getGoogleAccountNum() const;
    SScale9ButtonList* getAccountList() const { return m_list; }
    SPopupDialog2* getFrame() const { return m_frame; }

    void onDestroy(engine::Node* sender, void* data);
    void onBack(engine::Node* sender, void* data);
    void buttonCallback(engine::Node* sender, void* data);

private:
    void closeFrame();

    SScale9ButtonList* m_list = nullptr;
    int m_usage = kUsageNone;
    SPopupDialog2* m_frame = nullptr;
    std::string m_qelId;
};
