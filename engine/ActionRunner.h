// The action manager, owned by the stage and run in phase 4 of a step.
// Main thread only.
//
// Plain moves and fades (ActionLane) on nodes that keep the base setters
// are stepped first, in one pass over all of them, each target's in run
// order; one is stepped there only when every action its target ran before
// it is too. Then the other targets' actions are stepped, targets in the
// order they first received an action, each target's actions in run order.
// A target is held while its actions are stepped: a release that would
// destroy it then leaves it one reference and hands it to the release pool,
// so it lives until the step ends. A stop from inside an action's own step
// lets that step finish before the action is dropped; a stop from outside
// stops it at once (its pending callbacks never fire).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;
class Object;

class ActionRunner {
public:
    ActionRunner();
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    // Retains the action and starts it on the target; it is first advanced
    // in the next action phase. A paused target's actions wait.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // The first match in run order.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(Node* target) const;
    // The target's actions not removed, in run order.
    std::vector<Action*> actionsOf(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // Phase 4 of a step (the stage calls it with the scaled dt).
    void update(double dt);

    // Targets with at least one action.
    size_t targetCount() const { return m_byTarget.size(); }
    // Actions stepped in the lanes.
    size_t laneCount() const;
    // Releases every action and forgets every pause (tests).
    void reset();
    // Called when an engine target is destroyed.
    void targetGone(Object* target);

private:
    friend class ActionInterval;
    double laneElapsed(uint32_t slot) const;

    struct Entry;
    struct TargetEntry;
    struct Lane;
    TargetEntry* entryOf(Node* target) const;
    void dropEntry(TargetEntry& te, Entry& e, bool callStop);
    void markDirty(TargetEntry& te);
    void stepTarget(TargetEntry& te, uint64_t phase, double dt);
    [[gnu::noinline]] bool afterStep(TargetEntry& te, size_t i, bool done);
    // Settles the targets touched since the last call; each costs its own
    // actions. Dead target slots are swept once they are half the list.
    void compact();
    void sweepTargets();
    // The lanes: a start that may go to one, a drop from one, the pass, one
    // lane's step done as the action's own (its end, or code that may run
    // during it), and the sweep of dropped lanes.
    void laneIfPlain(TargetEntry& te, Action* action);
    // Drops the action's lane, its time written back to the action.
    void unlane(TargetEntry& te, Action* action);
    void setLanesPaused(TargetEntry& te, bool paused);
    // The walk's list again, from the targets, when it changed (not in a walk).
    void rebuildWalk();
    void stepLanes(uint64_t phase, double dt);
    [[gnu::noinline]] void stepLaneAsEntry(size_t i, double dt);
    void compactLanes();

    // In order of first action; dead slots stay until a sweep.
    std::vector<std::unique_ptr<TargetEntry>> m_targets;
    // The targets the walk steps, in the same order: those with an action
    // not in a lane. A target leaves it at a rebuild, which waits for the
    // next phase, as does one that had only lanes and gets another action.
    std::vector<TargetEntry*> m_walk;
    bool m_walkDirty = false;
    // Keyed by the object part, which stays valid to compare after destruction.
    std::unordered_map<const Object*, TargetEntry*> m_byTarget;
    std::unordered_set<const Object*> m_paused;
    std::vector<TargetEntry*> m_dirty;  // targets that lost an action
    std::vector<Lane> m_lanes;          // in start order; dropped ones stay until a sweep
    size_t m_deadLanes = 0;
    size_t m_deadTargets = 0;           // removed slots still in m_targets
    Action* m_stepping = nullptr;       // the action inside its own step
    uint64_t m_phase = 0;
    bool m_inUpdate = false;
    int m_busy = 0;  // walks under way; compaction waits for them
};

}  // namespace engine
