// The application delegate: the game's application object. Launching sets the
// design resolution, frame rate and search paths, takes the host's
// ignore-maintenance flag and runs the logo scene; background and foreground
// pause and resume the sound once the root view exists; destruction releases
// the long-lived singletons in order. One per process, created by the
// renderer entry (RendererEntry.h). Main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/Application.h"

class AppDelegate : private engine::Application {
public:
    static constexpr float kDesignWidth = 960.f;
    static constexpr float kDesignHeight = 640.f;

    AppDelegate();
    ~AppDelegate() override;

    // The delegate registered as the shared application, or null.
    static AppDelegate* getInstance();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    virtual void onSoftKeyboardStateChanged(int state);

    using engine::Application::hasLaunched;
    using engine::Application::run;

    // The 21 search paths for a language (1 Chinese, anything else English).
    static std::vector<std::string> searchPathsFor(int language);
    // Sets the design resolution for the stage's frame size (see the .cpp).
    static void applyDesignResolution();
    // Registers the custom layout controls with the layout loader.
    static void RegisterCustomControl();

private:
    static AppDelegate* s_instance;
};
