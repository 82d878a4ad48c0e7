/*
 * Moves a progress bar towards the target set by load steps and percentages, then ends loading at
 * once or after a story. update() is the per-frame driver: while the loading panel is visible it
 * runs loadingTick(), and once that panel is hidden and the story panel shown it runs storyTick().
 * Step 100 prepares the story, a full bar schedules onNotifyLoadingFinished(), and that method
 * chooses between the story and loadingFinished(), which calls the stored callback. Controls are
 * looked up in onEnter() and may be null, so the methods check them before use. Ticking needs a
 * first setLoadingStep(), which schedules the updates.
 */
#include "UI/Main/SplashScreen.h"

#include <algorithm>
#include <cmath>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SButtonList.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/PlatformImpl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/ActionCall.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionOrbitCamera.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionSequence.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

const char* const kStripFrames[4] = {"load_bg_01.png", "load_bg_02.png", "load_bg_03.png", "load_bg_04.png"};
const char* const kStarFrame = "blink_star.png";

// The tap handler of whichever button kind the layout put there.
bool setButtonTap(engine::Node* node, engine::Object* target, engine::CallNDFn fn) {
    if (auto* b = dynamic_cast<CMButton*>(node)) {
        b->setTapFunc(target, fn);
    } else if (auto* b = dynamic_cast<CMScale9Button*>(node)) {
        b->setTapFunc(target, fn);
    } else if (auto* b = dynamic_cast<SButton*>(node)) {
        b->setTapFunc(target, fn);
    } else if (auto* b = dynamic_cast<SScale9Button*>(node)) {
        b->setTapFunc(target, fn);
    } else {
        // A null node ends here too, since dynamic_cast of a null pointer gives null.
        return false;
    }
    return true;
}

}  // namespace

SplashScreen* SplashScreen::create() {
    SplashScreen* screen = new SplashScreen();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    // The reference from new passes to the autorelease pool, so the caller has to add or retain
    // the screen to keep it.
    screen->autorelease();
    return screen;
}

SplashScreen::SplashScreen() : SDialogBase(kLayout, kPriority) {}

SplashScreen::~SplashScreen() = default;

void SplashScreen::afterInit() {
    // Kept for the layout's sake; nothing reads it.
    const float heightScale = engine::Stage::get().winSize().height / 768.f;
    (void)heightScale;
}

void SplashScreen::onEnter() {
    SDialogBase::onEnter();
    initLoading();
    // The pauses come after initLoading(), which resumes 1/1 through startLoadAnimation().
    // Descendants with a non-zero tag are therefore held in both trees; those under 2/1 resume
    // when the story opens.
    startNodeAction(FindControl("1/1"), false);
    startNodeAction(FindControl("2/1"), false);
}

void SplashScreen::onExit() {
    SDialogBase::onExit();
}

void SplashScreen::initLoading() {
    m_loadingPanel = FindControl("1");
    m_animContainer = FindControl("1/1");
    if (m_animContainer != nullptr)
        for (engine::Node* child : m_animContainer->getChildren()) child->pauseSchedulerAndActions();
    m_progressGroup = FindControl("1/2");
    if (m_progressGroup != nullptr) m_progressGroup->setVisible(m_started);
    FindControl(&m_percentLabel, "1/2/6");
    FindControl(&m_tipLabel, "1/2/7");
    FindControl(&m_progressBar, "1/2/2/1");
    m_indicator = FindControl("1/2/4");
    // Lets the tips change in loadingTick() and the story scroll in update(); both wait for this
    // flag. It is set after the group's visibility was taken from the old value, and
    // startLoadAnimation() below shows the group in either case.
    m_started = true;
    if (MainViewCtrl::hasInstance()) {
        MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
        // If the root view was waiting for the first touch, entering this screen ends the wait and
        // moves the view to step 3. hasInstance() is asked first, so nothing happens without a
        // view.
        if (view->getIsWaitForTouchStart()) {
            view->setWaitForTouchStart(false);
            view->setLoadingStep(3);
        }
    }
    startLoadAnimation();
    engine::LabelTTF* version = nullptr;
    if (FindControl(&version, "1/10") != nullptr)
        version->setString("V" + ApplicationInfo::getInstance()->getVersionStr());
    if (engine::Node* fb = FindControl("1/13")) {
        if (!setButtonTap(fb, this, ENGINE_CALLND(SplashScreen::onFBBtnClicked)))
            engine::Log::print("SplashScreen::initLoading() control 1/13 is not a button");
    }
    m_logo = FindControl("1/12");
    // A window 640 high gets the logo at 0.85, one 768 high at full size.
    if (m_logo != nullptr) m_logo->setScale(engine::Stage::get().winSize().height < 641.f ? 0.85f : 1.f);
}

