/*
 * Drives the game from its first image load to the main views, as the root node of the game scene.
 * Loading is a state machine in setLoadingStep: image callbacks lead to step 1, a worker thread
 * parses the sprite frames for step 2, then come the server check, sign-in (3) and connection (4).
 * Steps 5 and 6 may arrive in either order, and endCheck waits for both before it shows the HUD
 * and the home view. Work from other threads, and work that should not run inside the current
 * call, is passed through the main queue.
 */
#include "MainViewCtrl.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/ApplicationHelper.h"
#include "NetCenter/NetCtrl.h"
#include "NetCenter/UpdateVersion/CurlSetup.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/AudioPlayer.h"
#include "Platform/PlatformImpl.h"
#include "Platform/StoredPassword.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Dialog/Mall/SIncreaseQuantityData.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/LoginUI.h"
#include "UI/Main/MaintenanceUI.h"
#include "UI/Main/SelectGoogleAccountUI.h"
#include "UI/Main/SignUpUI.h"
#include "UI/Main/SplashScreen.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"
#include "engine/ObjectArray.h"
#include "engine/ObjectDict.h"
#include "engine/Prefs.h"
#include "engine/Stage.h"
#include "engine/TextValue.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

MainViewCtrl* MainViewCtrl::s_instance = nullptr;
// The last chosen login target. It outlives a single connection attempt, so connectLoginServer can
// try it again when the server list has no usable entry.
std::string MainViewCtrl::g_strServerIp;
int MainViewCtrl::g_strServerPort = 0;

// The three name tables run in parallel: entry i of each must belong to the same atlas, because
// enterSpriteFrames pairs frame list i with texture i.
const char* const MainViewCtrl::g_plistNames[kAtlasCount] = {"UI.plist", "UI2.plist", "UI3.plist",
                                                             "UI4.plist", "icon1.plist"};
const char* const MainViewCtrl::g_pImageNames[kAtlasCount] = {"UI.png", "UI2.png", "UI3.png", "UI4.png",
                                                              "icon1.png"};
const char* const MainViewCtrl::g_pRealTextureNames[kAtlasCount] = {"UI.ktx", "UI2.ktx", "UI3.ktx", "UI4.ktx",
                                                                    "icon1.ktx"};

namespace {

// An index outside 0 to 2 is clamped to the nearest slot: -1 gives slot 0 and 7 gives slot 2.
std::string& testServer(int index) {
    static std::string servers[3];
    return servers[index < 0 ? 0 : (index > 2 ? 2 : index)];
}

bool isHttpsOrMarket(const std::string& url) {
    return url.compare(0, 8, "https://") == 0 || url.compare(0, 9, "market://") == 0;
}

// The int a message box hands its callback; -2 when there is none.
int buttonOf(void* data) {
    // -2 matches no button number tested by the callbacks below, so a missing value leaves the
    // game as it is.
    return data != nullptr ? *static_cast<int*>(data) : -2;
}

}  // namespace

MainViewCtrl* MainViewCtrl::shareMainViewCtrl() {
    if (s_instance == nullptr) {
        // The pointer is stored before init runs, so a call to shareMainViewCtrl from within init
        // gets this object instead of creating another.
        s_instance = new MainViewCtrl();
        s_instance->init();
    }
    return s_instance;
}

void MainViewCtrl::releaseMainViewCtrl() {
    if (s_instance == nullptr) return;
    MainViewCtrl* view = s_instance;
    // Cleared before the release because a frame worker may still hold a reference to the view.
    // onSpriteFramesBuilt compares against this pointer and then drops the late result.
    s_instance = nullptr;
    view->release();
    SourceCtrl::releaseSourceCtrl();
    LayoutManager::releaseLayoutManager();
    MainUICtrl::releaseMainUICtrl();
    HomeCtrl::releaseHomeCtrl();
    BattleMap::releaseBattleMap();
    SpacePortCtrl::releaseSpacePortCtrl();
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
}

// These addresses are used by connectLoginServer only when the platform reports a debuggable app.
void MainViewCtrl::setTestServerAddress(int index, const std::string& address) {
    testServer(index) = address;
}

MainViewCtrl::~MainViewCtrl() {
    // Lists already handed to the frame worker are null here, so they are not released twice.
    for (engine::ObjectDict*& dict : m_atlasDicts) {
        if (dict != nullptr) dict->release();
        dict = nullptr;
    }
    if (m_cacheImages != nullptr) m_cacheImages->release();
}

bool MainViewCtrl::init() {
    // Start-up, on the main thread: libcurl's global set-up before any
    // transfer thread can start.
    CurlSetup::ensure();
    return engine::Layer::init();
}

void MainViewCtrl::nextFrame(void (MainViewCtrl::*fn)(float)) {
    // The posted functions ignore their time argument, so 0 is passed.
    engine::MainQueue::post(this, [this, fn] { (this->*fn)(0.f); });
}

// ---- preparation steps ----

void MainViewCtrl::initBeforeLoadingStep1() {
    engine::Log::print("%s", "initBeforeLoadingStep1");
    prepareKeysAndFrames();
}

