#include "MainViewCtrl.h"

#include "Common/Alert.h"
#include "Common/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Stage.h"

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
    Alert::getInstance()->show(text.c_str(), kAlertSeconds);
}

bool MainViewCtrl::isAlertVisible() const {
    return Alert::hasInstance() && Alert::getInstance()->isShowing();
}

// ---- loading and login sequence ----

void MainViewCtrl::setLoadingStep(int step) {
    m_loadingStep = step;
    engine::Log::print("MainViewCtrl::setLoadingStep() %d", step);
    if (step == 2 || step == 4) connectLoginServer();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2644);
}

void MainViewCtrl::ScheduleShowLoginUI() {
    unschedule(ENGINE_TIMER(MainViewCtrl::showLoginUI));
    scheduleOnce(ENGINE_TIMER(MainViewCtrl::showLoginUI), 0.f);
}

void MainViewCtrl::showLoginUI(float dt) {
    (void)dt;
    setLoadingStep(3);
}

void MainViewCtrl::connectLoginServer() {
    if (m_loginServers.empty()) {
        engine::Log::print("MainViewCtrl::connectLoginServer() no login server");
        NetCtrl::shareNetCtrl()->showRetryDialog(0.f);
        return;
    }
    const size_t pick = static_cast<size_t>(static_cast<unsigned>(ZurEvadi::getRand())) % m_loginServers.size();
    const LoginServer server = m_loginServers[pick];
    unschedule(ENGINE_TIMER(MainViewCtrl::loginWatchdog));
    scheduleOnce(ENGINE_TIMER(MainViewCtrl::loginWatchdog), kLoginWatchdogSeconds);
    NetCtrl::shareNetCtrl()->excuteConnect(server.address.c_str(), server.port);
}

void MainViewCtrl::loginWatchdog(float dt) {
    (void)dt;
    engine::Log::print("MainViewCtrl::loginWatchdog() no login within %.0f s", kLoginWatchdogSeconds);
    NetCtrl::shareNetCtrl()->showRetryDialog(0.f);
}

void MainViewCtrl::setLoadingFinish() {
    unschedule(ENGINE_TIMER(MainViewCtrl::loginWatchdog));
    if (m_loadingScreen != nullptr) {
        m_loadingScreen->removeFromParentAndCleanup(true);
        m_loadingScreen = nullptr;
    }
    setLoadingStep(5);
}

void MainViewCtrl::showLoading(bool waitForTouch) {
    if (m_loadingScreen == nullptr) {
        m_loadingScreen = engine::Node::create();
        const engine::Size2 win = engine::Stage::get().winSize();
        m_loadingScreen->setPosition(win.width / 2, win.height / 2);
        addChild(m_loadingScreen, 100);
    }
    m_loadingWaitForTouch = waitForTouch;
    setLoadingStep(0);
}

void MainViewCtrl::enterBackGround() {
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->removeFromParentAndCleanup(true);
}

void MainViewCtrl::initBeforeLoadingStep5() {
    SourceCtrl::shareSourceCtrl();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    hub->initMesageFunc();
    hub->ResetLoadingMsg();
}

void MainViewCtrl::initBeforeLoading() { PlayerInfoCtrl::sharePlayerInfoCtrl()->ResetLoadingMsg(); }