// Pauses or resumes the descendants of node, not node itself. The recursion comes before the tag
// test, so a child tagged 0 is left alone while its own children are still visited.
void SplashScreen::startNodeAction(engine::Node* node, bool resume) {
    if (node == nullptr) return;
    for (engine::Node* child : node->getChildren()) {
        startNodeAction(child, resume);
        if (child->getTag() == 0) continue;
        if (resume)
            child->resumeSchedulerAndActions();
        else
            child->pauseSchedulerAndActions();
    }
}

void SplashScreen::startLoadAnimation() {
    startNodeAction(FindControl("1/1"), true);
    if (m_progressGroup != nullptr) m_progressGroup->setVisible(true);
    // The walk above passes over children tagged 0; this loop includes the direct ones, which
    // undoes the pause made in initLoading().
    if (m_animContainer != nullptr)
        for (engine::Node* child : m_animContainer->getChildren()) child->resumeSchedulerAndActions();
}

// Raises value to floor without losing a larger value written by another thread. A failed exchange
// reloads now: with now 30 and floor 50, if another thread stores 60 first, the exchange fails,
// now becomes 60 and the loop ends with 60 kept.
void SplashScreen::raiseTo(std::atomic<int>& value, int floor) {
    int now = value.load();
    while (now < floor && !value.compare_exchange_weak(now, floor)) {
    }
}

void SplashScreen::raiseTo(std::atomic<float>& value, float floor) {
    float now = value.load();
    while (now < floor && !value.compare_exchange_weak(now, floor)) {
    }
}

// The call that starts a run resets everything to 0, its own step included, so step values count
// from the following call. After that a smaller step replaces m_step but cannot lower the target:
// 40 followed by 30 leaves the target at 40.
void SplashScreen::setLoadingStep(int step) {
    m_step.store(step);
    if (!m_running) {
        m_running = true;
        m_shown.store(0.f);
        m_target.store(0);
        m_step.store(0);
        scheduleUpdate();
    }
    // The story is prepared before the target reaches 100, so its panel and label are already
    // looked up when onNotifyLoadingFinished() tests them.
    if (m_step.load() == 100) initStory();
    raiseTo(m_target, m_step.load());
}

// While the step is 0 the percentage becomes the target, cut to a whole number: 37.9 gives 37.
// With any other step the argument is not used and the target is raised to at least that step.
void SplashScreen::setLoadingPercent(float percent) {
    const int step = m_step.load();
    if (step == 0)
        m_target.store(static_cast<int>(percent));
    else
        raiseTo(m_target, step);
    // The shown value jumps up to the target instead of gliding there through loadingTick().
    raiseTo(m_shown, static_cast<float>(m_target.load()));
}

void SplashScreen::setFinishedCallBack(engine::Object* target, engine::CallNDFn callback) {
    // Held through a weak reference; loadingFinished() skips the call when the target is gone.
    m_finishTarget = target;
    m_finishCallback = callback;
}

void SplashScreen::setTouchStarted(bool started) {
    m_started = started;
    if (m_progressGroup != nullptr) m_progressGroup->setVisible(started);
}

void SplashScreen::setAnimateNodeVisible(bool visible) {
    if (m_progressGroup != nullptr) m_progressGroup->setVisible(visible);
}

void SplashScreen::setLogoVisible(bool visible) {
    if (m_logo != nullptr) m_logo->setVisible(visible);
}

void SplashScreen::setLiveSupportVisible(bool visible) {
    if (m_liveSupport != nullptr) m_liveSupport->setVisible(visible);
}

void SplashScreen::update(float dt) {
    if (!m_running) return;
    // The loading panel takes precedence, so the story cannot scroll until
    // onNotifyLoadingFinished() has hidden it.
    if (m_loadingPanel != nullptr && m_loadingPanel->isVisible()) {
        loadingTick(dt);
    } else if (m_storyPanel != nullptr && m_storyPanel->isVisible() && m_started) {
        storyTick();
    }
}

