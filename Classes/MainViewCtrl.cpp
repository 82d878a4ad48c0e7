#include "MainViewCtrl.h"

#include "Common/Alert.h"
#include "Common/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/ApplicationHelper.h"
#include "NetCenter/NetCtrl.h"
#include "NetCenter/UpdateVersion/CurlSetup.h"
#include "Platform/ApplicationInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Prefs.h"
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

bool MainViewCtrl::init() {
    // Start-up, on the main thread: libcurl's global set-up before any
    // transfer thread can start.
    CurlSetup::ensure();
    return engine::Layer::init();
}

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
    if (step == 2 && m_loginServers.empty()) {
        m_serverCheckPending = true;
        engine::MainQueue::post(this, [this] { loadLoginConfig(0.f); });
        ApplicationHelper::getInstance()->retrieveServerInfos(0);
    } else if (step == 2 || step == 4) {
        connectLoginServer();
    }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2644);
    if (step == 22) {
        ApplicationHelper::getInstance()->retrieveAnnouncement();
        setLoadingStep(3);
    }
}

void MainViewCtrl::checkServerStatus() {
    ApplicationInfo* info = ApplicationInfo::getInstance();
    int stop = 0;
    if (info->isMaintain() && info->getIgnoreMaintain() == 0) {
        stop = 1;
    } else if (m_updateCheck) {
        const int type = ApplicationHelper::getInstance()->getUpdateType();
        if (type == 1 || type == 2) stop = type + 1;
    }
    if (stop == 0) {
        m_serverCheckPending = false;
        return;
    }
    engine::Log::print("MainViewCtrl::checkServerStatus() %s", stop == 1   ? "maintenance"
                                                                : stop == 2 ? "optional update"
                                                                            : "required update");
    NetCtrl::shareNetCtrl()->closeNetworkThread();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2644);
}

void MainViewCtrl::ScheduleShowLoginUI() {
    if (m_showLoginPending) return;
    m_showLoginPending = true;
    engine::MainQueue::post(this, [this] { showLoginUI(0.f); });
}

void MainViewCtrl::showLoginUI(float dt) {
    m_showLoginPending = false;
    selectLoginType(dt);
}

void MainViewCtrl::selectLoginType(float dt) {
    (void)dt;
    m_loginType = engine::Prefs::get().getInt("LoginType", 4);
    engine::Log::print("%s, KEY_LOGIN_TYPE = %d", "selectLoginType", m_loginType);
}

void MainViewCtrl::setLoginType(int type) {
    m_loginType = type;
    engine::MainQueue::post(this, [type] { engine::Prefs::get().setInt("LoginType", type); });
}

void MainViewCtrl::loadLoginConfig(float dt) {
    (void)dt;
    engine::Log::print("%s", "loadLoginConfig");
    ApplicationHelper::getInstance()->setLoginConfig(engine::Prefs::get().getString("LoginConfig"));
}

void MainViewCtrl::saveLoginConfig(float dt) {
    (void)dt;
    engine::Log::print("%s", "saveLoginConfig");
    engine::Prefs::get().setString("LoginConfig", ApplicationHelper::getInstance()->getLoginConfig());
    engine::Prefs::get().flush();
}

void MainViewCtrl::scheduleSaveLoginConfig() {
    engine::MainQueue::post(this, [this] { saveLoginConfig(0.f); });
}

void MainViewCtrl::connectLoginServer() {
    std::vector<LoginServer> servers = m_loginServers;
    if (servers.empty()) {
        for (const ApplicationInfo::LoginServer& s : ApplicationInfo::getInstance()->getLoginServers())
            servers.push_back({s.address, static_cast<unsigned short>(s.port)});
    }
    if (servers.empty()) {
        engine::Log::print("MainViewCtrl::connectLoginServer() no login server");
        NetCtrl::shareNetCtrl()->showRetryDialog(0.f);
        return;
    }
    const size_t pick = static_cast<size_t>(static_cast<unsigned>(ZurEvadi::getRand())) % servers.size();
    const LoginServer server = servers[pick];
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
