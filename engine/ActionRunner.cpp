#include "engine/ActionRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Node.h"

namespace engine {

namespace {
constexpr uint64_t kNever = UINT64_MAX;
}  // namespace

// A removed entry never becomes active, so the walk skips removed and
// not-yet-active entries with one compare. The step function is the
// action's, settled before it starts: the walk calls it without first
// reading the action.
struct ActionRunner::Entry {
    Action* action = nullptr;  // retained until removed
    Action::StepFn step = nullptr;
    uint64_t activeFrom = 0;  // the first phase that steps it; kNever once removed
    bool removed() const { return activeFrom == kNever; }
};

namespace {

// A target's entries in run order: two in place (most targets run one or
// two actions), more on the heap. Read them by index: an add may move them.
template <class Entry>
class EntryList {
public:
    EntryList() = default;
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;
    ~EntryList() { freeHeap(); }

    size_t size() const { return m_size; }
    Entry* data() { return m_data; }
    const Entry* data() const { return m_data; }
    Entry& operator[](size_t i) { return m_data[i]; }
    Entry* begin() { return m_data; }
    Entry* end() { return m_data + m_size; }
    const Entry* begin() const { return m_data; }
    const Entry* end() const { return m_data + m_size; }

    void push_back(const Entry& e) {
        if (m_size == m_capacity) grow();
        m_data[m_size++] = e;
    }
    // Drops the removed entries, keeping the order of the rest.
    void eraseRemoved() {
        uint32_t kept = 0;
        for (uint32_t i = 0; i < m_size; ++i)
            if (!m_data[i].removed()) m_data[kept++] = m_data[i];
        m_size = kept;
    }
    void clear() {
        freeHeap();
        m_size = 0;
    }
    // Takes the other list's entries and leaves it empty; this one must be empty.
    void takeFrom(EntryList& other) {
        if (other.m_data == other.m_inline) {
            std::copy(other.begin(), other.end(), m_inline);
        } else {
            m_data = other.m_data;
            m_capacity = other.m_capacity;
            other.m_data = other.m_inline;
            other.m_capacity = kInline;
        }
        m_size = other.m_size;
        other.m_size = 0;
    }

private:
    static constexpr uint32_t kInline = 2;
    void grow() {
        const uint32_t capacity = m_capacity * 2;
        Entry* heap = new Entry[capacity];
        std::copy(begin(), end(), heap);
        freeHeap();
        m_data = heap;
        m_capacity = capacity;
    }
    void freeHeap() {
        if (m_data != m_inline) delete[] m_data;
        m_data = m_inline;
        m_capacity = kInline;
    }

    Entry* m_data = m_inline;
    uint32_t m_size = 0;  // 32-bit counts keep a target's slot small
    uint32_t m_capacity = kInline;
    Entry m_inline[kInline];
};

}  // namespace

struct ActionRunner::TargetEntry {
    // The walk reads halt, target and the entries in place; 88 bytes.
    // kPaused (mirrors m_paused) | kRemoved: the walk skips the target.
    // kStoppedInStep: the action in its own step was stopped (cleared after it).
    uint8_t halt = 0;
    bool dirty = false;  // listed in m_dirty
    uint32_t live = 0;   // actions not removed
    Node* target = nullptr;
    EntryList<Entry> actions;
    const Object* key = nullptr;  // the target's object part

