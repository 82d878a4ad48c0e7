// The base of every action, and the timing protocol.
//
// An action run on a node is started then (it reads its start state) and first
// advanced in the next action phase. Each phase adds the scaled dt to its
// elapsed time and the action gets t = min(1, elapsed / duration), with a
// 1 us tolerance; at t = 1 it is stopped and dropped. A zero-length action
// takes effect (t = 1) in its first step; an instant fires once then.
#pragma once

#include <cstdint>
#include <typeinfo>

#include "engine/Object.h"

namespace engine {

class ActionInterval;
class Node;

// What the runner needs to step a plain move or fade itself, with every
// other such one in one pass (see ActionRunner): its start and change, the
// part it sets (the Node moved, or the ColorOpacity faded), and the
// interval that answers, which must be the action asked.
struct ActionLane {
    enum Kind : uint8_t { kNone, kMove, kFade };
    Kind kind = kNone;
    float from[2] = {0, 0};
    float change[2] = {0, 0};
    void* sink = nullptr;
    ActionInterval* interval = nullptr;
};

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;
    // Time tolerance of "reaches".
    static constexpr double kTimeEpsilon = 1e-6;

    Action() = default;
    ~Action() override = default;

    // Sets the target and reads the start state.
    virtual void startWithTarget(Node* target);
    // Ends the action; the target is forgotten.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // The manager advances by the scaled dt of the phase.
    virtual void step(double dt);
    // t in [0, 1] (eases may leave that range); 1 is the final update.
    virtual void update(float t);
    // Composites move their children to a local time; the default maps it to
    // update(t) with t = min(1, time / duration).
    virtual void advanceTo(double time);
    // What composites call on a child: advanceTo, or for a plain interval of
    // an exact class (see ActionInterval::stepDirectAs) the same with its
    // update inlined. A composite settles each child (settleStepFn) when it
    // takes it.
    void advance(double time) { m_advanceFn(this, time); }

    // A reversed copy (count 1, not autoreleased); the base logs and gives null.
    virtual Action* reverse() const;
    // copy() gives a fresh, unstarted clone (count 1, not autoreleased).
    Action* clone() const { return static_cast<Action*>(copy()); }

    // Zero for instants; infinite actions answer a negative value.
    double getDuration() const { return m_duration; }
    bool isFinite() const { return m_duration >= 0; }

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The runner's step: advances by dt and answers whether the action
    // reached its end (what step(dt) then isDone() do). Intervals set a
    // cheaper one; see ActionInterval. Set in the constructor: the runner
    // reads it once, when it starts the action.
    using StepFn = bool (*)(Action*, double);
    using AdvanceFn = void (*)(Action*, double);
    StepFn stepFn() const { return m_stepFn; }
    // Called by the runner when it starts the action, and by composites when
    // they take a child: a step made for one exact class falls back to the
    // virtual one on any other class.
    void settleStepFn() {
        if (m_stepFor && typeid(*this) != *m_stepFor) fallBackToVirtualStep();
    }
    // Asked by the runner once the action has started: a plain move or fade
    // whose step it may do itself. The default is none.
    virtual ActionLane lane() { return {}; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    double m_duration = 0;
    int m_tag = kInvalidTag;
    // Set by ActionInterval; m_stepFor names the class m_stepFn was made
    // for, when it was made for one.
    StepFn m_stepFn = &stepVirtual;
    AdvanceFn m_advanceFn = &advanceVirtual;
    const std::type_info* m_stepFor = nullptr;

private:
    static bool stepVirtual(Action* a, double dt);
    static void advanceVirtual(Action* a, double time) { a->advanceTo(time); }
    void fallBackToVirtualStep();
};

}  // namespace engine
