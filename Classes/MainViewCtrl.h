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
    // Main thread: the alert as shown.
    void showAlert(const std::string& text);

    static constexpr float kAlertSeconds = 3.5f;
    // Alerts shown so far, oldest first, and whether the latest is still up.
    const std::vector<std::string>& getShownAlerts() const { return m_shownAlerts; }
    bool isAlertVisible() const { return m_alertVisible; }

private:
    void hideAlert(float dt);

    static MainViewCtrl* s_instance;
    std::vector<std::string> m_shownAlerts;
    bool m_alertVisible = false;
};