// Resets what a new loading run counts and waits for. It has to come before startImageLoads, whose
// callbacks increment m_imagesLoaded. It must also keep off the fields readAtlasLists writes,
// since the two can run at the same time on different threads.
void MainViewCtrl::prepareKeysAndFrames() {
    setKeypadEnabled(true);
    m_imagesLoaded = 0;
    m_loginRecordsDone = false;
    m_loadingAnimationDone = false;
    ZurEvadi::seedRand();
    engine::FrameStore::get().addFramesFromFile("loading.plist");
}

void MainViewCtrl::initBeforeLoadingStep2() {
    engine::Log::print("%s", "initBeforeLoadingStep2");
    readAtlasLists();
}

// Runs on the preload thread at start-up, so it only reads files and fills its own three fields.
// Lists left from an earlier call are released first, which makes a repeated call possible.
void MainViewCtrl::readAtlasLists() {
    engine::Files& files = engine::Files::get();
    for (int i = 0; i < kAtlasCount; ++i) {
        if (m_atlasDicts[i] != nullptr) m_atlasDicts[i]->release();
        m_atlasDicts[i] = files.readDictionary(g_plistNames[i]);
    }
    if (m_cacheImages != nullptr) m_cacheImages->release();
    m_cacheImages = files.readArray("cacheImage.plist");
    // Must equal the number of asynchronous requests startImageLoads makes: with 12 names in the
    // list the total is 12 + 5 = 17, and without a list it is 5. loadingCallBack tests for
    // equality, so a wrong total would keep step 1 from starting.
    m_imagesToLoad = static_cast<int>(m_cacheImages != nullptr ? m_cacheImages->count() : 0) + kAtlasCount;
}

void MainViewCtrl::initBeforeLoadingStep5() {
    engine::Log::print("%s", "initBeforeLoadingStep5");
    SourceCtrl::shareSourceCtrl();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    hub->initMesageFunc();
    hub->ResetLoadingMsg();
}

void MainViewCtrl::initBeforeLoadingStep6() {
    engine::Log::print("%s", "initBeforeLoadingStep6");
    AudioPlayer::getInstance()->play(41);
}

void MainViewCtrl::initBeforeLoadingStep8() {
    engine::Log::print("%s", "initBeforeLoadingStep8");
    startImageLoads(true);
}

// The KTX textures are loaded directly, outside the progress count, and loadingCallBack later
// looks them up by name. The PNG atlases and the cache images are requested asynchronously, with
// one callback counted for each.
void MainViewCtrl::startImageLoads(bool withKtx) {
    engine::TextureStore& store = engine::TextureStore::get();
    if (withKtx)
        for (const char* ktx : g_pRealTextureNames) store.addImage(ktx);
    for (const char* png : g_pImageNames)
        store.addImageAsync(png, this, ENGINE_NOTIFY(MainViewCtrl::loadingCallBack));
    if (m_cacheImages == nullptr) return;
    for (size_t i = 0; i < m_cacheImages->count(); ++i) {
        engine::TextValue* name = dynamic_cast<engine::TextValue*>(m_cacheImages->at(i));
        if (name == nullptr) {
            engine::Log::print("MainViewCtrl::initBeforeLoadingStep8() cache image %zu is not a name", i);
            // The entry is already part of m_imagesToLoad, so a request is made for it too; just
            // skipping it would leave the count one short.
            store.addImageAsync("", this, ENGINE_NOTIFY(MainViewCtrl::loadingCallBack));
            continue;
        }
        store.addImageAsync(name->getText(), this, ENGINE_NOTIFY(MainViewCtrl::loadingCallBack));
    }
}

// Does the preparation in one go on the calling thread, where LogoScene spreads the separate steps
// over two threads. The order matters in the same way: counters and lists first, image requests
// last.
void MainViewCtrl::initBeforeLoading() {
    const auto start = std::chrono::steady_clock::now();
    // Each figure is the time since the start of the function, not since the previous lap: stages
    // of 200 ms and 50 ms print as 200 and 250.
    auto lap = [start](const char* name) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        engine::Log::print("%s ---- time: %dms", name, static_cast<int>(ms.count()));
    };
    engine::Log::print("%s ----", "initBeforeLoading1");
    prepareKeysAndFrames();
    readAtlasLists();
    lap("initBeforeLoading2");
    SourceCtrl::shareSourceCtrl();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->ResetLoadingMsg();
    lap("initBeforeLoading5");
    AudioPlayer::getInstance()->play(41);
    lap("initBeforeLoading6");
    startImageLoads(false);
    lap("initBeforeLoading8");
}

// ---- loading steps ----

