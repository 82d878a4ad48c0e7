/*
 * Keeps timers and update hooks in owning lists that fix the running order, with an entry per
 * target that points into them for lookup and pausing. Cancelling marks an item and detaches it
 * from its entry; compact() frees the slot later, so callbacks can schedule and cancel while
 * update() walks the lists. Replaced or cancelled callables go to a graveyard, emptied when the
 * outermost Burial scope ends, because destroying their captures can call back into the scheduler.
 * Phase numbers keep items added during a walk out of that walk.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace engine {

namespace {
// Slack for rounding in summed steps: ten steps of 0.1 add up to just under 1.0 and must still
// fire a one-second timer.
constexpr double kEpsilon = 1e-6;

// NaN needs its own test because NaN < 0 is false; as a goal it would never hold a timer back in
// update().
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

// Holds the burial of callbacks until the outermost call returns.
class Scheduler::Burial {
public:
    explicit Burial(Scheduler& s) : m_s(s) { ++m_s.m_depth; }
    ~Burial() {
        if (--m_s.m_depth > 0 || m_s.m_inUpdate || m_s.m_graveyard.empty()) return;
        // Swapped into a local first: destroying these callables can re-enter the scheduler, and
        // whatever is buried then goes into the emptied graveyard, not into a vector being
        // destroyed.
        std::vector<Callback> dead;
        dead.swap(m_s.m_graveyard);
    }
    Burial(const Burial&) = delete;
    Burial& operator=(const Burial&) = delete;

private:
    Scheduler& m_s;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

// Leaves cb empty. Must run inside a Burial scope, which is what later empties the graveyard.
void Scheduler::bury(Callback& cb) {
    if (cb) m_graveyard.push_back(std::move(cb));
    cb = nullptr;
}

// References into an unordered_map survive rehashing, so timers and hooks can point to the entry
// until it is erased. A new entry takes over a pause set before anything was scheduled.
Scheduler::TargetInfo& Scheduler::infoFor(Object* target) {
    auto found = m_infos.try_emplace(target);
    if (found.second) found.first->second.paused = m_paused.count(target) != 0;
    return found.first->second;
}

// m_paused is left alone, so a target whose last timer goes stays paused when it schedules again.
void Scheduler::forgetInfoIfEmpty(Object* target) {
    auto it = m_infos.find(target);
    if (it != m_infos.end() && it->second.timers.empty() && !it->second.hook) m_infos.erase(it);
}

// Keyed timers match by key and the others by method, so the two kinds never match each other.
Scheduler::Timer* Scheduler::findTimer(Object* target, TimerFn fn, const std::string* key) const {
    auto it = m_infos.find(target);
    if (it == m_infos.end()) return nullptr;
    for (Timer* t : it->second.timers)
        if (key ? (t->hasKey && t->key == *key) : (!t->hasKey && t->fn == fn)) return t;
    return nullptr;
}

void Scheduler::addTimer(Object* target, TimerFn fn, const std::string* key, Callback cb, float interval,
                         unsigned repeat, float delay) {
    if (!target || (!key && !fn) || (key && !cb)) {
        ENGINE_ASSERT(false, "Scheduler::schedule() null target or callback");
        return;
    }
    Burial burial(*this);
    Timer* t = findTimer(target, fn, key);
    if (!t) {
        auto fresh = std::make_unique<Timer>();
        fresh->target = target;
        fresh->fn = fn;
        if (key) {
            fresh->hasKey = true;
            fresh->key = *key;
        }
        TargetInfo& info = infoFor(target);
        fresh->info = &info;
        t = fresh.get();
        info.timers.push_back(t);
        m_timers.push_back(std::move(fresh));
        target->markEngineTarget();
    }
    // Re-scheduling reuses the Timer in its old slot, which keeps its firing order; only its
    // settings and callable change.
    bury(t->cb);
    t->cb = std::move(cb);
    t->interval = sane(interval);
    t->delay = sane(delay);
    t->repeat = repeat;
    t->fired = 0;
    t->total = 0;
    // Outside a phase this is the number the next update() takes. Inside phase 7 it is 8, so the
    // walk under way skips the timer.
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

// Detaches the timer but leaves its slot to compact(), which may free it before this returns, so
// callers must not use t afterwards.
void Scheduler::cancelTimer(Timer* t) {
    if (t->cancelled) return;
    t->cancelled = true;
    ++m_deadTimers;
    bury(t->cb);
    std::vector<Timer*>& list = t->info->timers;
    // Swap and pop changes the order of this list; the firing order comes from m_timers.
    auto it = std::find(list.begin(), list.end(), t);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
    t->info = nullptr;
    forgetInfoIfEmpty(t->target);
    compact(false);
}

void Scheduler::unschedule(Object* target, TimerFn fn) {
    if (handedToMain("Scheduler::unschedule() called off the main thread", target,
                     [=] { unschedule(target, fn); }))
        return;
    Burial burial(*this);
    if (Timer* t = findTimer(target, fn, nullptr)) cancelTimer(t);
}

void Scheduler::unschedule(Object* target, const std::string& key) {
    if (handedToMain("Scheduler::unschedule() called off the main thread", target,
                     [=] { unschedule(target, key); }))
        return;
    Burial burial(*this);
    if (Timer* t = findTimer(target, nullptr, &key)) cancelTimer(t);
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    if (!target) return;
    if (handedToMain("Scheduler::unscheduleAllForTarget() called off the main thread", target,
                     [=] { unscheduleAllForTarget(target); }))
        return;
    auto it = m_infos.find(target);
    if (it == m_infos.end()) return;
    Burial burial(*this);
    // A copy, because cancelTimer() edits the entry's own list. Compactions in between free only
    // cancelled timers, so the rest of the copy stays valid.
    std::vector<Timer*> timers = it->second.timers;
    Hook* hook = it->second.hook;
    // The last cancel forgets the target's entry.
    for (Timer* t : timers) cancelTimer(t);
    if (hook) cancelHook(hook);
}

// Marks items directly instead of cancelling one by one, since the entries are all dropped
// together. Pauses survive; reset() clears those too.
void Scheduler::unscheduleAll() {
    Burial burial(*this);
    for (auto& t : m_timers)
        if (!t->cancelled) {
            t->cancelled = true;
            t->info = nullptr;
            bury(t->cb);
        }
    for (auto& kv : m_buckets)
        for (auto& h : kv.second.hooks)
            if (!h->cancelled) {
                h->cancelled = true;
                h->info = nullptr;
                bury(h->cb);
            }
    m_infos.clear();
    m_deadTimers = m_timers.size();
    for (auto& kv : m_buckets) kv.second.dead = kv.second.hooks.size();
    compact(true);
}

// Interval 1, repeat 3 and total 0.25 give 0.75. An endless timer with delay 2 and total 0.5 gives
// 1.5, and stops counting after its first firing. The smallest value wins.
double Scheduler::nextBoundedFiring(Object* target) const {
    auto it = m_infos.find(target);
    if (it == m_infos.end() || it->second.paused) return -1;
    double soonest = -1;
    for (const Timer* t : it->second.timers) {
        if (t->cancelled) continue;
        const bool delayed = t->fired == 0 && t->delay > 0;
        if (t->repeat == kRepeatForever && !delayed) continue;
        const double goal = delayed ? t->delay : t->interval;
        const double left = goal > t->total ? goal - t->total : 0;
        if (soonest < 0 || left < soonest) soonest = left;
    }
    return soonest;
}

bool Scheduler::isScheduled(Object* target, TimerFn fn) const {
    return findTimer(target, fn, nullptr) != nullptr;
}

bool Scheduler::isScheduled(Object* target, const std::string& key) const {
    return findTimer(target, nullptr, &key) != nullptr;
}

// Keeps a bucket sorted by seq. A new hook has the highest seq so far and is appended; a moved one
// can land in the middle, as seq 4 between 2 and 5.
void Scheduler::insertHook(std::unique_ptr<Hook> h) {
    std::vector<std::unique_ptr<Hook>>& list = m_buckets[h->priority].hooks;
    if (list.empty() || list.back()->seq < h->seq) {
        list.push_back(std::move(h));
        return;
    }
    auto at = std::upper_bound(list.begin(), list.end(), h->seq,
                               [](uint64_t seq, const std::unique_ptr<Hook>& o) { return seq < o->seq; });
    list.insert(at, std::move(h));
}

// Rebuilds the hook in the other bucket and marks the old slot dead. Keeping seq ranks it by its
// first scheduling, not by the time of the change. compact() may free h here.
void Scheduler::moveHook(Hook* h, int priority) {
    auto fresh = std::make_unique<Hook>();
    fresh->target = h->target;
    fresh->info = h->info;
    fresh->fn = h->fn;
    fresh->cb = std::move(h->cb);
    fresh->priority = priority;
    fresh->wantPriority = priority;
    fresh->seq = h->seq;
    fresh->activeFrom = h->activeFrom;
    fresh->info->hook = fresh.get();
    insertHook(std::move(fresh));
    h->cancelled = true;
    h->info = nullptr;
    ++m_buckets[h->priority].dead;
    compact(false);
}

void Scheduler::setHook(Object* target, TimerFn fn, Callback cb, int priority) {
    Burial burial(*this);
    TargetInfo& info = infoFor(target);
    // fn and cb are replaced together, so a method and a callable are not both set. activeFrom
    // stays, so a hook the walk has not reached yet runs the new callback in the same phase.
    if (Hook* h = info.hook) {
        h->fn = fn;
        bury(h->cb);
        h->cb = std::move(cb);
        h->wantPriority = priority;
        if (m_inUpdate) {
            // The walk keeps its place this phase; the move waits for its end.
            if (priority != h->priority && !h->moving) {
                // Puts the hook in m_moves once, however often its priority changes; the last
                // wantPriority counts.
                h->moving = true;
                m_moves.push_back(h);
            }
        } else if (priority != h->priority) {
            moveHook(h, priority);
        }
        return;
    }
    auto h = std::make_unique<Hook>();
    h->target = target;
    h->info = &info;
    h->fn = fn;
    h->cb = std::move(cb);
    h->priority = priority;
    h->wantPriority = priority;
    h->seq = m_nextSeq++;
    h->activeFrom = m_phase + 1;
    info.hook = h.get();
    insertHook(std::move(h));
    target->markEngineTarget();
}

void Scheduler::scheduleUpdate(Object* target, TimerFn fn, int priority) {
    if (handedToMain("Scheduler::scheduleUpdate() called off the main thread", target,
                     [=] { scheduleUpdate(target, fn, priority); }))
        return;
    if (!target || !fn) {
        ENGINE_ASSERT(false, "Scheduler::scheduleUpdate() null target or callback");
        return;
    }
    setHook(target, fn, nullptr, priority);
}

void Scheduler::scheduleUpdate(Object* target, Callback fn, int priority) {
    if (handedToMain("Scheduler::scheduleUpdate() called off the main thread", target,
                     [=] { scheduleUpdate(target, fn, priority); }))
        return;
    if (!target || !fn) {
        ENGINE_ASSERT(false, "Scheduler::scheduleUpdate() null target or callback");
        return;
    }
    setHook(target, nullptr, std::move(fn), priority);
}

void Scheduler::cancelHook(Hook* h) {
    if (h->cancelled) return;
    h->cancelled = true;
    bury(h->cb);
    h->info->hook = nullptr;
    h->info = nullptr;
    // Uses priority, not wantPriority, because a pending move has not yet changed the bucket that
    // holds the slot.
    ++m_buckets[h->priority].dead;
    forgetInfoIfEmpty(h->target);
    compact(false);
}

void Scheduler::unscheduleUpdate(Object* target) {
    if (handedToMain("Scheduler::unscheduleUpdate() called off the main thread", target,
                     [=] { unscheduleUpdate(target); }))
        return;
    auto it = m_infos.find(target);
    if (it == m_infos.end() || !it->second.hook) return;
    Burial burial(*this);
    cancelHook(it->second.hook);
}

bool Scheduler::hasUpdate(Object* target) const {
    auto it = m_infos.find(target);
    return it != m_infos.end() && it->second.hook;
}

void Scheduler::pauseTarget(Object* target) {
    if (!target) return;
    if (handedToMain("Scheduler::pauseTarget() called off the main thread", target,
                     [=] { pauseTarget(target); }))
        return;
    target->markEngineTarget();
    m_paused.insert(target);
    auto it = m_infos.find(target);
    if (it != m_infos.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    if (handedToMain("Scheduler::resumeTarget() called off the main thread", target,
                     [=] { resumeTarget(target); }))
        return;
    m_paused.erase(target);
    auto it = m_infos.find(target);
    if (it != m_infos.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
    return m_paused.count(target) != 0;
}

void Scheduler::compact(bool all) {
    // Slots are never unlinked during the phase's walk.
    if (m_inUpdate) return;
    // With 10 timers, 4 dead ones wait and the fifth triggers the sweep, which spreads its cost
    // over many cancels. remove_if keeps the survivors in order, as firing needs.
    if (m_deadTimers > 0 && (all || m_deadTimers * 2 >= m_timers.size())) {
        m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                      [](const std::unique_ptr<Timer>& t) { return t->cancelled; }),
                       m_timers.end());
        m_deadTimers = 0;
    }
    for (auto it = m_buckets.begin(); it != m_buckets.end();) {
        Bucket& b = it->second;
        if (b.dead > 0 && (all || b.dead * 2 >= b.hooks.size())) {
            b.hooks.erase(std::remove_if(b.hooks.begin(), b.hooks.end(),
                                         [](const std::unique_ptr<Hook>& h) { return h->cancelled; }),
                          b.hooks.end());
            b.dead = 0;
        }
        it = b.hooks.empty() ? m_buckets.erase(it) : std::next(it);
    }
}

void Scheduler::update(double dt) {
    if (std::isnan(dt) || dt < 0) dt = 0;
    // Declared before the walk so that it ends after m_inUpdate is cleared; while the flag is set,
    // its destructor leaves the graveyard full.
    Burial burial(*this);
    ++m_phase;
    m_inUpdate = true;
    const float fdt = static_cast<float>(dt);

    // Entries made during the walk start next phase; no slot moves before it ends.
    for (auto& kv : m_buckets) {
        Bucket& b = kv.second;
        // The size is read afresh because a callback can append hooks here; activeFrom then skips
        // them.
        for (size_t i = 0; i < b.hooks.size(); ++i) {
            Hook* h = b.hooks[i].get();
            if (h->cancelled || h->activeFrom > m_phase || h->info->paused) continue;
            Object* target = h->target;
            // The callback may drop the last other reference; this one keeps the target alive
            // until the call on it has returned.
            target->retain();
            if (h->fn) {
                (target->*(h->fn))(fdt);
            } else if (h->cb) {
                // Runs a copy, since the callback may replace or cancel its own hook and so empty
                // h->cb.
                Callback cb = h->cb;
                cb(fdt);
            }
            target->release();
        }
    }

    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* t = m_timers[i].get();
        if (t->cancelled || t->activeFrom > m_phase || t->info->paused) continue;
        t->total += dt;
        // With delay 2 and interval 0.5 the firings come at about 2, 2.5 and 3 seconds. Without a
        // delay the first one waits a full interval.
        double goal = (t->fired == 0 && t->delay > 0) ? t->delay : t->interval;
        if (t->total + kEpsilon < goal) continue;
        double elapsed = t->total;
        t->total = 0;
        ++t->fired;
        // A repeat of 2 gives three firings: fired goes 1, 2, 3, and 3 exceeds 2.
        bool last = t->repeat != kRepeatForever && t->fired > t->repeat;
        Object* target = t->target;
        TimerFn fn = t->fn;
        Callback cb = t->cb;
        // Cancelled before the callback runs, so that scheduling the same timer from inside it
        // makes a new one that lasts. cb was copied above because this buries t->cb.
        if (last) cancelTimer(t);
        target->retain();
        if (fn)
            (target->*fn)(static_cast<float>(elapsed));
        else if (cb)
            cb(static_cast<float>(elapsed));
        target->release();
    }
    // Priority changes made during the walk, with compaction still held off.
    std::vector<Hook*> moves;
    moves.swap(m_moves);
    // Compacting between moves could free a hook that is still waiting in this list. One set back
    // to its old priority stays where it is.
    for (Hook* h : moves) {
        h->moving = false;
        if (!h->cancelled && h->wantPriority != h->priority) moveHook(h, h->wantPriority);
    }
    m_inUpdate = false;
    compact(true);
}

size_t Scheduler::timerCount() const {
    return m_timers.size() - m_deadTimers;
}

void Scheduler::reset() {
    unscheduleAll();
    m_paused.clear();
}

// The pause goes as well, or a later object at the same address would start out paused.
void Scheduler::targetGone(Object* target) {
    m_paused.erase(target);
    auto it = m_infos.find(target);
    if (it == m_infos.end()) return;
    Burial burial(*this);
    std::vector<Timer*> timers = it->second.timers;
    Hook* hook = it->second.hook;
    for (Timer* t : timers) cancelTimer(t);
    if (hook) cancelHook(hook);
}

}  // namespace engine
