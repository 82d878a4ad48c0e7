#include "MainViewCtrl.h"

#include "engine/Log.h"
#include "engine/MainQueue.h"

MainViewCtrl* MainViewCtrl::s_instance = nullptr;

MainViewCtrl* MainViewCtrl::shareMainViewCtrl() {
    if (s_instance == nullptr) {
        s_instance = new MainViewCtrl();
        s_instance->init();
    }
    return s_instance;
}

void MainViewCtrl::releaseMainViewCtrl() {
    if (s_instance == nullptr) return;
    MainViewCtrl* view = s_instance;
    s_instance = nullptr;
    view->release();
}

bool MainViewCtrl::init() { return engine::Layer::init(); }

void MainViewCtrl::scheduleAlert(const char* text) {
    if (text == nullptr) {
        engine::Log::print("MainViewCtrl::scheduleAlert() null text");
        return;
    }
    std::string copy(text);
    engine::MainQueue::post(this, [this, copy] { showAlert(copy); });
}

void MainViewCtrl::showAlert(const std::string& text) {
    engine::Log::print("MainViewCtrl::showAlert() %s", text.c_str());
    m_shownAlerts.push_back(text);
    m_alertVisible = true;
    unschedule(ENGINE_TIMER(MainViewCtrl::hideAlert));
    scheduleOnce(ENGINE_TIMER(MainViewCtrl::hideAlert), kAlertSeconds);
}

void MainViewCtrl::hideAlert(float dt) {
    (void)dt;
    m_alertVisible = false;
}