void MainViewCtrl::loadingCallBack(engine::Object* texture) {
    // A texture that failed to load counts too: the count must reach the total.
    (void)texture;
    ++m_imagesLoaded;
    // Image loading fills the first 20 percent of the bar, in whole numbers: 5 of 17 images give
    // 100 / 17 = 5. The screen may be absent, since the requests are started before showLoading
    // creates it.
    if (m_loadingScreen != nullptr && m_imagesToLoad > 0)
        m_loadingScreen->setLoadingPercent(static_cast<float>(m_imagesLoaded * 20 / m_imagesToLoad));
    if (m_imagesLoaded != m_imagesToLoad) return;
    engine::Log::print("loading Sprites end");
    engine::TextureStore& store = engine::TextureStore::get();
    for (int i = 0; i < kAtlasCount; ++i) {
        // Kept without a reference of their own. Step 1 follows at once in the same call, and
        // enterSpriteFrames retains the textures it picks.
        m_pngTextures[i] = store.textureForKey(g_pImageNames[i]);
        m_ktxTextures[i] = store.textureForKey(g_pRealTextureNames[i]);
    }
    setLoadingStep(1);
}

// Parses the frame lists on a detached thread and adds the result to the frame cache on the main
// thread. An atlas without a list or a texture is logged and left out, and loading continues with
// the others.
void MainViewCtrl::enterSpriteFrames() {
    if (m_loadingScreen != nullptr) m_loadingScreen->setLoadingStep(20);
    // The worker gets its own references; it parses only, the main thread
    // adds the frames to the cache.
    struct Work {
        engine::ObjectDict* dicts[kAtlasCount] = {};
        engine::Texture* textures[kAtlasCount] = {};
        SplashScreen* screen = nullptr;
        std::vector<engine::FrameStore::Parsed> parsed;
    };
    auto work = std::make_shared<Work>();
    for (int i = 0; i < kAtlasCount; ++i) {
        work->dicts[i] = m_atlasDicts[i];
        // The reference moves to the worker, which releases it after parsing. Without the null,
        // the destructor or readAtlasLists would release the list a second time.
        m_atlasDicts[i] = nullptr;
        // The KTX texture is preferred; the PNG stands in when no KTX was found under its name.
        engine::Texture* texture = m_ktxTextures[i] != nullptr ? m_ktxTextures[i] : m_pngTextures[i];
        if (texture != nullptr) texture->retain();
        work->textures[i] = texture;
    }
    work->screen = m_loadingScreen;
    if (work->screen != nullptr) work->screen->retain();
    retain();  // released on the main thread once the frames are in
    std::thread([this, work] {
        for (int i = 0; i < kAtlasCount; ++i) {
            if (work->dicts[i] != nullptr && work->textures[i] != nullptr) {
                work->parsed.push_back(engine::FrameStore::parseFrames(work->dicts[i], work->textures[i]));
            } else {
                engine::Log::print("MainViewCtrl::init() atlas %s: no frame list or texture",
                                   g_plistNames[i]);
            }
            if (work->dicts[i] != nullptr) work->dicts[i]->release();
            work->dicts[i] = nullptr;
            // Integer steps of 8 after each atlas: 20, 28, 36, 44 and 52.
            if (work->screen != nullptr) work->screen->setLoadingPercent(static_cast<float>(i * 40 / 5 + 20));
        }
        engine::MainQueue::post([this, work] {
            for (const engine::FrameStore::Parsed& p : work->parsed) engine::FrameStore::get().addFrames(p);
            for (engine::Texture*& t : work->textures) {
                if (t != nullptr) t->release();
                t = nullptr;
            }
            if (work->screen != nullptr) work->screen->release();
            work->screen = nullptr;
            // Must come before the release below, which may drop the last reference and destroy
            // the view. After that release, nothing here may touch a member.
            onSpriteFramesBuilt();
            release();
        });
    }).detach();
}

void MainViewCtrl::onSpriteFramesBuilt() {
    engine::Log::print("MainViewCtrl::init() sprite frames built");
    // A view that releaseMainViewCtrl has already given up is kept alive only by the worker's
    // reference and must not carry on loading.
    if (s_instance == this) setLoadingStep(2);
}

