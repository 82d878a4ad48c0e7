/*
 * Shows the start-up pictures while two halves of the preparation run side by side, then swaps in
 * the game scene. init starts the picture actions, a one-shot call to FadinEnd, a 0.01 s poll and
 * a detached thread for the root view's step 2. The thread and FadinEnd each set one flag under
 * logoLock, and poll calls StartGame once it sees both. Taking the same lock also makes the fields
 * filled by the thread visible to the main thread before step 8 uses them.
 */
#include "LogoScene.h"

#include <mutex>
#include <thread>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionSequence.h"
#include "engine/Clock.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {
std::mutex& logoLock() {
    // Allocated once and not deleted, so the detached thread can still lock it while static
    // objects are being destroyed at exit.
    static std::mutex* lock = new std::mutex();
    return *lock;
}
}  // namespace

engine::Scene* LogoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (LogoScene* layer = LogoScene::create()) scene->addChild(layer);
    return scene;
}

LogoScene* LogoScene::create() {
    LogoScene* layer = new LogoScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LogoScene::~LogoScene() = default;

bool LogoScene::init() {
    if (!engine::Layer::init()) return false;
    engine::Stage& stage = engine::Stage::get();
    const engine::Size2 size = stage.visibleSize();
    const engine::Vec2 origin = stage.visibleOrigin();
    engine::LayerColor* white =
        engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, size.width, size.height);
    white->setPosition(origin);
    addChild(white);
    const engine::Vec2 centre{origin.x + size.width / 2.f, origin.y + size.height / 2.f};

    // A logo that cannot be drawn leaves the timing as it is.
    if (engine::Sprite* logo = ZurEvadi::createSprite(kLogo)) {
        logo->setPosition(centre);
        logo->setOpacity(0);
        white->addChild(logo, 0);
        // Fade-in and hold take 2 s, which equals kLogoSeconds, so the fade-out begins just as the
        // logo time ends or the partner's turn approaches.
        logo->runAction(engine::ActionSequence::create({engine::ActionFadeIn::create(1.f),
                                                        engine::ActionDelay::create(1.f),
                                                        engine::ActionFadeOut::create(1.f)}));
    } else {
        engine::Log::print("LogoScene::init() no picture for %s", kLogo);
    }
    m_logoTime = kLogoSeconds;
    if (CCGetCurrentLanguage() == 1) {
        if (engine::Sprite* partner = ZurEvadi::createSprite(kPartnerLogo)) {
            partner->setPosition(centre);
            partner->setOpacity(0);
            white->addChild(partner, 0);
            // The 3 s wait covers the first logo's whole 1 + 1 + 1 s sequence. Fade-in and hold
            // then end at 5 s, which is the m_logoTime set below (2 + 3).
            partner->runAction(engine::ActionSequence::create(
                {engine::ActionDelay::create(kPartnerLogoSeconds), engine::ActionFadeIn::create(1.f),
                 engine::ActionDelay::create(1.f)}));
        } else {
            engine::Log::print("LogoScene::init() no picture for %s", kPartnerLogo);
        }
        m_logoTime = kLogoSeconds + kPartnerLogoSeconds;
    }
    runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(m_logoTime), engine::ActionCall::create(this, [this] { FadinEnd(); })}));
    {
        std::lock_guard<std::mutex> lock(logoLock());
        m_flags->preloadDone = 0;
        m_flags->logoTimeOver = false;
    }
    schedule(ENGINE_TIMER(LogoScene::poll), 0.01f);
    // Fetched here so that the singleton is created on the main thread; shareMainViewCtrl has no
    // lock of its own.
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    std::shared_ptr<Flags> flags = m_flags;
    // The thread holds its own shared_ptr to the flags and no pointer to this layer, so it can
    // finish after the scene is gone.
    std::thread([flags, view] {
        loadFile(view);
        std::lock_guard<std::mutex> lock(logoLock());
        flags->preloadDone = 1;
    }).detach();
    return true;
}

void* LogoScene::loadFile(void* view) {
    // The flag is set by the thread that runs this, under the logo lock.
    if (view != nullptr) static_cast<MainViewCtrl*>(view)->initBeforeLoadingStep2();
    return nullptr;
}

// Steps 1, 5 and 6 run on the main thread, possibly while step 2 is still reading on the other
// one; step 1 leaves the fields that step 2 fills alone. The flag is set last, so poll cannot
// start the game with these steps half done.
void LogoScene::FadinEnd() {
    engine::Log::print("%s ----", "FadinEndBegin");
    const long long start = engine::Clock::monotonicMs();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->initBeforeLoadingStep1();
    view->initBeforeLoadingStep5();
    view->initBeforeLoadingStep6();
    {
        std::lock_guard<std::mutex> lock(logoLock());
        m_flags->logoTimeOver = true;
    }
    engine::Log::print("%s ---- time: %dms", "FadinEndEnd",
                       static_cast<int>(engine::Clock::monotonicMs() - start));
}

bool LogoScene::isPreloadDone() const {
    std::lock_guard<std::mutex> lock(logoLock());
    return m_flags->preloadDone == 1;
}

bool LogoScene::isLogoTimeOver() const {
    std::lock_guard<std::mutex> lock(logoLock());
    return m_flags->logoTimeOver;
}

void LogoScene::poll(float dt) {
    (void)dt;
    std::lock_guard<std::mutex> lock(logoLock());
    if (m_gameStarted || m_flags->preloadDone != 1 || !m_flags->logoTimeOver) return;
    // Runs with logoLock still held. A std::mutex is not recursive, so StartGame must not call
    // isPreloadDone or isLogoTimeOver.
    StartGame(0.f);
}

void LogoScene::StartGame(float dt) {
    (void)dt;
    // Both the poll and CallStartGame lead here, and the guard keeps a second call from building
    // another game scene.
    if (m_gameStarted) return;
    m_gameStarted = true;
    engine::Log::print("%s ----", "StartGameBegin");
    const long long start = engine::Clock::monotonicMs();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2647);
    engine::Scene* game = engine::Scene::create();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    game->addChild(view, 0);
    // Relies on step 1 having zeroed the image counter and step 2 having set the total.
    view->initBeforeLoadingStep8();
    game->addChild(NetCtrl::shareNetCtrl());
    view->showLoading(true);
    engine::Log::print("%s ---- time: %dms", "StartGame showLoading End",
                       static_cast<int>(engine::Clock::monotonicMs() - start));
    engine::Stage::get().replaceScene(game);
}

void LogoScene::CallStartGame() {
    scheduleOnce(ENGINE_TIMER(LogoScene::StartGame), 0.f);
}