    static constexpr uint8_t kPaused = 1;
    static constexpr uint8_t kRemoved = 2;
    static constexpr uint8_t kStoppedInStep = 4;
    bool paused() const { return (halt & kPaused) != 0; }
    bool removed() const { return (halt & kRemoved) != 0; }
    void setPaused(bool on) { halt = static_cast<uint8_t>(on ? halt | kPaused : halt & ~kPaused); }
    void markRemoved() { halt |= kRemoved; }
};

namespace {
// Holds compaction off while entries are walked; releases inside the walk
// may destroy other targets, which re-enter the runner.
struct Busy {
    explicit Busy(int& depth) : m_depth(depth) { ++m_depth; }
    ~Busy() { --m_depth; }
    int& m_depth;
};

// A target whose last owner let go during its step lives until the drain.
// Out of line, so the walk falls through when it does not happen.
[[gnu::cold, gnu::noinline]] void keepUntilDrain(Node* target) {
    target->autorelease();
}

const Object* key(const Node* n) {
    return static_cast<const Object*>(n);
}

}  // namespace

ActionRunner::ActionRunner() = default;

ActionRunner::~ActionRunner() = default;

ActionRunner::TargetEntry* ActionRunner::entryOf(Node* target) const {
    auto it = m_byTarget.find(key(target));
    return it == m_byTarget.end() ? nullptr : it->second;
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
        auto fresh = std::make_unique<TargetEntry>();
        fresh->target = target;
        fresh->key = key(target);
        fresh->setPaused(m_paused.count(key(target)) != 0);
        te = fresh.get();
        m_targets.push_back(std::move(fresh));
        m_byTarget.emplace(key(target), te);
        target->markEngineTarget();
    }
    if (paused) {
        m_paused.insert(key(target));
        te->setPaused(true);
    }
    action->retain();
    action->settleStepFn();
    te->actions.push_back(Entry{action, action->stepFn(), m_phase + 1});
    ++te->live;
    action->startWithTarget(target);
}

void ActionRunner::markDirty(TargetEntry& te) {
    if (te.dirty) return;
    te.dirty = true;
    m_dirty.push_back(&te);
}

void ActionRunner::dropEntry(TargetEntry& te, Entry& e, bool callStop) {
    if (e.removed()) return;
    e.activeFrom = kNever;
    --te.live;
    markDirty(te);
    if (e.action == m_stepping) {
        // Inside its own step: the step finishes, then the action is dropped.
        te.halt |= TargetEntry::kStoppedInStep;
        return;
    }
    Action* a = e.action;
    if (callStop) a->stop();
    a->release();
}

void ActionRunner::compact() {
    if (m_inUpdate || m_busy > 0) return;
    // Entries are only unlinked here and in sweepTargets, never during a walk.
    std::vector<TargetEntry*> dirty;
    dirty.swap(m_dirty);
    for (TargetEntry* te : dirty) {
        te->dirty = false;
        if (te->removed()) continue;
        if (te->live == 0) {
            te->markRemoved();
            ++m_deadTargets;
            auto found = m_byTarget.find(te->key);
            if (found != m_byTarget.end() && found->second == te) m_byTarget.erase(found);
            te->actions.clear();
        } else {
            te->actions.eraseRemoved();
        }
    }
    if (m_deadTargets > 0 && m_deadTargets * 2 >= m_targets.size()) sweepTargets();
}

void ActionRunner::sweepTargets() {
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                   [](const std::unique_ptr<TargetEntry>& te) { return te->removed(); }),
                    m_targets.end());
    m_deadTargets = 0;
}

void ActionRunner::removeAction(Action* action) {
    if (!action) return;
    // A running action is held only under the target it was started on.
    Node* target = action->getOriginalTarget();
    TargetEntry* te = target ? entryOf(target) : nullptr;
    if (!te) return;
    {
        Busy busy(m_busy);
        for (size_t i = 0; i < te->actions.size(); ++i)
            if (!te->actions[i].removed() && te->actions[i].action == action) {
                dropEntry(*te, te->actions[i], true);
                break;
            }
    }
    compact();
}

void ActionRunner::removeAllActionsFromTarget(Node* target) {
    TargetEntry* te = entryOf(target);
    if (!te) return;
    {
        Busy busy(m_busy);
        for (size_t i = 0; i < te->actions.size() && !te->removed(); ++i) dropEntry(*te, te->actions[i], true);
    }
    compact();
}