// Enters a loading step and does its work. Some steps move on by themselves (22 goes straight to
// 3), others wait for a callback. An unknown number is logged and leaves m_loadingStep unchanged.
void MainViewCtrl::setLoadingStep(int step) {
    engine::Log::print("%s, %d", "setLoadingStep", step);
    switch (step) {
        case 0:
            m_loadingStep = 0;
            if (m_loadingScreen != nullptr) m_loadingScreen->setLoadingStep(0);
            break;
        case 1:
            m_loadingStep = 1;
            enterSpriteFrames();
            break;
        case 2:
            m_loadingStep = 2;
            // Until this point keyBackClicked ignores the back key.
            m_backKeyArmed = true;
            if (m_loadingScreen != nullptr) {
                m_loadingScreen->setLoadingStep(0);
                m_loadingScreen->setLoadingPercent(40.f);
                m_loadingScreen->setLoadingStep(40);
            }
            // Set before the request is sent, because checkServerStatus clears it. Set afterwards,
            // it could overwrite an early answer, and step 3 does not start sign-in while it is
            // true.
            m_serverCheckPending = true;
            nextFrame(&MainViewCtrl::loadLoginConfig);
            ApplicationHelper::getInstance()->retrieveServerInfos(0);
            break;
        case 22:
            m_loadingStep = 22;
            if (m_loadingScreen != nullptr) m_loadingScreen->setLoadingStep(50);
            ApplicationHelper::getInstance()->retrieveAnnouncement();
            // The announcement is only requested here; sign-in does not wait for it to arrive.
            setLoadingStep(3);
            break;
        case 3:
            m_loadingStep = 3;
            // Sign-in needs a loading screen, the player's first touch and a finished server
            // check. If one of them is missing, the step only notes that it is waiting and starts
            // nothing.
            if (m_loadingScreen != nullptr && m_loadingScreen->IsTouchStarted() && !m_serverCheckPending) {
                PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2644);
                nextFrame(&MainViewCtrl::onStartLoadAnimation);
                m_loadingScreen->setLoadingStep(70);
                nextFrame(&MainViewCtrl::selectLoginType);
            } else {
                m_waitForTouchStart = true;
            }
            break;
        case 4:
            m_loadingStep = 4;
            if (m_loadingScreen != nullptr) {
                m_loadingScreen->setAnimateNodeVisible(true);
                m_loadingScreen->setLoadingStep(90);
            }
            // The watchdog is armed before the connection attempt, so that an attempt without an
            // answer still ends in the retry dialog. setLoadingFinish and endCheck cancel it.
            NetCtrl::shareNetCtrl()->scheduleOnce(ENGINE_TIMER(NetCtrl::showRetryDialog),
                                                  kLoginWatchdogSeconds);
            onDestroyLoginAndSignUp();
            engine::Log::print("==========begin waiting login======");
            connectLoginServer();
            break;
        case 5:
            m_loadingStep = 5;
            m_loginRecordsDone = true;
            if (m_loadingScreen != nullptr) m_loadingScreen->setLoadingStep(100);
            SIncreaseQuantityData::getSingleton()->readXmlDadta();
            ApplicationHelper::getInstance()->retrieveProductInfos();
            // Finishes loading only if step 6 has already been reached; otherwise the endCheck
            // call in step 6 does it.
            endCheck();
            break;
        case 6:
            m_loadingStep = 6;
            m_loadingAnimationDone = true;
            endCheck();
            break;
        default:
            break;
    }
}

// Picks a random login server from the entries with a usable port and starts the connection. With
// no such entry the target of the previous call is used again.
void MainViewCtrl::connectLoginServer() {
    const std::vector<ApplicationInfo::LoginServer>& all = ApplicationInfo::getInstance()->getLoginServers();
    std::vector<ApplicationInfo::LoginServer> servers;
    for (const ApplicationInfo::LoginServer& s : all) {
        if (s.port < 1 || s.port > 65535) {
            engine::Log::print("MainViewCtrl::connectLoginServer() login server with port %d skipped",
                               s.port);
            continue;
        }
        servers.push_back(s);
    }
    if (!servers.empty()) {
        // The cast to unsigned keeps the index in range for a negative random number: with 3
        // servers, -1 becomes 4294967295, and the remainder is 0.
        const int index = static_cast<int>(static_cast<unsigned>(ZurEvadi::getRand()) % servers.size());
        engine::Log::print("server num=%d, choose login server: %d", static_cast<int>(servers.size()), index);
        const ApplicationInfo::LoginServer server = servers[static_cast<size_t>(index)];
        PlatformImpl* platform = PlatformImpl::getInstance();
        if (!platform->getAppDebugable()) {
            g_strServerIp = server.address;
            g_strServerPort = server.port;
        } else {
            // In a debuggable app the random choice is only logged. Type 1 takes test slot 0 with
            // a port chosen by language, type 2 takes slot 1 for language 1 and slot 2 otherwise,
            // and other types keep the previous target.
            const int type = PlatformImpl::getDebugType();
            const bool regional = CCGetCurrentLanguage() == 1;
            if (type == 1) {
                g_strServerIp = testServer(0);
                g_strServerPort = regional ? 5999 : 25999;
            } else if (type == 2) {
                g_strServerIp = testServer(regional ? 1 : 2);
                g_strServerPort = 3201;
            }
        }
        engine::Log::print("%s : %d", g_strServerIp.c_str(), g_strServerPort);
    } else {
        engine::Log::print("MainViewCtrl::connectLoginServer() no login server, the last target is tried");
    }
    NetCtrl::shareNetCtrl()->excuteConnect(g_strServerIp.c_str(),
                                           static_cast<unsigned short>(g_strServerPort));
}

// Marks the login records as complete. The watchdog is stopped first, since the loading animation
// may still be running and the retry dialog must not appear in the meantime.
void MainViewCtrl::setLoadingFinish() {
    NetCtrl::shareNetCtrl()->unschedule(ENGINE_TIMER(NetCtrl::showRetryDialog));
    setLoadingStep(5);
}

