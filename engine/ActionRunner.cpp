#include "engine/ActionRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Node.h"

namespace engine {

struct ActionRunner::Entry {
    Action* action = nullptr;  // retained until removed
    uint64_t activeFrom = 0;
    bool removed = false;
};

struct ActionRunner::TargetEntry {
    Node* target = nullptr;
    const Object* key = nullptr;  // the target's object part
    std::vector<Entry> actions;
    bool removed = false;
};

namespace {
// Holds compaction off while entries are walked; releases inside the walk
// may destroy other targets, which re-enter the runner.
struct Busy {
    explicit Busy(int& depth) : m_depth(depth) { ++m_depth; }
    ~Busy() { --m_depth; }
    int& m_depth;
};

const Object* key(const Node* n) {
    return static_cast<const Object*>(n);
}
}  // namespace

ActionRunner::ActionRunner() = default;

ActionRunner::~ActionRunner() = default;

ActionRunner::TargetEntry* ActionRunner::entryOf(Node* target) const {
    auto it = m_byTarget.find(key(target));
    return it == m_byTarget.end() ? nullptr : it->second.get();
}

void ActionRunner::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_ASSERT(false, "ActionRunner::addAction() null action or target");
        return;
    }
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "ActionRunner::addAction() called off the main thread");
        action->retain();
        target->retain();
        MainQueue::post([this, action, target, paused] {
            addAction(action, target, paused);
            action->release();
            target->release();
        });
        return;
    }
    if (action->getTarget()) {
        ENGINE_ASSERT(false, "ActionRunner::addAction() the action is already running");
        return;
    }
    TargetEntry* te = entryOf(target);
    if (!te) {
        auto fresh = std::make_shared<TargetEntry>();
        fresh->target = target;
        fresh->key = key(target);
        te = fresh.get();
        m_targets.push_back(fresh);
        m_byTarget.emplace(key(target), std::move(fresh));
        target->markEngineTarget();
    }
    if (paused) m_paused.insert(key(target));
    action->retain();
    te->actions.push_back(Entry{action, m_phase + 1, false});
    action->startWithTarget(target);
}

void ActionRunner::dropEntry(Entry& e, bool callStop) {
    if (e.removed) return;
    e.removed = true;
    if (e.action == m_stepping) {
        // Inside its own step: the step finishes, then the action is dropped.
        m_steppingStopped = true;
        return;
    }
    Action* a = e.action;
    if (callStop) a->stop();
    a->release();
}

void ActionRunner::compact() {
    if (m_inUpdate || m_busy > 0) return;
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        TargetEntry& te = **it;
        te.actions.erase(
            std::remove_if(te.actions.begin(), te.actions.end(), [](const Entry& e) { return e.removed; }),
            te.actions.end());
        if (te.removed || te.actions.empty()) {
            te.removed = true;
            auto found = m_byTarget.find(te.key);
            if (found != m_byTarget.end() && found->second.get() == &te) m_byTarget.erase(found);
            it = m_targets.erase(it);
        } else {
            ++it;
        }
    }
}

void ActionRunner::removeAction(Action* action) {
    if (!action) return;
    {
        Busy busy(m_busy);
        bool found = false;
        for (size_t t = 0; t < m_targets.size() && !found; ++t) {
            std::shared_ptr<TargetEntry> te = m_targets[t];
            if (te->removed) continue;
            for (size_t i = 0; i < te->actions.size() && !found; ++i)
                if (!te->actions[i].removed && te->actions[i].action == action) {
                    found = true;
                    dropEntry(te->actions[i], true);
                }
        }
    }
    compact();
}

void ActionRunner::removeAllActionsFromTarget(Node* target) {
    auto it = m_byTarget.find(key(target));
    if (it == m_byTarget.end()) return;
    {
        Busy busy(m_busy);
        std::shared_ptr<TargetEntry> te = it->second;
        for (size_t i = 0; i < te->actions.size(); ++i) dropEntry(te->actions[i], true);
    }
    compact();
}

void ActionRunner::removeActionByTag(int tag, Node* target) {
    auto it = m_byTarget.find(key(target));
    if (it == m_byTarget.end()) return;
    {
        Busy busy(m_busy);
        std::shared_ptr<TargetEntry> te = it->second;
        for (size_t i = 0; i < te->actions.size(); ++i) {
            Entry& e = te->actions[i];
            if (!e.removed && e.action->getTag() == tag) {
                dropEntry(e, true);
                break;
            }
        }
    }
    compact();
}

Action* ActionRunner::getActionByTag(int tag, Node* target) const {
    TargetEntry* te = entryOf(target);
    if (!te) return nullptr;
    for (const Entry& e : te->actions)
        if (!e.removed && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionRunner::numberOfRunningActionsInTarget(Node* target) const {
    TargetEntry* te = entryOf(target);
    if (!te) return 0;
    size_t n = 0;
    for (const Entry& e : te->actions)
        if (!e.removed) ++n;
    return n;
}

void ActionRunner::pauseTarget(Node* target) {
    if (!target) return;
    target->markEngineTarget();
    m_paused.insert(key(target));
}

void ActionRunner::resumeTarget(Node* target) {
    m_paused.erase(key(target));
}

bool ActionRunner::isTargetPaused(Node* target) const {
    return m_paused.count(key(target)) != 0;
}

void ActionRunner::update(double dt) {
    if (std::isnan(dt) || dt < 0) dt = 0;
    if (m_inUpdate) {
        ENGINE_ASSERT(false, "ActionRunner::update() called from inside an action");
        return;
    }
    ++m_phase;
    m_inUpdate = true;
    std::vector<std::shared_ptr<TargetEntry>> targets = m_targets;
    for (const auto& te : targets) {
        if (te->removed || m_paused.count(te->key)) continue;
        Node* node = te->target;
        node->retain();
        for (size_t i = 0; i < te->actions.size() && !te->removed; ++i) {
            if (te->actions[i].removed || te->actions[i].activeFrom > m_phase) continue;
            if (m_paused.count(te->key)) break;
            Action* a = te->actions[i].action;
            m_stepping = a;
            m_steppingStopped = false;
            a->step(dt);
            m_stepping = nullptr;
            if (m_steppingStopped) {
                // Stopped from inside its own step: the runner's reference goes now.
                a->stop();
                a->release();
            } else if (!te->removed && a->isDone()) {
                dropEntry(te->actions[i], true);
            }
        }
        // A target whose last owner let go during its step lives until the drain.
        if (node->getReferenceCount() == 1)
            node->autorelease();
        else
            node->release();
    }
    m_inUpdate = false;
    compact();
}

void ActionRunner::reset() {
    std::vector<std::shared_ptr<TargetEntry>> targets;
    targets.swap(m_targets);
    m_byTarget.clear();
    m_paused.clear();
    for (auto& te : targets) {
        te->removed = true;
        for (Entry& e : te->actions)
            if (!e.removed) {
                e.removed = true;
                e.action->release();
            }
    }
}

void ActionRunner::targetGone(Object* target) {
    m_paused.erase(target);
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return;
    std::shared_ptr<TargetEntry> te = it->second;
    m_byTarget.erase(it);
    te->removed = true;
    {
        Busy busy(m_busy);
        // The target is gone: its actions are released without a stop.
        std::vector<Entry> entries;
        entries.swap(te->actions);
        for (Entry& e : entries)
            if (!e.removed) {
                e.removed = true;
                e.action->release();
            }
    }
    compact();
}

}  // namespace engine
