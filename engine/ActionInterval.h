// The base of actions that last a duration; subclass and override update(t)
// (and startWithTarget to read a start state, copy and reverse). A step maps
// the elapsed time to t itself; a subclass that overrides advanceTo (one
// that moves children to a local time) passes ownTimeline = true so its
// advanceTo gets the time instead.
#pragma once

#include <algorithm>

#include "engine/Action.h"

namespace engine {

class ActionInterval : public Action {
public:
    explicit ActionInterval(double duration, bool ownTimeline = false);

    void startWithTarget(Node* target) override;
    // Inline: the runner calls these for every interval in every phase.
    void step(double dt) final;
    bool isDone() const final { return m_elapsed + kTimeEpsilon >= m_duration; }

    double getElapsed() const { return m_elapsed; }

    // The runner's step of a plain interval (stepKind() == PlainInterval):
    // the step, answering isDone(). Neither the elapsed time nor the
    // duration changes during update(t), so the answer is read before it.
    // The runner steps only what it started (elapsed from 0) by dt >= 0, so
    // t needs no lower clamp.
    bool stepPlain(double dt) {
        m_elapsed += dt;
        const bool done = isDone();
        update(done ? 1.f : static_cast<float>(m_elapsed / m_duration));
        return done;
    }

protected:
    double m_elapsed = 0;

private:
    bool m_ownTimeline;
};

inline void ActionInterval::step(double dt) {
    m_elapsed += dt;
    const bool done = isDone();
    if (m_ownTimeline) {
        advanceTo(done ? m_duration : m_elapsed);
        return;
    }
    // What Action::advanceTo does, without the extra call: not done means
    // the duration is above the tolerance.
    update(done ? 1.f : std::max(0.f, static_cast<float>(m_elapsed / m_duration)));
}

}  // namespace engine
