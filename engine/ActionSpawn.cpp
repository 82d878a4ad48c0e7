/*
 * Start begins every child at once, and advanceTo then gives each unfinished child the same
 * elapsed time, capped at its own duration. m_finished runs parallel to m_actions and keeps a
 * child that has ended from being advanced or stopped again. m_started gates both stepping and
 * stopping, so either does nothing to the children before a start or after a stop.
 */
#include "engine/ActionSpawn.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

ActionSpawn* ActionSpawn::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

ActionSpawn* ActionSpawn::create(const std::vector<Action*>& actions) {
    ActionSpawn* a = new ActionSpawn(actions);
    a->autorelease();
    return a;
}

ActionSpawn::ActionSpawn(const std::vector<Action*>& actions) : ActionInterval(0, true) {
    double longest = 0;
    for (Action* a : actions) {
        if (!a) continue;
        if (!a->isFinite()) {
            ENGINE_ASSERT(false, "ActionSpawn::ActionSpawn() an endless action cannot be spawned");
            continue;
        }
        a->retain();
        a->settleStepFn();
        m_actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    m_duration = longest;
    m_finished.assign(m_actions.size(), false);
}

ActionSpawn::~ActionSpawn() {
    for (Action* a : m_actions) a->release();
}

void ActionSpawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared so that the same spawn can be run again.
    m_finished.assign(m_actions.size(), false);
    for (Action* a : m_actions) a->startWithTarget(target);
    m_started = true;
}

void ActionSpawn::stop() {
    if (m_started)
        for (size_t i = 0; i < m_actions.size(); ++i)
            if (!m_finished[i]) {
                // Marked before the call, so a stop of the spawn made from inside the child's stop
                // does not reach that child twice.
                m_finished[i] = true;
                m_actions[i]->stop();
            }
    m_started = false;
    ActionInterval::stop();
}

void ActionSpawn::advanceTo(double time) {
    if (!m_started) return;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        Action* a = m_actions[i];
        double d = a->getDuration();
        // With durations 1 and 3, a step to 2 gives the first child advance(1) and stop, and the
        // second advance(2). On later steps only the second is advanced.
        if (time + kTimeEpsilon >= d) {
            a->advance(d);
            m_finished[i] = true;
            a->stop();
        } else {
            a->advance(time);
        }
    }
}

void ActionSpawn::update(float t) {
    // The fraction is of the longest child: with a longest of 4, t = 0.5 means time 2 for all of
    // them.
    advanceTo(static_cast<double>(t) * m_duration);
}

Object* ActionSpawn::copy() const {
    std::vector<Action*> clones;
    for (Action* a : m_actions) clones.push_back(a->clone());
    ActionSpawn* s = new ActionSpawn(clones);
    for (Action* a : clones)
        if (a) a->release();
    s->setTag(m_tag);
    return s;
}

Action* ActionSpawn::reverse() const {
    // One child without a reverse makes the whole result null; the reverses already made are still
    // released below.
    std::vector<Action*> reversed;
    bool ok = true;
    for (Action* a : m_actions) {
        Action* r = a->reverse();
        if (!r) ok = false;
        reversed.push_back(r);
    }
    Action* out = nullptr;
    if (ok)
        out = new ActionSpawn(reversed);
    else
        Log::print("ActionSpawn::reverse() a child has no reverse");
    for (Action* a : reversed)
        if (a) a->release();
    return out;
}

}  // namespace engine
