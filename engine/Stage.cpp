/*
 * Drives the engine frame by frame and holds the running scene, the scheduler, the action runner
 * and the view geometry. A scene replacement waits in m_pending until step() has finished with
 * timers and actions, so the old scene is not torn down in the middle of them. end() just sets a
 * flag; the next step() sees it and runs finish(), and later steps return at once. The view scale
 * and viewport are derived values, which updateView() works out again whenever the frame or design
 * size is set.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionRunner.h"
#include "engine/Clock.h"
#include "engine/DrawRecorder.h"
#include "engine/EditDialog.h"
#include "engine/IMEDispatcher.h"
#include "engine/KeyDispatcher.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Prefs.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"

namespace engine {

namespace {
bool g_inStep = false;

// Drops the timers and actions aimed at an object that is being destroyed, so neither keeps a
// dangling target.
void targetGone(Object* obj) {
    if (!MainQueue::isMainThread())
        ENGINE_ASSERT(false, "Stage::targetGone() an engine target was destroyed off the main thread");
    Stage& s = Stage::get();
    s.scheduler().targetGone(obj);
    s.actions().targetGone(obj);
}

bool badSize(float w, float h) {
    // Written as !(w > 0) so that NaN is refused along with zero and negative sizes: a comparison
    // with NaN is false.
    return !(w > 0) || !(h > 0) || std::isinf(w) || std::isinf(h);
}
}  // namespace

Stage& Stage::get() {
    // Never destroyed: objects released at exit may still reach it.
    static Stage* s = new Stage();
    return *s;
}

Stage::Stage() : m_scheduler(new Scheduler()), m_actions(new ActionRunner()) {
    MainQueue::markMainThread();
    addTargetGoneHook(&targetGone);
    updateView();
}

Stage::~Stage() {
    delete m_actions;
    delete m_scheduler;
}

Scheduler& Stage::scheduler() {
    return *m_scheduler;
}

ActionRunner& Stage::actions() {
    return *m_actions;
}

// --- frames -------------------------------------------------------------------

void Stage::step(double dt) {
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Stage::step() called off the main thread");
        return;
    }
    if (g_inStep) {
        ENGINE_ASSERT(false, "Stage::step() called from inside a step");
        return;
    }
    if (m_ended) return;
    // A quit request uses up this step: no frame is counted and nothing is visited.
    if (m_quitRequested) {
        finish();
        return;
    }
    // A bad dt does not cancel the frame; the queue, scene change, visit and drain still run, with
    // no time passing.
    if (std::isnan(dt) || std::isinf(dt) || dt < 0) {
        Log::print("Stage::step() invalid dt %f, using 0", dt);
        dt = 0;
    }
    // Set after the early returns above, so none of them has to clear it.
    g_inStep = true;
    // 1
    if (Clock::advancedBySteps()) Clock::advance(dt);
    m_lastDt = dt;
    ++m_frames;
    // 2
    MainQueue::run();
    // 3, 4
    double scaled = dt * static_cast<double>(m_timeScale);
    if (!m_paused) {
        m_scheduler->update(scaled);
        m_actions->update(scaled);
    }
    // 5
    applyPendingScene();
    // 6
    DrawRecorder::get().clear();
    if (m_visitHook) {
        std::function<void()> hook = m_visitHook;  // the hook may replace itself
        hook();
    }
    if (Scene* scene = m_running) {
        // Keeps the scene alive through its own visit, even if code run by the visit makes the
        // stage drop its reference.
        scene->retain();
        scene->visit();
        scene->release();
    }
    // 7
    ReleasePool::drain();
    g_inStep = false;
}

void Stage::stepFrames(int n, double dt) {
    for (int i = 0; i < n; ++i) step(dt);
}

void Stage::stepFor(double seconds) {
    if (!(seconds > 0)) return;
    const double frame = 1.0 / 60.0;
    // Rounds up, so 0.51 s (30.6 frames) takes 31 steps. The small subtraction keeps a whole
    // number of frames from gaining a step through rounding: 30.0000000001 still gives 30.
    long long n = static_cast<long long>(std::ceil(seconds / frame - 1e-6));
    for (long long i = 0; i < n; ++i) step(frame);
}

void Stage::setTimeScale(float scale) {
    // Zero is accepted: timers and actions are then still updated, with a dt of 0, whereas pause()
    // skips them.
    if (std::isnan(scale) || scale < 0) {
        Log::print("Stage::setTimeScale() invalid scale %f ignored", static_cast<double>(scale));
        return;
    }
    m_timeScale = scale;
}

// --- scenes -------------------------------------------------------------------

void Stage::runScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Stage::runScene() null scene");
        return;
    }
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Stage::runScene() called off the main thread");
        // This reference keeps the scene alive until the queued call has run; the lambda gives it
        // back.
        scene->retain();
        MainQueue::post([this, scene] {
            runScene(scene);
            scene->release();
        });
        return;
    }
    if (m_ended) {
        Log::print("Stage::runScene() the stage has ended");
        return;
    }
    if (m_running) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Set before onEnter(), so the scene already finds itself as runningScene() while it enters.
    m_running = scene;
    scene->onEnter();
}

void Stage::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Stage::replaceScene() null scene");
        return;
    }
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Stage::replaceScene() called off the main thread");
        scene->retain();
        MainQueue::post([this, scene] {
            replaceScene(scene);
            scene->release();
        });
        return;
    }
    // The two methods cannot bounce back and forth: runScene() hands over only with a scene
    // running, this one only without. After the end no scene runs, so the call lands in
    // runScene(), which refuses it.
    if (!m_running) {
        runScene(scene);
        return;
    }
    // Retained before the earlier pending scene is released, as both may be the same object.
    scene->retain();
    if (m_pending) m_pending->release();
    m_pending = scene;
}

void Stage::applyPendingScene() {
    if (!m_pending) return;
    Scene* next = m_pending;
    // Cleared before the callbacks below, so a replaceScene() made from onExit() or onEnter() is
    // kept for the next step.
    m_pending = nullptr;
    Scene* old = m_running;
    if (old == next) {
        // The running scene was asked to replace itself: it stays without exiting or entering, and
        // just the extra reference taken by replaceScene() is returned.
        next->release();
        return;
    }
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    // m_running takes over the reference that m_pending held, hence no retain. The old scene is
    // released after the switch, so m_running does not point at a destroyed scene.
    m_running = next;
    if (old) old->release();
    next->onEnter();
}

void Stage::end() {
    m_quitRequested = true;
}

void Stage::finish() {
    // Set first, so a runScene() made while the scene exits is refused.
    m_ended = true;
    if (m_pending) {
        m_pending->release();
        m_pending = nullptr;
    }
    if (Scene* s = m_running) {
        if (s->isRunning()) s->onExit();
        s->cleanup();
        m_running = nullptr;
        s->release();
    }
    // step() returns right after finish() and does not reach its own drain, so objects released
    // during the teardown are let go here.
    ReleasePool::drain();
    Prefs::get().flush();
}

// --- window and view ----------------------------------------------------------

void Stage::setFrameSize(float width, float height) {
    if (badSize(width, height)) {
        Log::print("Stage::setFrameSize() invalid size %f x %f ignored", static_cast<double>(width),
                   static_cast<double>(height));
        return;
    }
    m_frame = Size2(width, height);
    updateView();
}

void Stage::setDesignResolution(float width, float height) {
    if (badSize(width, height)) {
        Log::print("Stage::setDesignResolution() invalid size %f x %f ignored", static_cast<double>(width),
                   static_cast<double>(height));
        return;
    }
    m_design = Size2(width, height);
    m_hasDesign = true;
    updateView();
}

void Stage::updateView() {
    if (!m_hasDesign) {
        m_scaleX = m_scaleY = 1.f;
        m_viewport = Rect2(0.f, 0.f, m_frame.width, m_frame.height);
        return;
    }
    // The larger ratio fills the frame and lets the other axis overflow. A 480 x 400 design in a
    // 960 x 640 frame has ratios 2 and 1.6, so s = 2, the viewport is 960 x 800 and starts at (0,
    // -80).
    float s = std::max(m_frame.width / m_design.width, m_frame.height / m_design.height);
    m_scaleX = m_scaleY = s;
    float vw = m_design.width * s;
    float vh = m_design.height * s;
    m_viewport = Rect2((m_frame.width - vw) / 2.f, (m_frame.height - vh) / 2.f, vw, vh);
}

Size2 Stage::winSize() const {
    return m_hasDesign ? m_design : m_frame;
}

Size2 Stage::winSizeInPixels() const {
    // Uses the content scale factor, not the view scale from updateView().
    return winSize() * m_contentScale;
}

Size2 Stage::visibleSize() const {
    if (!m_hasDesign) return m_frame;
    return Size2(m_frame.width / m_scaleX, m_frame.height / m_scaleY);
}

Vec2 Stage::visibleOrigin() const {
    if (!m_hasDesign) return Vec2();
    Size2 v = visibleSize();
    // Half of what the frame cuts off, in design points. With a 480 x 400 design at scale 2 in a
    // 960 x 640 frame, 480 x 320 is visible and the origin is (0, 40).
    return Vec2((m_design.width - v.width) / 2.f, (m_design.height - v.height) / 2.f);
}

void Stage::setContentScaleFactor(float f) {
    if (!(f > 0) || std::isinf(f)) {
        Log::print("Stage::setContentScaleFactor() invalid factor %f ignored", static_cast<double>(f));
        return;
    }
    m_contentScale = f;
}

// --- tests --------------------------------------------------------------------

void Stage::resetForTest() {
    // The calling thread becomes the main thread, so a test may run on a different thread from the
    // one before.
    MainQueue::markMainThread();
    g_inStep = false;
    if (m_pending) {
        m_pending->release();
        m_pending = nullptr;
    }
    if (Scene* s = m_running) {
        if (s->isRunning()) s->onExit();
        s->cleanup();
        m_running = nullptr;
        s->release();
    }
    // Reset after the scene has left, so timers or actions started by its onExit() or cleanup() go
    // as well.
    m_actions->reset();
    m_scheduler->reset();
    DrawRecorder::get().resetForTest();
    TouchInjector::get().resetForTest();
    TouchDispatcher::get().resetForTest();
    KeyDispatcher::get().resetForTest();
    IMEDispatcher::get().resetForTest();
    EditDialog::resetForTest();
    m_visitHook = nullptr;
    m_frames = 0;
    m_lastDt = 0;
    m_timeScale = 1.f;
    m_paused = false;
    m_quitRequested = false;
    m_ended = false;
    m_frame = Size2(960.f, 640.f);
    m_design = Size2();
    m_hasDesign = false;
    m_contentScale = 1.f;
    m_animationInterval = 1.0 / 60.0;
    updateView();
}

}  // namespace engine