void SplashScreen::loadingTick(float dt) {
    // Set once the end has been scheduled, so later frames cannot schedule it again.
    if (m_finished) return;
    float shown = m_shown.load();
    const int target = m_target.load();
    if (shown < target) {
        // The step per frame is a 200th of the gap, at least 0.02: shown 20 and target 60 give
        // 0.2. A bar past 40 with more than 20 to go moves by 2, as 50 towards 80 does, and so
        // does any bar once the target is 100.
        if ((shown > 40.f && target - shown > 20.f) || target == 100)
            m_speed = 2.f;
        else
            m_speed = std::min(2.f, std::max(0.02f, (target - shown) / 200.f));
    } else {
        m_speed = 0.f;
    }
    // The lower bound makes the bar start at kMinShown on the first tick, even with a target of 0.
    shown = std::min(100.f, std::max(kMinShown, shown + m_speed));
    m_shown.store(shown);
    if (m_percentLabel != nullptr) {
        m_percentLabel->setString(std::to_string(static_cast<int>(shown)) + "%");
        if (m_started) {
            // The timer starts out at kTipSeconds, so the first tick with time elapsed shows a tip
            // at once.
            m_tipTimer += dt;
            if (m_tipTimer > kTipSeconds) {
                m_tipTimer = 0.f;
                showRandomTip();
            }
        }
    }
    if (m_progressBar != nullptr) {
        m_progressBar->setPercent(shown, true);
        if (m_indicator != nullptr) {
            const float width = static_cast<float>(m_progressBar->getWidth());
            // Left edge of a bar positioned by its centre, plus the filled part, plus 20. A bar at
            // 300, 400 wide and half full gives 100 + 200 + 20 = 320.
            const float x =
                std::trunc(m_progressBar->getPositionX() - width / 2.f) + width * shown / 100.f + 20.f;
            m_indicator->setPositionX(x);
        }
    }
    // A full bar is not enough: setLoadingPercent(100) at step 0 fills it, but loading ends when
    // the step is 100 too.
    if (shown >= 100.f && m_step.load() == 100) {
        m_finished = true;
        startNotifyLoadingFinished();
    }
}

void SplashScreen::showRandomTip() {
    if (m_tipLabel == nullptr) return;
    FirstPropertyMap& rows = SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(StaticTableSlot::GameTip);
    if (rows.empty()) return;  // no tip to draw
    // The last row is never drawn, as the tips were written for; one row is shown.
    const int count = static_cast<int>(rows.size());
    const int index = count < 2 ? 0 : ZurEvadi::randomBetweenInt(count - 1, 0);
    auto it = rows.begin();
    std::advance(it, index);
    // A null row, or one without "Text", leaves the previous tip standing.
    if (it->second == nullptr) return;
    auto text = it->second->find("Text");
    if (text == it->second->end()) return;
    m_tipLabel->setString(text->second);
}

void SplashScreen::startNotifyLoadingFinished() {
    scheduleOnce(ENGINE_TIMER(SplashScreen::onNotifyLoadingFinished), 0.1f);
}

// Withdraws the delayed end. m_finished stays set, so loadingTick() will not schedule it again;
// startNotifyLoadingFinished() has to be called for that.
void SplashScreen::stopNotifyLoadingFinished() {
    unschedule(ENGINE_TIMER(SplashScreen::onNotifyLoadingFinished));
}

void SplashScreen::onNotifyLoadingFinished(float dt) {
    (void)dt;
    if (m_progressGroup != nullptr) m_progressGroup->stopAllActions();
    NetCtrl::shareNetCtrl()->unschedule(ENGINE_TIMER(NetCtrl::showRetryDialog));
    // Flag 0 skips the story. initStory() prepares one for flag 1, so any other value finds no
    // panel below and finishes as well.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getRegisterFlag() == 0) {
        engine::Log::print("%s, old user, enter game.", "onNotifyLoadingFinished");
        loadingFinished();
        return;
    }
    engine::Log::print("%s, new user, show story.", "onNotifyLoadingFinished");
    if (m_storyPanel == nullptr || m_storyLabel == nullptr || m_storyLabel->getScrollView() == nullptr) {
        // Nothing could end a story without its label and scroll view.
        engine::Log::print("SplashScreen::onNotifyLoadingFinished() the story cannot run, loading finishes");
        loadingFinished();
        return;
    }
    if (m_animContainer != nullptr)
        for (engine::Node* child : m_animContainer->getChildren()) child->stopAllActions();
    // Removed before it is scheduled again below, after initAnimation() has placed the strips that
    // the timer moves.
    unschedule(ENGINE_TIMER(SplashScreen::updateAnimation));
    initAnimation(FindControl("2/1/1"));
    schedule(ENGINE_TIMER(SplashScreen::updateAnimation), 0.02f);
    startNodeAction(FindControl("2/1"), true);
    schedule(ENGINE_TIMER(SplashScreen::updateRandBlinkStar), 0.2f);
    // Swapping the two panels is what makes update() change from loadingTick() to storyTick().
    if (m_loadingPanel != nullptr) m_loadingPanel->setVisible(false);
    m_storyPanel->setVisible(true);
}