// The meeting point of steps 5 and 6: the first to arrive returns here, the second opens the game.
// It then removes the loading screen, attaches the HUD and shows the home view.
void MainViewCtrl::endCheck() {
    if (!m_loginRecordsDone || !m_loadingAnimationDone) return;
    if (m_loadingScreen != nullptr) m_loadingScreen->setLoadingStep(100);
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->unschedule(ENGINE_TIMER(NetCtrl::showRetryDialog));
    engine::Log::print("==========Success Login======");
    removeLoading();
    // Cleared so that a further step 5 or 6 does not open the game again, and so that the next
    // login has to complete both parts anew.
    m_loginRecordsDone = false;
    m_loadingAnimationDone = false;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    // The HUD is a shared node that may still be attached from an earlier login, and it must not
    // be added to this view twice.
    if (hud->getParent() != this) addChild(hud, kHudZOrder);
    showMainView(0);
    PlatformImpl::getInstance()->postADXInformation(
        PlayerInfoCtrl::sharePlayerInfoCtrl()->getRegisterFlag() != 0, 1);
    hud->showGuide(0);
    net->get_MSG_REQUEST_CONSORTIAMYSELF();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2659);
}

// Creates the loading screen if there is none and returns loading to step 0; an existing screen is
// reused. When firstStart is false the screen counts as already touched, so step 3 does not hold a
// returning player for another tap.
void MainViewCtrl::showLoading(bool firstStart) {
    if (m_loadingScreen == nullptr) {
        SplashScreen* screen = SplashScreen::create();
        if (screen == nullptr) {
            engine::Log::print("MainViewCtrl::showLoading() the loading screen cannot be created");
            return;
        }
        screen->setTouchStarted(!firstStart);
        const engine::Size2 win = engine::Stage::get().winSize();
        screen->setPosition(win.width / 2.f, win.height / 2.f);
        m_loadingScreen = screen;
        addChild(screen);
        screen->setFinishedCallBack(this, ENGINE_CALLND(MainViewCtrl::onFinishLoadingAnimate));
    }
    setLoadingStep(0);
}

void MainViewCtrl::removeLoading() {
    if (m_loadingScreen == nullptr) return;
    SplashScreen* screen = m_loadingScreen;
    // The member is cleared before the node is removed, so code reached during the removal finds
    // no screen instead of one that is going away.
    m_loadingScreen = nullptr;
    screen->removeFromParentAndCleanup(true);
}

// Repeats loading from step 2, which includes a new server check.
void MainViewCtrl::delaySetLoadingStep(float dt) {
    (void)dt;
    setLoadingStep(2);
}

void MainViewCtrl::onFinishLoadingAnimate(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    // Step 6 can lead to endCheck, which removes the loading screen. The timer lets the screen's
    // own callback return before that happens.
    scheduleOnce(ENGINE_TIMER(MainViewCtrl::onFinishedLoading), 0.001f);
}

void MainViewCtrl::onFinishedLoading(float dt) {
    (void)dt;
    setLoadingStep(6);
}

void MainViewCtrl::onStartLoadAnimation(float dt) {
    (void)dt;
    if (m_loadingScreen != nullptr) m_loadingScreen->startLoadAnimation();
}

// Decides whether loading may pass the server check. Maintenance comes before updates and can be
// overridden by the ignore setting; of the update types, 1 offers a choice, 2 forces the update
// and other values let loading continue. When loading is stopped, m_serverCheckPending stays true,
// and that keeps step 3 from starting sign-in.
void MainViewCtrl::checkServerStatus() {
    ApplicationInfo* info = ApplicationInfo::getInstance();
    void (MainViewCtrl::*stop)(float) = nullptr;
    if (info->isMaintain() && info->getIgnoreMaintain() == 0) {
        stop = &MainViewCtrl::showMaintainDialog;
    } else if (m_updateCheck) {
        const int type = ApplicationHelper::getInstance()->getUpdateType();
        if (type == 1) stop = &MainViewCtrl::showUpdateVersionDialog;
        if (type == 2) stop = &MainViewCtrl::showUpdateVersionDialogForce;
    }
    if (stop == nullptr) {
        m_serverCheckPending = false;
        return;
    }
    engine::Log::print("MainViewCtrl::checkServerStatus() loading stops: %s",
                       stop == &MainViewCtrl::showMaintainDialog ? "maintenance" : "update");
    NetCtrl::shareNetCtrl()->closeNetworkThread();
    nextFrame(stop);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2644);
}

void MainViewCtrl::showMaintainDialog(float dt) {
    (void)dt;
    MaintenanceUI* notice = MaintenanceUI::create();
    if (notice == nullptr) return;
    addChild(notice, kLoginScreenZOrder);
    notice->setVisible(true);
    notice->setCommon(ApplicationInfo::getInstance()->getMaintainMessage());
    if (m_loadingScreen != nullptr) {
        m_loadingScreen->setAnimateNodeVisible(false);
        m_loadingScreen->setLogoVisible(false);
    }
}

