// The root layer of the game scene for the whole run: the loading and login
// steps that take the client from the logo scene to a logged-in game, the one
// main view (home base 0, space port 1, battle map 3) under the main HUD, the
// back and menu keys, alerts, and the stop screens (maintenance, updates).
//
// Root-layer z orders: main view 0, main HUD 2, login screens and the
// maintenance notice 3, toast 204.
//
// Threads: scheduleAlert and the loading screen's percent may be reached from
// any thread; initBeforeLoadingStep2 runs on the logo scene's preload thread
// and init(float) on the sprite-frame worker (each touches only what it was
// handed); everything else runs on the main thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Layer.h"

class SplashScreen;
namespace engine {
class ObjectArray;
class ObjectDict;
class Texture;
}  // namespace engine

class MainViewCtrl : public engine::Layer {
public:
    static constexpr int kAtlasCount = 5;
    static constexpr float kAlertSeconds = 3.5f;
    static constexpr float kLoginWatchdogSeconds = 30.f;
    static constexpr int kMainViewZOrder = 0;
    static constexpr int kHudZOrder = 2;
    static constexpr int kLoginScreenZOrder = 3;

    // Atlas tables: frame list, PNG image and KTX texture of the five atlases.
    static const char* const g_plistNames[kAtlasCount];
    static const char* const g_pImageNames[kAtlasCount];
    static const char* const g_pRealTextureNames[kAtlasCount];

    static MainViewCtrl* shareMainViewCtrl();
    static bool hasInstance() { return s_instance != nullptr; }
    // Releases the instance, then the static data, the layout loader, the HUD,
    // the home base, the battle map, the space port and the galaxy-map data.
    static void releaseMainViewCtrl();

    // The login server chosen last (process-wide).
    static std::string g_strServerIp;
    static int g_strServerPort;
    // Debuggable builds: the three test-server addresses (settings).
    static void setTestServerAddress(int index, const std::string& address);

    bool init() override;

    // ---- preparation steps driven by the logo scene ----
    void initBeforeLoadingStep1();
    // Preload thread.
    void initBeforeLoadingStep2();
    void initBeforeLoadingStep5();
    void initBeforeLoadingStep6();
    void initBeforeLoadingStep8();
    // Steps 1, 2, 5, 6 and 8 at once with timing lines, without the KTX
    // textures and without the message handlers. Not used by the start-up.
    void initBeforeLoading();
    int getImagesToLoad() const { return m_imagesToLoad; }
    int getImagesLoaded() const { return m_imagesLoaded; }

    // ---- loading and login steps ----
    // Steps 0 to 6 and 22; other values only log.
    void setLoadingStep(int step);
    int getLoadingStep() const { return m_loadingStep; }
    // Every login-time record arrived: cancels the watchdog, step 5.
    void setLoadingFinish();
    // The loading screen unless one exists; with true it counts as started
    // once it entered the stage, with false at once. Then step 0.
    void showLoading(bool firstStart);
    void removeLoading();
    SplashScreen* getSplashScreen() const { return m_loadingScreen; }
    void loadingCallBack(engine::Object* texture);
    void delaySetLoadingStep(float dt);
    void onFinishLoadingAnimate(engine::Node* sender, void* data);
    void onFinishedLoading(float dt);
    void onStartLoadAnimation(float dt);
    void checkServerStatus();
    bool isServerCheckPending() const { return m_serverCheckPending; }
    bool isUpdateCheckOn() const { return m_updateCheck; }
    void showMaintainDialog(float dt);
    void showUpdateVersionDialog(float dt);
    void showUpdateVersionDialogForce(float dt);
    void onUpdateVersion(engine::Node* sender, void* data);
    void onUpdateVersionForce(engine::Node* sender, void* data);
    void selectLoginType(float dt);
    // On the next frame: the sign-in by the stored "LoginType" (once, however
    // often asked before).
    void ScheduleShowLoginUI();
    void showLoginUI(float dt);
    // The login type now; "LoginType" stored on the next frame (not flushed).
    void setLoginType(int type);
    int getLoginType() const { return m_loginType; }
    void requestGoogleLogin();
    // The login-method screen over the loading screen.
    void showLoginMethods();
    // Removes the login-method screen and the own-account form.
    void onDestroyLoginAndSignUp();
    void loadLoginConfig(float dt);
    void saveLoginConfig(float dt);
    void scheduleSaveLoginConfig();
    bool getIsWaitForTouchStart() const { return m_waitForTouchStart; }
    void setWaitForTouchStart(bool wait) { m_waitForTouchStart = wait; }
    bool isLoginRecordsDone() const { return m_loginRecordsDone; }
    bool isLoadingAnimationDone() const { return m_loadingAnimationDone; }
    bool isBackKeyArmed() const { return m_backKeyArmed; }
    void clearFirstStartGuest() { m_firstStartGuest = false; }

