// The root view of the game scene. This holds what the connection needs of
// it so far: the singleton and alerts that any thread may schedule.
//
// Threads: scheduleAlert may be called from any thread; everything else runs
// on the main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

class MainViewCtrl : public engine::Layer {
public:
    static MainViewCtrl* shareMainViewCtrl();
    static bool hasInstance() { return s_instance != nullptr; }
    static void releaseMainViewCtrl();

    bool init() override;

    // Copies the text; on the main thread's next frame shows it for 3.5 s.
    void scheduleAlert(const char* text);
    // Main thread: shows the text in the toast for 3.5 s.
    void showAlert(const std::string& text);

    static constexpr float kAlertSeconds = 3.5f;
    // Alerts shown so far, oldest first, and whether the toast is still up.
    const std::vector<std::string>& getShownAlerts() const { return m_shownAlerts; }
    bool isAlertVisible() const;

    // ---- loading and login sequence ----
    static constexpr float kLoginWatchdogSeconds = 30.f;
    struct LoginServer {
        std::string address;
        unsigned short port = 0;
    };
    // Login servers the host gives; while set, step 2 connects to one of them
    // without asking the configuration service.
    void setLoginServers(const std::vector<LoginServer>& servers) { m_loginServers = servers; }
    const std::vector<LoginServer>& getLoginServers() const { return m_loginServers; }
    // One step of the loading and login sequence; posts 2644. Step 2: with
    // host-given login servers, connect; otherwise load "LoginConfig" (next
    // frame) and request the server configuration. Step 22: request the
    // announcements, then step 3. Step 4 follows the account login. Steps 2
    // and 4 connect to a login server picked at random (the host's, else the
    // configuration's), with the 30-second watchdog that shows the retry box.
    // Step 5: loading finished.
    void setLoadingStep(int step);
    // The configuration's maintenance and update decision: a stop (the
    // connection closed, 2644 posted) leaves the server check pending.
    void checkServerStatus();
    bool isServerCheckPending() const { return m_serverCheckPending; }
    // On the next frame: the sign-in by the stored "LoginType" (once, however
    // often asked before).
    void ScheduleShowLoginUI();
    void showLoginUI(float dt);
    void selectLoginType(float dt);
    // The login type now; "LoginType" stored on the next frame (not flushed).
    void setLoginType(int type);
    int getLoginType() const { return m_loginType; }
    // The stored configuration of ApplicationHelper from / to "LoginConfig"
    // (saving flushes the user defaults); scheduleSaveLoginConfig saves on the
    // next frame.
    void loadLoginConfig(float dt);
    void saveLoginConfig(float dt);
    void scheduleSaveLoginConfig();
    int getLoadingStep() const { return m_loadingStep; }
    // The last login-time record arrived: cancels the watchdog, step 5.
    void setLoadingFinish();
    // The loading screen at the centre of the window unless shown; step 0.
    void showLoading(bool waitForTouch);
    bool isLoadingShown() const { return m_loadingScreen != nullptr; }
    // Removes the main HUD and the current main view.
    void enterBackGround();
    // Start-up preparation (static data, the hub's handlers, the login-time set).
    void initBeforeLoadingStep5();
    // The loading preparation: re-arms the login-time set.
    void initBeforeLoading();

private:
    void loginWatchdog(float dt);
    void connectLoginServer();

    std::vector<LoginServer> m_loginServers;
    int m_loadingStep = -1;
    int m_loginType = 0;
    bool m_serverCheckPending = true;
    bool m_updateCheck = true;
    bool m_showLoginPending = false;
    engine::Node* m_loadingScreen = nullptr;
    bool m_loadingWaitForTouch = false;

    static MainViewCtrl* s_instance;
    std::vector<std::string> m_shownAlerts;
};