// The button numbers follow the order of the captions: 0 is "Skip" and 1 is "Update", as
// onUpdateVersion reads them.
void MainViewCtrl::showUpdateVersionDialog(float dt) {
    (void)dt;
    SCommonMsgBox::getSingleton()->showMsgBox(
        CCLocalizedString("UpdateTitle"), ApplicationInfo::getInstance()->getUpdateContent().c_str(), this,
        ENGINE_CALLND(MainViewCtrl::onUpdateVersion), true, engine::Color3B{255, 255, 255},
        CCLocalizedString("Skip"), CCLocalizedString("Update"));
}

void MainViewCtrl::showUpdateVersionDialogForce(float dt) {
    (void)dt;
    SCommonMsgBox::getSingleton()->showMsgBox(
        CCLocalizedString("UpdateTitle"), ApplicationInfo::getInstance()->getUpdateContent().c_str(), this,
        ENGINE_CALLND(MainViewCtrl::onUpdateVersionForce), true, engine::Color3B{255, 255, 255},
        CCLocalizedString("Exit"), CCLocalizedString("Update"));
}

namespace {
void openUpdateAddress() {
    const std::string url = ApplicationInfo::getInstance()->getUpdateUrl();
    if (!isHttpsOrMarket(url)) {
        engine::Log::print(
            "MainViewCtrl::onUpdateVersion() the update address is not https or market, not opened");
        return;
    }
    PlatformImpl::getInstance()->requestUrl(0, url.c_str());
}
}  // namespace

void MainViewCtrl::onUpdateVersion(engine::Node* sender, void* data) {
    (void)sender;
    const int button = buttonOf(data);
    if (button == 1) {
        openUpdateAddress();
    } else if (button == 0) {
        // Skipping turns the update check off and runs step 2 again. The server information is
        // requested afresh, so maintenance can still stop the login, but the update question does
        // not come back.
        m_updateCheck = false;
        setLoadingStep(2);
    }
}

// Offers no way past the update: button 0 ends the game, and button 1 opens the address while the
// server check stays pending.
void MainViewCtrl::onUpdateVersionForce(engine::Node* sender, void* data) {
    (void)sender;
    const int button = buttonOf(data);
    if (button == 0) {
        engine::Log::print("MainViewCtrl::onUpdateVersionForce() exit");
        engine::Stage::get().end();
    } else if (button == 1) {
        openUpdateAddress();
    }
}

// ---- sign-in ----

void MainViewCtrl::ScheduleShowLoginUI() {
    // Several requests made before the queued call runs lead to one login screen.
    if (m_showLoginPending) return;
    m_showLoginPending = true;
    nextFrame(&MainViewCtrl::showLoginUI);
}

void MainViewCtrl::showLoginUI(float dt) {
    // Cleared before the selection, because signInOwnAccount may need to schedule another one from
    // inside it.
    m_showLoginPending = false;
    selectLoginType(dt);
}

// Starts the sign-in method stored in the preferences: 0 shows the choice, 1 is Facebook, 2
// Google, 3 the game's own account and 4 a guest. With nothing stored it is 4, so a first start
// signs in as a guest without asking.
void MainViewCtrl::selectLoginType(float dt) {
    (void)dt;
    m_loginType = engine::Prefs::get().getInt("LoginType", 4);
    engine::Log::print("%s, KEY_LOGIN_TYPE = %d", "selectLoginType", m_loginType);
    PlatformImpl* platform = PlatformImpl::getInstance();
    switch (m_loginType) {
        case 0:
            showLoginMethods();
            break;
        case 1:
            platform->requestFacebookLogin();
            break;
        case 2:
            requestGoogleLogin();
            break;
        case 3:
            signInOwnAccount();
            break;
        case 4:
            if (MainUICtrl::s_bIsChangeAccount) {
                // The request to change account is used up here, so the next guest sign-in takes
                // the normal path again.
                MainUICtrl::s_bIsChangeAccount = false;
                platform->switchGuestAccount();
            } else {
                platform->retrieveGuestAuth();
            }
            NetCtrl::shareNetCtrl()->scheduleOnce(ENGINE_TIMER(NetCtrl::showRetryDialog),
                                                  kLoginWatchdogSeconds);
            break;
        default:
            break;
    }
}

void MainViewCtrl::showLoginMethods() {
    if (LoginUI* login = LoginUI::create()) addChild(login, kLoginScreenZOrder);
    setSplashScreenVisible(false);
}

// Called on entering step 4, so neither form covers the loading screen while the connection is
// made.
void MainViewCtrl::onDestroyLoginAndSignUp() {
    LoginUI::destroyUI();
    SignUpUI::destroyUI();
}

// Signs in with the stored name and password. If the password cannot be recovered, the player is
// sent back to the choice of methods.
void MainViewCtrl::signInOwnAccount() {
    engine::Prefs& prefs = engine::Prefs::get();
    const std::string name = prefs.getString("Username");
    std::string password;
    if (!StoredPassword::reveal(prefs.getString("Password"), password)) {
        // Never logged: the name, the stored form or the password.
        engine::Log::print("MainViewCtrl::selectLoginType() the stored password does not open, dropped");
        prefs.setString("Password", "");
        // Has to be stored before the new selection is scheduled, because selectLoginType reads
        // the type from the preferences again. With 3 still stored it would come straight back
        // here.
        prefs.setInt("LoginType", 0);
        prefs.flush();
        m_loginType = 0;
        ScheduleShowLoginUI();
        return;
    }
    ApplicationHelper::getInstance()->qelLogin(name, password);
}

