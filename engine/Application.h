// The application object: one per process, registered as the shared
// application on construction (a second logs an assertion and is not
// registered). run() calls the launch hook once. The host double triggers
// the background and foreground hooks; after the foreground hook the engine
// posts "event_come_to_foreground". Main thread.
#pragma once

namespace engine {

class Application {
public:
    static constexpr const char* kForegroundNotification = "event_come_to_foreground";

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null when none is registered.
    static Application* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Calls the launch hook the first time; later calls return its result.
    bool run();
    bool hasLaunched() const { return m_launched; }

    // The host's lifecycle events (tests call these through the host double).
    static void enterBackground();
    static void enterForeground();

    // Statistics overlay flag, recorded only.
    static void setDisplayStats(bool on);
    static bool isDisplayStats();

private:
    bool m_launched = false;
    bool m_launchResult = false;
};

}  // namespace engine
