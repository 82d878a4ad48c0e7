// The action manager, owned by the stage and run in phase 4 of a step.
// Main thread only.
//
// Targets are stepped in the order they first received an action, each
// target's actions in run order. A target is held while its actions are
// stepped: a release that would destroy it then leaves it one reference and
// hands it to the release pool, so it lives until the step ends. A stop from inside an
// action's own step lets that step finish before the action is dropped; a
// stop from outside stops it at once (its pending callbacks never fire).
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

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // Phase 4 of a step (the stage calls it with the scaled dt).
    void update(double dt);

    // Targets with at least one action.
    size_t targetCount() const { return m_byTarget.size(); }
    // Releases every action and forgets every pause (tests).
    void reset();
    // Called when an engine target is destroyed.
    void targetGone(Object* target);

private:
    struct Entry;
    struct TargetEntry;
    TargetEntry* entryOf(Node* target) const;
    void dropEntry(TargetEntry& te, Entry& e, bool callStop);
    void markDirty(TargetEntry& te);
    void stepTarget(TargetEntry& te, uint64_t phase, double dt);
    [[gnu::noinline]] bool afterStep(TargetEntry& te, size_t i, bool done);
    // Settles the targets touched since the last call; each costs its own
    // actions. Dead target slots are swept once they are half the list.
    void compact();
    void sweepTargets();

    // In order of first action; dead slots stay until a sweep.
    std::vector<std::unique_ptr<TargetEntry>> m_targets;
    // Keyed by the object part, which stays valid to compare after destruction.
    std::unordered_map<const Object*, TargetEntry*> m_byTarget;
    std::unordered_set<const Object*> m_paused;
    std::vector<TargetEntry*> m_dirty;  // targets that lost an action
    size_t m_deadTargets = 0;           // removed slots still in m_targets
    Action* m_stepping = nullptr;       // the action inside its own step
    uint64_t m_phase = 0;
    bool m_inUpdate = false;
    int m_busy = 0;  // walks under way; compaction waits for them
};

}  // namespace engine