void ActionRunner::removeActionByTag(int tag, Node* target) {
    TargetEntry* te = entryOf(target);
    if (!te) return;
    {
        Busy busy(m_busy);
        for (size_t i = 0; i < te->actions.size(); ++i) {
            Entry& e = te->actions[i];
            if (!e.removed() && e.action->getTag() == tag) {
                dropEntry(*te, e, true);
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
        if (!e.removed() && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionRunner::numberOfRunningActionsInTarget(Node* target) const {
    TargetEntry* te = entryOf(target);
    return te ? te->live : 0;
}

void ActionRunner::pauseTarget(Node* target) {
    if (!target) return;
    target->markEngineTarget();
    m_paused.insert(key(target));
    if (TargetEntry* te = entryOf(target)) te->setPaused(true);
}

void ActionRunner::resumeTarget(Node* target) {
    m_paused.erase(key(target));
    if (TargetEntry* te = entryOf(target)) te->setPaused(false);
}

bool ActionRunner::isTargetPaused(Node* target) const {
    return m_paused.count(key(target)) != 0;
}

// After the step of m_stepping (entry i of te) that finished it or changed
// the target's halt: drops what has to go, and answers whether the walk of
// the target ends (paused, or the target went, during the step).
bool ActionRunner::afterStep(TargetEntry& te, size_t i, bool done) {
    Action* a = m_stepping;
    m_stepping = nullptr;
    if (te.halt & TargetEntry::kStoppedInStep) {
        // Stopped from inside its own step: the runner's reference goes now.
        te.halt &= static_cast<uint8_t>(~TargetEntry::kStoppedInStep);
        a->stop();
        a->release();
    } else if (done && !te.removed()) {
        dropEntry(te, te.actions[i], true);
    }
    return te.halt != 0;
}

[[gnu::always_inline]] inline void ActionRunner::stepTarget(TargetEntry& te, uint64_t phase, double dt) {
    if (te.halt) return;  // removed or paused
    Object::holdForStep(te.target);
    // Actions added during the walk wait for the next phase, so the count is
    // taken once; the entries are re-read (a step may grow the list).
    const uint32_t n = static_cast<uint32_t>(te.actions.size());
    for (uint32_t i = 0; i < n; ++i) {
        const Entry& e = te.actions[i];
        if (e.activeFrom > phase) continue;  // removed, or added during this phase
        Action* a = e.action;
        // Left set until the next step or the end of the target: the runner
        // runs no code that could stop an action in between.
        m_stepping = a;
        const bool done = e.step(a, dt);
        if (__builtin_expect(done | (te.halt != 0), 0)) {
            if (afterStep(te, i, done)) break;
        }
    }
    m_stepping = nullptr;
    if (__builtin_expect(Object::heldDiedDuringStep(), 0)) keepUntilDrain(te.target);
}

void ActionRunner::update(double dt) {
    if (std::isnan(dt) || dt < 0) dt = 0;
    if (m_inUpdate) {
        ENGINE_ASSERT(false, "ActionRunner::update() called from inside an action");
        return;
    }
    const uint64_t phase = ++m_phase;
    m_inUpdate = true;
    // Targets that first get an action during the walk hold only actions of
    // the next phase, so the walk ends at the targets it began with. The list
    // may grow (slots are read by index); no slot is unlinked before the walk
    // ends. Fetching ahead (slot, node, actions) cost more than it saved:
    // the processor's own prefetching keeps up with this walk.
    const size_t count = m_targets.size();
    for (size_t t = 0; t < count; ++t) stepTarget(*m_targets[t], phase, dt);
    Object::holdForStep(nullptr);
    m_inUpdate = false;
    compact();
    // One sweep a phase for the slots of targets that went during it.
    if (m_deadTargets > 0 && m_busy == 0) sweepTargets();
}

void ActionRunner::reset() {
    std::vector<std::unique_ptr<TargetEntry>> targets;
    targets.swap(m_targets);
    m_byTarget.clear();
    m_paused.clear();
    m_dirty.clear();
    m_deadTargets = 0;
    for (auto& te : targets) {
        te->markRemoved();
        for (Entry& e : te->actions)
            if (!e.removed()) {
                e.activeFrom = kNever;
                e.action->release();
            }
    }
}

void ActionRunner::targetGone(Object* target) {
    m_paused.erase(target);
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return;
    TargetEntry* te = it->second;
    m_byTarget.erase(it);
    te->markRemoved();
    te->live = 0;
    ++m_deadTargets;
    {
        Busy busy(m_busy);
        // The target is gone: its actions are released without a stop.
        EntryList<Entry> entries;
        entries.takeFrom(te->actions);
        for (Entry& e : entries)
            if (!e.removed()) {
                e.activeFrom = kNever;
                e.action->release();
            }
    }
    compact();
}

}  // namespace engine
