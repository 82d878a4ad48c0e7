#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;

float sane(float v) {
    return (std::isnan(v) || v < 0.f) ? 0.f : v;
}

// Off the main thread: an assertion, then the call is replayed there with the
// target kept alive until it runs.
bool handedToMain(const char* what, Object* target, std::function<void()> replay) {
    if (MainQueue::isMainThread()) return false;
    Log::assertFailed(what, __FILE__, __func__, __LINE__);
    if (target) target->retain();
    MainQueue::post([target, replay = std::move(replay)] {
        replay();
        if (target) target->release();
    });
    return true;
}
}  // namespace

struct Scheduler::Timer {
    Object* target = nullptr;
    TimerFn fn = nullptr;
    bool hasKey = false;
    std::string key;
    Callback cb;
    double interval = 0;
    double delay = 0;
    unsigned repeat = kRepeatForever;
    unsigned fired = 0;
    double total = 0;
    uint64_t activeFrom = 0;
    bool cancelled = false;
};

struct Scheduler::Hook {
    Object* target = nullptr;
    TimerFn fn = nullptr;
    Callback cb;
    int priority = 0;
    uint64_t seq = 0;
    uint64_t activeFrom = 0;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(Object* target, TimerFn fn, const std::string* key,
                                       size_t* index) const {
    for (size_t i = 0; i < m_timers.size(); ++i) {
        const Timer& t = *m_timers[i];
        if (t.target != target) continue;
        if (key ? (t.hasKey && t.key == *key) : (!t.hasKey && t.fn == fn)) {
            if (index) *index = i;
            return m_timers[i].get();
        }
    }
    return nullptr;
}

void Scheduler::addTimer(Object* target, TimerFn fn, const std::string* key, Callback cb, float interval,
                         unsigned repeat, float delay) {
    if (!target || (!key && !fn) || (key && !cb)) {
        ENGINE_ASSERT(false, "Scheduler::schedule() null target or callback");
        return;
    }
    Timer* t = findTimer(target, fn, key, nullptr);
    if (!t) {
        auto fresh = std::make_shared<Timer>();
        fresh->target = target;
        fresh->fn = fn;
        if (key) {
            fresh->hasKey = true;
            fresh->key = *key;
        }
        t = fresh.get();
        m_timers.push_back(std::move(fresh));
        ++m_entriesOf[target];
        target->markEngineTarget();
    }
    t->cb = std::move(cb);
    t->interval = sane(interval);
    t->delay = sane(delay);
    t->repeat = repeat;
    t->fired = 0;
    t->total = 0;
    t->activeFrom = m_phase + 1;
}

void Scheduler::schedule(Object* target, TimerFn fn, float interval, unsigned repeat, float delay) {
    if (handedToMain("Scheduler::schedule() called off the main thread", target,
                     [=] { schedule(target, fn, interval, repeat, delay); }))
        return;
    addTimer(target, fn, nullptr, nullptr, interval, repeat, delay);
}

void Scheduler::schedule(Object* target, const std::string& key, Callback fn, float interval, unsigned repeat,
                         float delay) {
    if (handedToMain("Scheduler::schedule() called off the main thread", target,
                     [=] { schedule(target, key, fn, interval, repeat, delay); }))
        return;
    addTimer(target, nullptr, &key, std::move(fn), interval, repeat, delay);
}

void Scheduler::scheduleOnce(Object* target, TimerFn fn, float delay) {
    schedule(target, fn, 0.f, 0, delay);
}

void Scheduler::scheduleOnce(Object* target, const std::string& key, Callback fn, float delay) {
    schedule(target, key, std::move(fn), 0.f, 0, delay);
}

std::shared_ptr<Scheduler::Timer> Scheduler::removeTimer(size_t index) {
    std::shared_ptr<Timer> t = m_timers[index];
    t->cancelled = true;
    m_timers.erase(m_timers.begin() + static_cast<std::ptrdiff_t>(index));
    auto it = m_entriesOf.find(t->target);
    if (it != m_entriesOf.end() && --it->second <= 0) m_entriesOf.erase(it);
    return t;
}

void Scheduler::unschedule(Object* target, TimerFn fn) {
    if (handedToMain("Scheduler::unschedule() called off the main thread", target,
                     [=] { unschedule(target, fn); }))
        return;
    size_t i = 0;
    if (findTimer(target, fn, nullptr, &i)) removeTimer(i);
}

void Scheduler::unschedule(Object* target, const std::string& key) {
    if (handedToMain("Scheduler::unschedule() called off the main thread", target,
                     [=] { unschedule(target, key); }))
        return;
    size_t i = 0;
    if (findTimer(target, nullptr, &key, &i)) removeTimer(i);
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    if (!target) return;
    if (handedToMain("Scheduler::unscheduleAllForTarget() called off the main thread", target,
                     [=] { unscheduleAllForTarget(target); }))
        return;
    if (m_entriesOf.find(target) == m_entriesOf.end()) return;
    // Callbacks die after the walk: their captures may release other targets.
    std::vector<std::shared_ptr<Timer>> dead;
    for (size_t i = m_timers.size(); i-- > 0;)
        if (m_timers[i]->target == target) dead.push_back(removeTimer(i));
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<Hook>> hooks;
    timers.swap(m_timers);
    hooks.swap(m_hooks);
    m_entriesOf.clear();
    for (auto& t : timers) t->cancelled = true;
    for (auto& h : hooks) h->cancelled = true;
}

bool Scheduler::isScheduled(Object* target, TimerFn fn) const {
    return findTimer(target, fn, nullptr, nullptr) != nullptr;
}

bool Scheduler::isScheduled(Object* target, const std::string& key) const {
    return findTimer(target, nullptr, &key, nullptr) != nullptr;
}

void Scheduler::sortHooks() {
    std::stable_sort(m_hooks.begin(), m_hooks.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->seq < b->seq;
    });
}