// The member changes at once, while the stored value changes when the main queue runs the posted
// write. Until then selectLoginType still reads the old type.
void MainViewCtrl::setLoginType(int type) {
    m_loginType = type;
    engine::MainQueue::post(this, [type] { engine::Prefs::get().setInt("LoginType", type); });
}

// A remembered account is used directly. With none remembered and the loading screen up, the
// device's accounts decide: exactly one is taken without asking, while none or several bring up
// the chooser. Without a loading screen there is no choice, and the stored value is passed on as
// it is.
void MainViewCtrl::requestGoogleLogin() {
    std::string account = engine::Prefs::get().getString("GoogleAccount");
    PlatformImpl* platform = PlatformImpl::getInstance();
    if (account.empty() && m_loadingScreen != nullptr) {
        std::vector<std::string> accounts;
        platform->getGoogleAccount(accounts);
        if (accounts.size() == 1) {
            platform->setGoogleAccountEmail(accounts[0]);
            platform->retrieveGoogleAndGameCenterAuth();
        } else if (SelectGoogleAccountUI* chooser = SelectGoogleAccountUI::createUI()) {
            addChild(chooser, kLoginScreenZOrder);
            chooser->setAccountUsage(SelectGoogleAccountUI::kUsageLogin);
        }
        return;
    }
    platform->setGoogleAccountEmail(account);
    platform->retrieveGoogleAndGameCenterAuth();
}

void MainViewCtrl::loadLoginConfig(float dt) {
    (void)dt;
    engine::Log::print("%s", "loadLoginConfig");
    ApplicationHelper::getInstance()->setLoginConfig(engine::Prefs::get().getString("LoginConfig"));
}

// Stores the text that loadLoginConfig hands back to the helper in step 2, and flushes it so that
// it is written out at once.
void MainViewCtrl::saveLoginConfig(float dt) {
    (void)dt;
    engine::Log::print("%s", "saveLoginConfig");
    engine::Prefs::get().setString("LoginConfig", ApplicationHelper::getInstance()->getLoginConfig());
    engine::Prefs::get().flush();
}

void MainViewCtrl::scheduleSaveLoginConfig() {
    nextFrame(&MainViewCtrl::saveLoginConfig);
}

// ---- main views ----

void MainViewCtrl::showMainView(int name) {
    if (name == m_currentView) return;
    // Set before removeOtherView, which looks at the new view, not the old one, to decide whether
    // the HUD's building menu has to be hidden.
    m_currentView = name;
    switch (name) {
        case 0:
            removeOtherView();
            addHomeView();
            break;
        case 1:
            removeOtherView();
            addSpacePortView();
            break;
        case 3:
            removeOtherView();
            addNewBattleSceneView();
            break;
        default:
            engine::Log::print("%s Error!", "showMainView");
            break;
    }
}

void MainViewCtrl::addHomeView() {
    m_currentViewNode = HomeCtrl::sharedHomeCtrl();
    addChild(m_currentViewNode, kMainViewZOrder, 0);
}

void MainViewCtrl::addSpacePortView() {
    m_currentViewNode = SpacePortCtrl::sharedSpacePortCtrl();
    addChild(m_currentViewNode, kMainViewZOrder, 0);
}

void MainViewCtrl::addNewBattleSceneView() {
    BattleMap* map = BattleMap::sharedBattleMap();
    // The battle map is a shared object, so it is cleared before it is shown again.
    map->clear();
    m_currentViewNode = map;
    addChild(m_currentViewNode, kMainViewZOrder, 0);
}

// Detaches the current view without cleanup, because the views are shared objects that are added
// again later. The HUD is touched only if it exists, so changing views does not create it.
void MainViewCtrl::removeOtherView() {
    if (m_currentViewNode == nullptr) return;
    // Into the home base or the space port: no building menu left from the view before.
    if ((m_currentView == 0 || m_currentView == 1) && MainUICtrl::hasInstance())
        MainUICtrl::shareMainUICtrl()->hideBuildingButtons(false);
    m_currentViewNode->removeFromParentAndCleanup(false);
    m_currentViewNode = nullptr;
}

void MainViewCtrl::enterBackGround() {
    // With -1 a later showMainView(0) is not taken for the view already shown, so the home view is
    // added again after the next login. It also makes removeOtherView leave the building menu
    // alone.
    m_currentView = -1;
    if (MainUICtrl::hasInstance()) {
        MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
        // Detached without cleanup, as endCheck attaches the same HUD again.
        if (hud->getParent() == this) hud->removeFromParentAndCleanup(false);
    }
    removeOtherView();
}

// ---- keys ----

