/*
 * Keeps one process-wide application pointer and passes the host's lifecycle events to it.
 * Construction claims the pointer and destruction gives it up; an event that arrives while it is
 * null is logged and dropped.
 */
#include "engine/Application.h"

#include "engine/Log.h"
#include "engine/Notifier.h"

namespace engine {

namespace {
Application* g_app = nullptr;
bool g_stats = false;
}  // namespace

Application::Application() {
    if (g_app) {
        ENGINE_ASSERT(false, "Application::Application() an application is already registered");
        return;
    }
    g_app = this;
}

Application::~Application() {
    // An object that was never registered must not clear another one's registration.
    if (g_app == this) g_app = nullptr;
}

Application* Application::sharedApplication() {
    return g_app;
}

bool Application::run() {
    if (m_launched) return m_launchResult;
    // Set before the hook runs, so a nested run() returns the initial false instead of launching
    // again.
    m_launched = true;
    m_launchResult = applicationDidFinishLaunching();
    return m_launchResult;
}

void Application::enterBackground() {
    if (!g_app) {
        Log::print("Application::enterBackground() no application");
        return;
    }
    g_app->applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!g_app) {
        Log::print("Application::enterForeground() no application");
        return;
    }
    g_app->applicationWillEnterForeground();
    Notifier::get().post(kForegroundNotification);
}

void Application::setDisplayStats(bool on) {
    g_stats = on;
}

bool Application::isDisplayStats() {
    return g_stats;
}

}  // namespace engine