void Scheduler::scheduleUpdate(Object* target, TimerFn fn, int priority) {
    if (handedToMain("Scheduler::scheduleUpdate() called off the main thread", target,
                     [=] { scheduleUpdate(target, fn, priority); }))
        return;
    if (!target || !fn) {
        ENGINE_ASSERT(false, "Scheduler::scheduleUpdate() null target or callback");
        return;
    }
    for (auto& h : m_hooks)
        if (h->target == target) {
            h->fn = fn;
            h->cb = nullptr;
            h->priority = priority;
            sortHooks();
            return;
        }
    auto h = std::make_shared<Hook>();
    h->target = target;
    h->fn = fn;
    h->priority = priority;
    h->seq = m_nextSeq++;
    h->activeFrom = m_phase + 1;
    m_hooks.push_back(std::move(h));
    sortHooks();
    ++m_entriesOf[target];
    target->markEngineTarget();
}

void Scheduler::scheduleUpdate(Object* target, Callback fn, int priority) {
    if (handedToMain("Scheduler::scheduleUpdate() called off the main thread", target,
                     [=] { scheduleUpdate(target, fn, priority); }))
        return;
    if (!target || !fn) {
        ENGINE_ASSERT(false, "Scheduler::scheduleUpdate() null target or callback");
        return;
    }
    for (auto& h : m_hooks)
        if (h->target == target) {
            h->fn = nullptr;
            h->cb = std::move(fn);
            h->priority = priority;
            sortHooks();
            return;
        }
    auto h = std::make_shared<Hook>();
    h->target = target;
    h->cb = std::move(fn);
    h->priority = priority;
    h->seq = m_nextSeq++;
    h->activeFrom = m_phase + 1;
    m_hooks.push_back(std::move(h));
    sortHooks();
    ++m_entriesOf[target];
    target->markEngineTarget();
}

