// Timers and per-frame update hooks, owned by the stage and run in phase 3 of
// a step. Main thread only: a call from another thread logs an assertion and
// is handed to the main-thread queue.
//
// Firing rules: each timer adds the step's scaled dt to its total and fires
// when the total reaches its delay (first firing, when given) or its interval,
// within 1 us; the callback gets the total, which then restarts at zero (no
// catch-up, at most one firing a step). Interval 0 fires every step. A timer
// scheduled or re-scheduled during the phase is first considered in the next
// step. Update hooks run first (priority, lower first, then scheduling
// order), then timers in the order first scheduled. Paused targets do not
// accumulate. A target holds one extra reference while its callback runs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A timer that repeats until unscheduled.
constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `repeat` counts the firings after the first (0: fires once). Scheduling
    // the same (target, fn) again keeps one timer: new settings, total
    // restarted, place in the firing order kept.
    void schedule(Object* target, TimerFn fn, float interval = 0.f, unsigned repeat = kRepeatForever,
                  float delay = 0.f);
    // The same for any callable, identified by (target, key).
    void schedule(Object* target, const std::string& key, Callback fn, float interval = 0.f,
                  unsigned repeat = kRepeatForever, float delay = 0.f);
    // Fires once after `delay` (0: the next step's timer phase).
    void scheduleOnce(Object* target, TimerFn fn, float delay);
    void scheduleOnce(Object* target, const std::string& key, Callback fn, float delay);

    // Unknown callbacks are a no-op.
    void unschedule(Object* target, TimerFn fn);
    void unschedule(Object* target, const std::string& key);
    // Timers and the update hook of the target.
    void unscheduleAllForTarget(Object* target);
    void unscheduleAll();

    bool isScheduled(Object* target, TimerFn fn) const;
    bool isScheduled(Object* target, const std::string& key) const;

    // One update hook per target, called every step with the scaled dt.
    // Scheduling it again changes the priority and callback.
    void scheduleUpdate(Object* target, TimerFn fn, int priority = 0);
    void scheduleUpdate(Object* target, Callback fn, int priority = 0);
    void unscheduleUpdate(Object* target);
    bool hasUpdate(Object* target) const;

    // A paused target's timers and hook keep their totals and do not run.
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    // Phase 3 of a step (the stage calls it with the scaled dt).
    void update(double dt);

    size_t timerCount() const;
    // Seconds until the target's next firing that ends a run of firings: a
    // timer with a counted number of firings left, or the first firing of a
    // delayed one; -1 when the target has none (a paused target has none).
    // A timer firing for ever is the target at rest.
    double nextBoundedFiring(Object* target) const;
    // Drops every timer, hook and pause (tests).
    void reset();

    // Called when an engine target is destroyed.
    void targetGone(Object* target);

private:
    struct TargetInfo;
    struct Timer {
        Object* target = nullptr;
        TargetInfo* info = nullptr;  // valid while not cancelled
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
    struct Hook {
        Object* target = nullptr;
        TargetInfo* info = nullptr;  // valid while not cancelled
        TimerFn fn = nullptr;
        Callback cb;
        int priority = 0;
        int wantPriority = 0;  // a change made during the phase
        bool moving = false;
        uint64_t seq = 0;
        uint64_t activeFrom = 0;
        bool cancelled = false;
    };
    struct TargetInfo {
        std::vector<Timer*> timers;
        Hook* hook = nullptr;
        bool paused = false;  // mirrors m_paused
    };
    struct Bucket {
        std::vector<std::unique_ptr<Hook>> hooks;  // by seq
        size_t dead = 0;
    };
    class Burial;
    void addTimer(Object* target, TimerFn fn, const std::string* key, Callback cb, float interval,
                  unsigned repeat, float delay);
    void setHook(Object* target, TimerFn fn, Callback cb, int priority);
    Timer* findTimer(Object* target, TimerFn fn, const std::string* key) const;
    TargetInfo& infoFor(Object* target);
    void forgetInfoIfEmpty(Object* target);
    // Unlinking marks the entry; the list slot goes in a later compaction.
    void cancelTimer(Timer* t);
    void cancelHook(Hook* h);
    void insertHook(std::unique_ptr<Hook> h);
    void moveHook(Hook* h, int priority);
    void compact(bool all);
    // Callbacks die after the walk: their captures may release other targets.
    void bury(Callback& cb);

    std::vector<std::unique_ptr<Timer>> m_timers;  // in first-scheduled order, cancelled ones lazily
    size_t m_deadTimers = 0;
    std::map<int, Bucket> m_buckets;                  // hooks by priority, each in scheduling order
    std::unordered_map<Object*, TargetInfo> m_infos;  // timers and hook of each target
    std::unordered_set<Object*> m_paused;
    std::vector<Hook*> m_moves;       // priority changes made during the phase
    std::vector<Callback> m_graveyard;
    int m_depth = 0;                  // calls under way that bury callbacks
    uint64_t m_phase = 0;             // phases started
    uint64_t m_nextSeq = 1;
    bool m_inUpdate = false;
};

}  // namespace engine
