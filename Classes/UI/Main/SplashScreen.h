// The loading screen ("SplashScreen.xml", priority -75): a bar with its
// percentage that only moves forward, a game tip every 10 s, the version, the
// logo and the social-page button; for a new player, after 100 %, the story
// crawl over a scrolling strip with blinking stars and a skip button. When
// loading (and the story) is over it calls the finished callback; the root
// view then removes it.
//
// Threads: setLoadingPercent may be called from any thread (the root view's
// sprite-frame worker); step, target and shown percent are atomics and that
// call touches no engine object. Everything else runs on the main thread.
#pragma once

#include <atomic>

#include "UI/Dialog/SDialogBase.h"

class RichTextLabel;
class SProgressBar;
namespace engine {
class LabelTTF;
}

class SplashScreen : public SDialogBase {
public:
    static constexpr const char* kLayout = "SplashScreen.xml";
    static constexpr int kPriority = -75;
    static constexpr float kTipSeconds = 10.f;
    static constexpr float kMinShown = 18.f;

    // Initialised; null when initialisation fails.
    static SplashScreen* create();

    SplashScreen();
    ~SplashScreen() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setLoadingStep(int step);
    // Any thread.
    void setLoadingPercent(float percent);
    void setFinishedCallBack(engine::Object* target, engine::CallNDFn callback);
    void setTouchStarted(bool started);
    bool IsTouchStarted() const { return m_started; }
    void setAnimateNodeVisible(bool visible);
    void setLogoVisible(bool visible);
    void setLiveSupportVisible(bool visible);
    void startLoadAnimation();
    void loadingFinished();
    void startNotifyLoadingFinished();
    void stopNotifyLoadingFinished();
    void onNotifyLoadingFinished(float dt);
    void startRotateAnimation(const char* path, float duration, float angle);
    void finishedStory();

    void onSkipBtnClicked(engine::Node* sender, void* data);
    void onFBBtnClicked(engine::Node* sender, void* data);

    // Read-outs.
    int getLoadingStep() const { return m_step.load(); }
    int getTargetPercent() const { return m_target.load(); }
    float getShownPercent() const { return m_shown.load(); }
    bool isRunning() const { return m_running; }
    bool isFinished() const { return m_finished; }
    bool isStoryPrepared() const { return m_storyPanel != nullptr; }
    engine::Node* getLoadingPanel() const { return m_loadingPanel; }
    engine::Node* getStoryPanel() const { return m_storyPanel; }
    engine::Node* getProgressGroup() const { return m_progressGroup; }
    engine::Node* getLogo() const { return m_logo; }
    engine::LabelTTF* getTipLabel() const { return m_tipLabel; }
    engine::LabelTTF* getPercentLabel() const { return m_percentLabel; }

private:
    void initLoading();
    void initStory();
    void loadingTick(float dt);
    void storyTick();
    void showRandomTip();
    void startNodeAction(engine::Node* node, bool resume);
    void initAnimation(engine::Node* container);
    void updateAnimation(float dt);
    void updateRandBlinkStar(float dt);
    void callbackBlinkStar(engine::Node* star);
    static void raiseTo(std::atomic<int>& value, int floor);
    static void raiseTo(std::atomic<float>& value, float floor);

    float m_bgScale = 1.f;
    engine::Node* m_leadStrip = nullptr;
    engine::Node* m_stripContainer = nullptr;
    engine::Node* m_loadingPanel = nullptr;
    engine::Node* m_storyPanel = nullptr;
    engine::Node* m_progressGroup = nullptr;
    engine::Node* m_liveSupport = nullptr;
    std::atomic<int> m_step{0};
    std::atomic<int> m_target{0};
    std::atomic<float> m_shown{0.f};
    float m_speed = 0.f;
    engine::LabelTTF* m_percentLabel = nullptr;
    engine::LabelTTF* m_tipLabel = nullptr;
    RichTextLabel* m_storyLabel = nullptr;
    engine::Node* m_skipButton = nullptr;
    bool m_running = false;
    SProgressBar* m_progressBar = nullptr;
    engine::Node* m_animContainer = nullptr;
    bool m_finished = false;
    engine::Node* m_logo = nullptr;
    bool m_started = false;
    engine::Node* m_indicator = nullptr;
    engine::WeakRef<engine::Object> m_finishTarget;
    engine::CallNDFn m_finishCallback = nullptr;
    float m_tipTimer = kTipSeconds;
};