void Scheduler::unscheduleUpdate(Object* target) {
    if (handedToMain("Scheduler::unscheduleUpdate() called off the main thread", target,
                     [=] { unscheduleUpdate(target); }))
        return;
    for (size_t i = 0; i < m_hooks.size(); ++i)
        if (m_hooks[i]->target == target) {
            std::shared_ptr<Hook> dead = m_hooks[i];  // dies once the list is consistent
            dead->cancelled = true;
            m_hooks.erase(m_hooks.begin() + static_cast<std::ptrdiff_t>(i));
            auto it = m_entriesOf.find(target);
            if (it != m_entriesOf.end() && --it->second <= 0) m_entriesOf.erase(it);
            return;
        }
}

bool Scheduler::hasUpdate(Object* target) const {
    for (const auto& h : m_hooks)
        if (h->target == target) return true;
    return false;
}

void Scheduler::pauseTarget(Object* target) {
    if (!target) return;
    if (handedToMain("Scheduler::pauseTarget() called off the main thread", target,
                     [=] { pauseTarget(target); }))
        return;
    target->markEngineTarget();
    m_paused.insert(target);
}

void Scheduler::resumeTarget(Object* target) {
    if (handedToMain("Scheduler::resumeTarget() called off the main thread", target,
                     [=] { resumeTarget(target); }))
        return;
    m_paused.erase(target);
}

bool Scheduler::isTargetPaused(Object* target) const {
    return m_paused.count(target) != 0;
}

void Scheduler::update(double dt) {
    if (std::isnan(dt) || dt < 0) dt = 0;
    ++m_phase;
    m_inUpdate = true;

    std::vector<std::shared_ptr<Hook>> hooks = m_hooks;
    for (const auto& h : hooks) {
        if (h->cancelled || h->activeFrom > m_phase || m_paused.count(h->target)) continue;
        Object* target = h->target;
        TimerFn fn = h->fn;
        Callback cb = h->cb;
        target->retain();
        if (fn)
            (target->*fn)(static_cast<float>(dt));
        else if (cb)
            cb(static_cast<float>(dt));
        target->release();
    }

    std::vector<std::shared_ptr<Timer>> timers = m_timers;
    for (const auto& t : timers) {
        if (t->cancelled || t->activeFrom > m_phase || m_paused.count(t->target)) continue;
        t->total += dt;
        double goal = (t->fired == 0 && t->delay > 0) ? t->delay : t->interval;
        if (t->total + kEpsilon < goal) continue;
        double elapsed = t->total;
        t->total = 0;
        ++t->fired;
        bool last = t->repeat != kRepeatForever && t->fired > t->repeat;
        Object* target = t->target;
        TimerFn fn = t->fn;
        Callback cb = t->cb;
        if (last) {
            for (size_t i = 0; i < m_timers.size(); ++i)
                if (m_timers[i] == t) {
                    removeTimer(i);
                    break;
                }
        }
        target->retain();
        if (fn)
            (target->*fn)(static_cast<float>(elapsed));
        else if (cb)
            cb(static_cast<float>(elapsed));
        target->release();
    }
    m_inUpdate = false;
}

size_t Scheduler::timerCount() const {
    return m_timers.size();
}

void Scheduler::reset() {
    unscheduleAll();
    m_paused.clear();
}

void Scheduler::targetGone(Object* target) {
    m_paused.erase(target);
    if (m_entriesOf.find(target) == m_entriesOf.end()) return;
    std::vector<std::shared_ptr<Timer>> deadTimers;
    std::vector<std::shared_ptr<Hook>> deadHooks;
    for (size_t i = m_timers.size(); i-- > 0;)
        if (m_timers[i]->target == target) deadTimers.push_back(removeTimer(i));
    for (size_t i = m_hooks.size(); i-- > 0;)
        if (m_hooks[i]->target == target) {
            m_hooks[i]->cancelled = true;
            deadHooks.push_back(m_hooks[i]);
            m_hooks.erase(m_hooks.begin() + static_cast<std::ptrdiff_t>(i));
        }
    m_entriesOf.erase(target);
}

}  // namespace engine
