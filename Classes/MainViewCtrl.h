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
    // The login servers the configuration step picks from (set by the host).
    void setLoginServers(const std::vector<LoginServer>& servers) { m_loginServers = servers; }
    const std::vector<LoginServer>& getLoginServers() const { return m_loginServers; }
    // One step of the loading and login sequence; posts 2644. Step 2 is the
    // configuration step and step 4 follows the account login: both pick a
    // login server at random and connect, with the 30-second watchdog that
    // shows the retry box. Step 5: loading finished.
    void setLoadingStep(int step);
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
    // On the next frame the sign-in choice (step 3) runs again: after a
    // cancelled platform sign-in.
    void ScheduleShowLoginUI();
    void showLoginUI(float dt);

private:
    void loginWatchdog(float dt);
    void connectLoginServer();

    std::vector<LoginServer> m_loginServers;
    int m_loadingStep = -1;
    engine::Node* m_loadingScreen = nullptr;
    bool m_loadingWaitForTouch = false;

    static MainViewCtrl* s_instance;
    std::vector<std::string> m_shownAlerts;
};