void SplashScreen::initStory() {
    // A panel already found means the story was prepared, so repeated steps of 100 do no further
    // work.
    if (m_storyPanel != nullptr || PlayerInfoCtrl::sharePlayerInfoCtrl()->getRegisterFlag() != 1) return;
    NetCtrl::shareNetCtrl()->unschedule(ENGINE_TIMER(NetCtrl::showRetryDialog));
    m_storyPanel = FindControl("2");
    if (m_storyPanel == nullptr) return;
    const char* file = CCGetCurrentLanguage() == 1 ? "loading_text_zh" : "loading_text_en";
    std::string text;
    const bool read = engine::Files::get().read(file, text);
    FindControl(&m_storyLabel, "2/2");
    if (!read || text.empty() || m_storyLabel == nullptr) {
        engine::Log::print("SplashScreen::initStory() no story text from %s", file);
        return;
    }
    text.pop_back();  // the file ends with one byte that is not shown
    const engine::Size2 dims = m_storyLabel->getDimensions();
    // The limits keep the text block usable for odd layout sizes: a width of 1200 becomes 900, a
    // width of 0 becomes 260.
    const float width = std::min(900.f, std::max(260.f, dims.width));
    const float height = std::min(500.f, std::max(160.f, dims.height));
    const engine::Size2 win = engine::Stage::get().winSize();
    m_storyLabel->setPosition((win.width - width) * 0.6f, win.height * 0.05f);
    m_storyLabel->setString(text);
    if (SButtonList* scroll = m_storyLabel->getScrollView()) {
        scroll->setScrollEnabled(false);
        // Starts one block height before point 0, from where storyTick() advances the text by 1
        // per frame.
        scroll->setRealPoint(-height, false, false);
    }
    m_skipButton = FindControl("2/3");
    if (m_skipButton != nullptr)
        setButtonTap(m_skipButton, this, ENGINE_CALLND(SplashScreen::onSkipBtnClicked));
    m_storyLabel->setFontSize(40);
    m_storyLabel->runAction(engine::ActionOrbitCamera::create(2.f, 1.f, 0.f, -60.f, 0.f, 90.f, 0.f));
}

void SplashScreen::storyTick() {
    if (m_storyLabel == nullptr) return;
    SButtonList* scroll = m_storyLabel->getScrollView();
    if (scroll == nullptr) return;
    const float p = scroll->getRealPoint();
    float height = m_storyLabel->getDimensions().height;
    if (height <= 0.f) height = m_storyLabel->getContentSize().height;
    // The story runs on past the last scroll point by 0.3 of the label height. With a maximum of
    // 1000 and a height of 500 it ends beyond 1150.
    if (p > scroll->getMaxPoint() + 0.3f * height)
        loadingFinished();
    else
        scroll->setRealPoint(p + 1.f, false, false);
}

void SplashScreen::loadingFinished() {
    // Updates stop before the callback runs. The callback stays the last statement because its
    // receiver may remove this screen, after which no member may be touched.
    unscheduleUpdate();
    m_running = false;
    engine::Object* target = m_finishTarget.get();
    if (target != nullptr && m_finishCallback != nullptr) (target->*m_finishCallback)(this, nullptr);
}

// Turns the node by angle every duration seconds without end: 2 seconds and 90 degrees make a full
// turn in 8 seconds.
void SplashScreen::startRotateAnimation(const char* path, float duration, float angle) {
    engine::Node* node = FindControl(path);
    if (node == nullptr) return;
    node->runAction(engine::ActionRepeatForever::create(engine::ActionRotateBy::create(duration, angle)));
}

void SplashScreen::finishedStory() {
    if (m_storyPanel == nullptr) {
        loadingFinished();
        return;
    }
    const engine::Size2 win = engine::Stage::get().winSize();
    engine::LayerColor* shade =
        engine::LayerColor::create(engine::Color4B{0, 0, 0, 140}, win.width, win.height);
    shade->setPosition(0.f, 0.f);
    m_storyPanel->addChild(shade);
    // The shade darkens from opacity 140 to 255 in 0.1 s, and loading finishes after that.
    shade->runAction(
        engine::ActionSequence::create({engine::ActionFadeTo::create(0.1f, 255),
                                        engine::ActionCall::create(this, [this] { loadingFinished(); })}));
}

void SplashScreen::onSkipBtnClicked(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    loadingFinished();
}