void MainViewCtrl::keyBackClicked() {
    // The back key closes one thing at a time, topmost first: a popup over a dialog, then the
    // dialog, then a popup on its own. The exit question comes only when nothing is open. Before
    // step 2, during a visible task guide, or while this view has no parent, the key does nothing.
    if (!m_backKeyArmed) return;
    if (STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->isVisible()) return;
    if (getParent() == nullptr) return;
    MainUICtrl* hud = MainUICtrl::hasInstance() ? MainUICtrl::shareMainUICtrl() : nullptr;
    if (hud != nullptr && hud->getCurrentDialog() != nullptr) {
        if (hud->HasPopupDialog()) {
            hud->ClosePopupDialog();
        } else if (SDialogBase* dialog = dynamic_cast<SDialogBase*>(hud->getCurrentDialog())) {
            // A dialog of this type handles the return itself; other dialogs are closed by the
            // HUD.
            dialog->onDialogReturn(nullptr, nullptr);
        } else {
            hud->closeDialog();
        }
        return;
    }
    if (hud != nullptr && hud->HasPopupDialog()) {
        hud->ClosePopupDialog();
        return;
    }
    engine::Notifier::get().post("2631");
    engine::Log::print("===Push Back Button Exit Game===");
    SCommonMsgBox::getSingleton()->showMsgBox(CCLocalizedString("CommonMsgBox_Title"), CCLocalizedString("QuiteGameText0"),
                              this, ENGINE_CALLND(MainViewCtrl::onKeyBackExitGame), false,
                              engine::Color3B{255, 255, 255}, CCLocalizedString("QuiteGameText2"),
                              CCLocalizedString("QuiteGameText1"));
}

void MainViewCtrl::keyMenuClicked() {
    engine::Notifier::get().post("2632");
}

void MainViewCtrl::onKeyBackExitGame(engine::Node* sender, void* data) {
    (void)sender;
    // Only button 0, the first caption passed to the box, ends the game. A missing value arrives
    // as -2 and keeps it running.
    if (buttonOf(data) != 0) return;
    engine::Log::print("MainViewCtrl::onKeyBackExitGame() the game ends");
    engine::Stage::get().end();
}

// ---- alerts ----

void MainViewCtrl::scheduleAlert(const char* text) {
    if (text == nullptr) {
        engine::Log::print("MainViewCtrl::scheduleAlert() null text");
        return;
    }
    // Guards the text and the pending flag, so alerts can be scheduled from other threads. Calls
    // made before the queue runs share one display of the latest text: "A" followed by "B" shows
    // "B" once.
    std::lock_guard<std::mutex> lock(m_alertLock);
    m_alertText = text;
    if (m_alertPending) return;
    m_alertPending = true;
    engine::MainQueue::post(this, [this] { onScheduleAlert(0.f); });
}

void MainViewCtrl::onScheduleAlert(float dt) {
    (void)dt;
    std::string text;
    {
        // The text is copied and the flag cleared under the lock, and the alert is shown after it
        // is released. An alert scheduled during the display can therefore take the lock and is
        // queued as a new one.
        std::lock_guard<std::mutex> lock(m_alertLock);
        text = m_alertText;
        m_alertPending = false;
    }
    engine::Log::print("MainViewCtrl::onScheduleAlert() %s", text.c_str());
    m_shownAlerts.push_back(text);
    Alert::getInstance()->show(text.c_str(), kAlertSeconds);
}

bool MainViewCtrl::isAlertVisible() const {
    // The instance test comes first, so that asking does not create the alert object.
    return Alert::hasInstance() && Alert::getInstance()->isShowing();
}

void MainViewCtrl::setSplashScreenVisible(bool visible) {
    if (m_loadingScreen == nullptr) return;
    m_loadingScreen->setAnimateNodeVisible(visible);
    m_loadingScreen->setLogoVisible(visible);
}

namespace {
// Atomic because autoExit may read it on a different thread from the one that sets it. The default
// is 30 s.
std::atomic<int> s_autoExitDelayMs{30000};
}

void MainViewCtrl::setAutoExitDelayMs(int ms) {
    s_autoExitDelayMs = ms < 0 ? 0 : ms;
}

// Blocks its caller for the whole delay, so it belongs on a thread of its own; on the main thread
// it would freeze the game. The closing log line means that the end has been queued, not that it
// has happened.
void* MainViewCtrl::autoExit(void*) {
    engine::Log::print("autoExit");
    std::this_thread::sleep_for(std::chrono::milliseconds(s_autoExitDelayMs.load()));
    // The director belongs to the main thread: the end runs there.
    engine::MainQueue::post([] { engine::Stage::get().end(); });
    engine::Log::print("autoExitEnd");
    return nullptr;
}

void MainViewCtrl::onGuideSceneEnd() {
    // Guest sign-in follows the story only when both flags are set; otherwise the end of the guide
    // scene starts nothing here.
    if (m_firstStartGuest && m_storyGuestFlag) PlatformImpl::getInstance()->retrieveGuestAuth();
}