    // ---- main views, keys and alerts ----
    void showMainView(int name);
    int getCurrentView() const { return m_currentView; }
    engine::Node* getCurrentViewNode() const { return m_currentViewNode; }
    void addHomeView();
    void addSpacePortView();
    void addNewBattleSceneView();
    void removeOtherView();
    // The HUD and the main view leave this layer; current view -1.
    void enterBackGround();
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void onKeyBackExitGame(engine::Node* sender, void* data);
    // Any thread: copies the text; on the next frame shows it for 3.5 s (the
    // latest text once when asked twice before that frame).
    void scheduleAlert(const char* text);
    void onScheduleAlert(float dt);
    void setSplashScreenVisible(bool visible);
    void onGuideSceneEnd();
    // Around the background: nothing is stopped.
    void startAutoExit() {}
    void stopAutoExit() {}
    // A thread body that ends the director after the auto-exit delay. Nothing
    // starts it.
    static void* autoExit(void* unused);
    static void setAutoExitDelayMs(int ms);

    // Alerts shown so far, oldest first, and whether the toast is still up.
    const std::vector<std::string>& getShownAlerts() const { return m_shownAlerts; }
    bool isAlertVisible() const;

private:
    MainViewCtrl() = default;
    ~MainViewCtrl() override;

    void enterSpriteFrames();
    void onSpriteFramesBuilt();
    void endCheck();
    void connectLoginServer();
    void signInOwnAccount();
    void nextFrame(void (MainViewCtrl::*fn)(float));
    // The bodies of the preparation steps, shared with initBeforeLoading.
    void prepareKeysAndFrames();
    void readAtlasLists();
    void startImageLoads(bool withKtx);

    bool m_backKeyArmed = false;
    bool m_loginRecordsDone = false;
    bool m_loadingAnimationDone = false;
    bool m_firstStartGuest = true;
    bool m_storyGuestFlag = false;  // never set in this client
    int m_imagesLoaded = 0;
    int m_imagesToLoad = kAtlasCount;
    engine::Texture* m_pngTextures[kAtlasCount] = {};
    engine::Texture* m_ktxTextures[kAtlasCount] = {};
    engine::ObjectDict* m_atlasDicts[kAtlasCount] = {};  // one reference each until built
    engine::ObjectArray* m_cacheImages = nullptr;        // one reference
    int m_currentView = -1;
    SplashScreen* m_loadingScreen = nullptr;  // a child while it exists
    engine::Node* m_currentViewNode = nullptr;
    bool m_updateCheck = true;
    int m_loginType = 0;
    bool m_waitForTouchStart = false;
    bool m_serverCheckPending = true;
    int m_loadingStep = -1;
    bool m_showLoginPending = false;

    std::mutex m_alertLock;  // guards m_alertText and m_alertPending
    std::string m_alertText;
    bool m_alertPending = false;
    std::vector<std::string> m_shownAlerts;

    static MainViewCtrl* s_instance;
};
