/*
 * Loops an inner action by keeping the time within the current pass and carrying what is left over
 * into the next. Between steps the inner action stays started, so stop has to end it too.
 */
#include "engine/ActionRepeatForever.h"

#include "engine/Log.h"

namespace engine {

namespace {
// Passes one step may complete; beyond it the rest of the step is dropped.
constexpr int kMaxPassesPerStep = 100000;
}  // namespace

ActionRepeatForever* ActionRepeatForever::create(Action* inner) {
    if (!inner || !inner->isFinite()) {
        ENGINE_ASSERT(false, "ActionRepeatForever::create() null or endless inner action");
        return nullptr;
    }
    ActionRepeatForever* a = new ActionRepeatForever(inner);
    a->autorelease();
    return a;
}

ActionRepeatForever::ActionRepeatForever(Action* inner) : m_inner(inner) {
    m_duration = -1;
    m_inner->retain();
    m_inner->settleStepFn();
    // No class derives from this one (its constructor is private): the
    // runner calls the step directly.
    m_stepFn = &stepForever;
}

bool ActionRepeatForever::stepForever(Action* a, double dt) {
    static_cast<ActionRepeatForever*>(a)->ActionRepeatForever::step(dt);
    // Reports not done on each step, in line with isDone.
    return false;
}

ActionRepeatForever::~ActionRepeatForever() {
    m_inner->release();
}

void ActionRepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_inner->startWithTarget(target);
    m_innerStarted = true;
}

void ActionRepeatForever::stop() {
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    Action::stop();
}

void ActionRepeatForever::step(double dt) {
    Node* target = m_target;
    if (!m_innerStarted) {
        m_inner->startWithTarget(target);
        m_innerStarted = true;
    }
    const double d = m_inner->getDuration();
    // A pass this short uses up no time, so the loop below would run to its pass limit; one pass
    // is run instead and dt is ignored.
    if (d <= kTimeEpsilon) {
        m_inner->advance(d);
        m_inner->stop();
        m_inner->startWithTarget(target);
        return;
    }
    m_elapsed += dt;
    int passes = 0;
    // With d = 0.5, 0.4 elapsed and dt = 0.8, the 1.2 completes two passes and leaves 0.2 for the
    // third.
    while (m_elapsed + kTimeEpsilon >= d) {
        m_inner->advance(d);
        m_inner->stop();
        m_elapsed -= d;
        // The epsilon can end a pass slightly early, which would leave a tiny negative time.
        if (m_elapsed < 0) m_elapsed = 0;
        // Restarted at once, so the advance after the loop finds a started action even when no
        // time is left.
        m_inner->startWithTarget(target);
        if (++passes >= kMaxPassesPerStep) {
            Log::print("ActionRepeatForever::step() %d passes in one step, the rest dropped", passes);
            // Dropping the backlog keeps the next step from having to work through it.
            m_elapsed = 0;
            break;
        }
    }
    m_inner->advance(m_elapsed);
}

Object* ActionRepeatForever::copy() const {
    Action* inner = m_inner->clone();
    ActionRepeatForever* a = new ActionRepeatForever(inner);
    inner->release();
    a->setTag(m_tag);
    return a;
}

Action* ActionRepeatForever::reverse() const {
    Action* inner = m_inner->reverse();
    if (!inner) return nullptr;
    ActionRepeatForever* a = new ActionRepeatForever(inner);
    inner->release();
    return a;
}

}  // namespace engine