void SplashScreen::onFBBtnClicked(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    ApplicationInfo* info = ApplicationInfo::getInstance();
    const std::string url =
        CCGetCurrentLanguage() == 1 ? info->getFacebookBBSUrl() : info->getLiveSupportUrl();
    PlatformImpl::getInstance()->requestUrl(5, url.c_str());
}

void SplashScreen::initAnimation(engine::Node* container) {
    m_stripContainer = container;
    if (container == nullptr) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // The larger ratio covers the window in both directions: 1136 by 640 gives about 1.109 from
    // the width, not 0.833 from the height.
    m_bgScale = std::max(win.width / 1024.f, win.height / 768.f);
    engine::Node* first = nullptr;
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* sprite = ZurEvadi::createSprite(kStripFrames[i]);
        if (sprite == nullptr) continue;
        sprite->setScale(m_bgScale);
        sprite->setAnchorPoint(engine::Vec2{0.f, 0.5f});
        // The tag is the strip's place in the row, and updateAnimation() finds neighbours by it.
        // Other children of the container must not use tags 0 to 3.
        sprite->setTag(i);
        container->addChild(sprite);
        if (first == nullptr) first = sprite;
    }
    if (first == nullptr) return;
    // One unit less than the scaled width, so neighbours overlap and no seam shows. A width of
    // 1024 at scale 1 places the strips at 0, 1023, 2046 and 3069.
    const float w = std::trunc(first->getContentSize().width * m_bgScale - 1.f);
    for (int i = 0; i < 4; ++i)
        if (engine::Node* s = container->getChildByTag(i)) s->setPosition(w * i, 0.f);
    m_leadStrip = container->getChildByTag(0);
}

// Moves the leading strip left and lays the other three out behind it, so rounding cannot open
// gaps between them. At scale 1 a tick moves 0.2, about 10 units per second with the 0.02 s timer.
void SplashScreen::updateAnimation(float dt) {
    (void)dt;
    if (m_stripContainer == nullptr || m_leadStrip == nullptr) return;
    const int lead = m_leadStrip->getTag();
    const float x = m_leadStrip->getPositionX() - m_bgScale * 0.2f;
    m_leadStrip->setPositionX(x);
    const float w = m_leadStrip->getContentSize().width * m_bgScale - 1.f;
    engine::Node* follower[3] = {nullptr, nullptr, nullptr};
    for (int k = 1; k <= 3; ++k) {
        // The order wraps around: with strip 2 in the lead, the followers are 3, 0 and 1.
        follower[k - 1] = m_stripContainer->getChildByTag((lead + k) % 4);
        if (follower[k - 1] != nullptr) follower[k - 1]->setPosition(x + w * k, 0.f);
    }
    // Once the lead is fully out on the left it goes behind the last strip and the next one leads.
    // With w = 1023 and x = -1025.2, the last strip is at 2043.8, the old lead moves to 3066.8 and
    // the new lead stands at -2.2.
    if (x < -w - 2.f && follower[0] != nullptr) {
        const float last = follower[2] != nullptr ? follower[2]->getPositionX() : x + 3.f * w;
        m_leadStrip->setPosition(last + w, 0.f);
        m_leadStrip = follower[0];
    }
}

void SplashScreen::updateRandBlinkStar(float dt) {
    (void)dt;
    engine::Node* layer = FindControl("2/1/2");
    if (layer == nullptr) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // At least 1, because both values are divisors of the remainders below.
    const int w = std::max(1, static_cast<int>(win.width));
    const int h = std::max(1, static_cast<int>(win.height));
    // Zero to four new stars per call; each lasts two seconds.
    const int n = ZurEvadi::getRand() % 5;
    for (int i = 0; i < n; ++i) {
        engine::Sprite* star = ZurEvadi::createSprite(kStarFrame);
        if (star == nullptr) continue;
        star->setPosition(static_cast<float>(ZurEvadi::getRand() % w),
                          static_cast<float>(ZurEvadi::getRand() % h));
        star->setOpacity(0);
        layer->addChild(star);
        star->runAction(engine::ActionSequence::create(
            {engine::ActionFadeIn::create(1.f), engine::ActionFadeOut::create(1.f),
             engine::ActionCall::createWithNode([this](engine::Node* node) { callbackBlinkStar(node); })}));
    }
}

void SplashScreen::callbackBlinkStar(engine::Node* star) {
    // This is the last step of the star's sequence, so no action remains that a cleanup would have
    // to stop.
    if (star != nullptr) star->removeFromParentAndCleanup(false);
}
