// The base of actions that last a duration; subclass and override update(t)
// (and startWithTarget to read a start state, copy and reverse). A step maps
// the elapsed time to t itself; a subclass that overrides advanceTo (one
// that moves children to a local time) passes ownTimeline = true so its
// advanceTo gets the time instead.
#pragma once

#include <algorithm>
#include <typeinfo>

#include "engine/Action.h"
#include "engine/Log.h"

namespace engine {

class ActionRunner;

class ActionInterval : public Action {
public:
    explicit ActionInterval(double duration, bool ownTimeline = false);

    void startWithTarget(Node* target) override;
    // Inline: the runner calls these for every interval in every phase.
    void step(double dt) final;
    bool isDone() const final { return reachesEnd(getElapsed(), m_duration); }

    // While the runner steps the action in a lane, the time is kept there.
    double getElapsed() const {
        return __builtin_expect(m_laneRunner != nullptr, 0) ? lanedElapsed() : m_elapsed;
    }

    // The runner's step of a plain interval (one that maps its time to
    // update(t) itself): the step, answering isDone(). Neither the elapsed
    // time nor the duration changes during update(t), so the answer is read
    // before it. The runner steps only what it started (elapsed from 0) by
    // dt >= 0, so t needs no lower clamp.
    static bool stepPlain(Action* a, double dt) {
        auto* self = static_cast<ActionInterval*>(a);
        float t;
        const bool done = self->advancePlain(dt, t);
        self->update(t);
        return done;
    }

protected:
    // Called in the constructor of class T (a plain interval): the runner
    // steps T with T::update called directly, so it inlines into the step.
    // Any other class, a subclass of T included, keeps the virtual update.
    template <class T>
    void stepDirectAs() {
        ENGINE_ASSERT(!m_ownTimeline, "ActionInterval::stepDirectAs() on an action with its own timeline");
        if (m_ownTimeline) return;
        m_stepFn = &stepPlainAs<T>;
        m_advanceFn = &advancePlainAs<T>;
        m_stepFor = &typeid(T);
    }

    double m_elapsed = 0;

private:
    friend class ActionRunner;
    // Whether a time reaches the end, within the tolerance.
    static bool reachesEnd(double elapsed, double duration) { return elapsed + kTimeEpsilon >= duration; }
    double lanedElapsed() const;
    // The runner whose lane steps the action, and the lane; m_elapsed is
    // brought up to date when the action leaves it, or before the action
    // steps itself.
    const ActionRunner* m_laneRunner = nullptr;
    uint32_t m_laneSlot = 0;

    // Adds dt to the elapsed time and gives the t of update(t); answers isDone().
    bool advancePlain(double dt, float& t) {
        m_elapsed += dt;
        const bool done = reachesEnd(m_elapsed, m_duration);
        t = done ? 1.f : static_cast<float>(m_elapsed / m_duration);
        return done;
    }
    // Flattened: T::update and what it calls directly inline into the step.
    template <class T>
    [[gnu::flatten]] static bool stepPlainAs(Action* a, double dt) {
        T* self = static_cast<T*>(a);
        float t;
        const bool done = self->advancePlain(dt, t);
        self->T::update(t);
        return done;
    }
    // Action::advanceTo with T::update called directly.
    template <class T>
    [[gnu::flatten]] static void advancePlainAs(Action* a, double time) {
        T* self = static_cast<T*>(a);
        double t = 1.0;
        if (self->m_duration > 0 && time + kTimeEpsilon < self->m_duration)
            t = std::max(0.0, time / self->m_duration);
        self->T::update(static_cast<float>(t));
    }
    static bool stepTimeline(Action* a, double dt);

    bool m_ownTimeline;
};

inline void ActionInterval::step(double dt) {
    m_elapsed += dt;
    const bool done = reachesEnd(m_elapsed, m_duration);
    if (m_ownTimeline) {
        advanceTo(done ? m_duration : m_elapsed);
        return;
    }
    // What Action::advanceTo does, without the extra call: not done means
    // the duration is above the tolerance.
    update(done ? 1.f : std::max(0.f, static_cast<float>(m_elapsed / m_duration)));
}

}  // namespace engine
