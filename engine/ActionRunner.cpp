#include "engine/ActionRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "engine/ColorOpacity.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Node.h"

namespace engine {

namespace {
constexpr uint64_t kNever = UINT64_MAX;
// An entry whose action a lane steps: the walk skips it like one not yet active.
constexpr uint64_t kLaned = UINT64_MAX - 1;
}  // namespace

// A removed entry never becomes active, so the walk skips removed and
// not-yet-active entries with one compare. The step function is the
// action's, settled before it starts: the walk calls it without first
// reading the action.
struct ActionRunner::Entry {
    Action* action = nullptr;  // retained until removed
    Action::StepFn step = nullptr;
    uint64_t activeFrom = 0;  // the first phase that steps it; kNever once removed, kLaned
    bool removed() const { return activeFrom == kNever; }
    bool laned() const { return activeFrom == kLaned; }
};

// A plain move or fade stepped by the runner itself. Its numbers are copied
// from the action when it starts; the elapsed time is kept here (the action
// asks for it) and written back to the action before it steps itself and
// when it leaves the lane. The pass reads only the lane, never the action
// or the target, and of a dropped lane only activeFrom: its action and
// target may be gone.
struct ActionRunner::Lane {
    double elapsed = 0;
    double duration = 0;
    float from[2] = {0, 0};
    float change[2] = {0, 0};
    void* sink = nullptr;  // the Node or the ColorOpacity
    ActionInterval* action = nullptr;
    TargetEntry* te = nullptr;
    uint64_t activeFrom = 0;  // as the entry's; kNever once dropped
    ActionLane::Kind kind = ActionLane::kNone;
    bool paused = false;  // mirrors the target's pause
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
    // The walk reads halt, target and the entries in place; 96 bytes.
    // kPaused (mirrors m_paused) | kRemoved: the walk skips the target.
    // kStoppedInStep: the action in its own step was stopped (cleared after it).
    uint8_t halt = 0;
    bool dirty = false;  // listed in m_dirty
    uint32_t live = 0;   // actions not removed
    uint32_t laned = 0;  // of which a lane steps
    bool inWalk = false;  // listed in m_walk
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

ActionRunner::~ActionRunner() {
    // An action that outlives the runner asks no lane for its time.
    for (Lane& lane : m_lanes)
        if (lane.activeFrom != kNever) {
            ActionInterval* interval = lane.action;
            interval->m_elapsed = lane.elapsed;
            interval->m_laneRunner = nullptr;
        }
}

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
        setLanesPaused(*te, true);
    }
    action->retain();
    action->settleStepFn();
    te->actions.push_back(Entry{action, action->stepFn(), m_phase + 1});
    ++te->live;
    action->startWithTarget(target);
    laneIfPlain(*te, action);
    // Counted, not read from the entry: a start may run code that adds or
    // drops actions of the target.
    if (te->live > te->laned && !te->inWalk && !te->removed()) {
        te->inWalk = true;
        // The newest target goes last; an older one waits for a rebuild.
        if (!m_targets.empty() && m_targets.back().get() == te)
            m_walk.push_back(te);
        else
            m_walkDirty = true;
    }
}

void ActionRunner::laneIfPlain(TargetEntry& te, Action* action) {
    // Every action the target ran before this one is in a lane (a lane
    // steps before the rest, so run order holds), and this one is the last
    // entry still: its start ran no code that could add or drop another.
    if (te.laned + 1 != te.live || te.removed() || te.actions.size() == 0) return;
    Entry& e = te.actions[te.actions.size() - 1];
    if (e.action != action || e.removed() || action->getTarget() != te.target) return;
    const ActionLane plain = action->lane();
    ActionInterval* interval = plain.interval;
    if (plain.kind == ActionLane::kNone || !plain.sink || !interval || interval != action) return;
    // So a laned entry's action is this interval.
    Lane lane;
    lane.elapsed = interval->m_elapsed;
    lane.duration = action->getDuration();
    std::copy(plain.from, plain.from + 2, lane.from);
    std::copy(plain.change, plain.change + 2, lane.change);
    lane.sink = plain.sink;
    lane.action = interval;
    lane.te = &te;
    lane.activeFrom = e.activeFrom;
    lane.kind = plain.kind;
    lane.paused = te.paused();
    interval->m_laneSlot = static_cast<uint32_t>(m_lanes.size());
    interval->m_laneRunner = this;
    m_lanes.push_back(lane);
    e.activeFrom = kLaned;
    ++te.laned;
}

size_t ActionRunner::laneCount() const {
    return m_lanes.size() - m_deadLanes;
}

double ActionRunner::laneElapsed(uint32_t slot) const {
    return m_lanes[slot].elapsed;
}

void ActionRunner::unlane(TargetEntry& te, Action* action) {
    auto* interval = static_cast<ActionInterval*>(action);
    Lane& lane = m_lanes[interval->m_laneSlot];
    // Not while the action steps itself: its own time is the newer then.
    if (interval->m_laneRunner) interval->m_elapsed = lane.elapsed;
    interval->m_laneRunner = nullptr;
    lane.activeFrom = kNever;
    ++m_deadLanes;
    --te.laned;
}

void ActionRunner::setLanesPaused(TargetEntry& te, bool paused) {
    if (te.laned == 0) return;
    for (const Entry& e : te.actions)
        if (e.laned()) m_lanes[static_cast<ActionInterval*>(e.action)->m_laneSlot].paused = paused;
}

void ActionRunner::rebuildWalk() {
    m_walk.clear();
    for (auto& te : m_targets) {
        te->inWalk = !te->removed() && te->live > te->laned;
        if (te->inWalk) m_walk.push_back(te.get());
    }
    m_walkDirty = false;
}

void ActionRunner::compactLanes() {
    size_t kept = 0;
    for (size_t i = 0; i < m_lanes.size(); ++i) {
        if (m_lanes[i].activeFrom == kNever) continue;
        if (kept != i) m_lanes[kept] = m_lanes[i];
        m_lanes[kept].action->m_laneSlot = static_cast<uint32_t>(kept);
        ++kept;
    }
    m_lanes.resize(kept);
    m_deadLanes = 0;
}

void ActionRunner::markDirty(TargetEntry& te) {
    if (te.dirty) return;
    te.dirty = true;
    m_dirty.push_back(&te);
}

void ActionRunner::dropEntry(TargetEntry& te, Entry& e, bool callStop) {
    if (e.removed()) return;
    if (e.laned()) unlane(te, e.action);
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
            if (te->inWalk && te->live == te->laned) m_walkDirty = true;  // leaves at the rebuild
        }
    }
    if (m_deadTargets > 0 && m_deadTargets * 2 >= m_targets.size()) sweepTargets();
    if (m_deadLanes > 0 && m_deadLanes * 2 >= m_lanes.size()) compactLanes();
}

void ActionRunner::sweepTargets() {
    m_walk.erase(
        std::remove_if(m_walk.begin(), m_walk.end(), [](const TargetEntry* te) { return te->removed(); }),
        m_walk.end());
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

std::vector<Action*> ActionRunner::actionsOf(Node* target) const {
    std::vector<Action*> out;
    if (TargetEntry* te = entryOf(target))
        for (const Entry& e : te->actions)
            if (!e.removed() && e.action != nullptr) out.push_back(e.action);
    return out;
}

void ActionRunner::pauseTarget(Node* target) {
    if (!target) return;
    target->markEngineTarget();
    m_paused.insert(key(target));
    if (TargetEntry* te = entryOf(target)) {
        te->setPaused(true);
        setLanesPaused(*te, true);
    }
}

void ActionRunner::resumeTarget(Node* target) {
    m_paused.erase(key(target));
    if (TargetEntry* te = entryOf(target)) {
        te->setPaused(false);
        setLanesPaused(*te, false);
    }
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
    if (m_walkDirty) rebuildWalk();
    m_inUpdate = true;
    stepLanes(phase, dt);
    // Targets that first get an action during the walk hold only actions of
    // the next phase, so the walk ends at the targets it began with. The list
    // may grow (slots are read by index); no slot is unlinked before the walk
    // ends. Fetching ahead (slot, node, actions) cost more than it saved:
    // the processor's own prefetching keeps up with this walk.
    const size_t count = m_walk.size();
    for (size_t t = 0; t < count; ++t) stepTarget(*m_walk[t], phase, dt);
    Object::holdForStep(nullptr);
    m_inUpdate = false;
    compact();
    // One sweep a phase for the slots of targets that went during it.
    if (m_deadTargets > 0 && m_busy == 0) sweepTargets();
    if (m_deadLanes > 0 && m_busy == 0) compactLanes();
}

// The lanes' pass. A step that runs no other code is done here: the sums of
// the action's own step, with the same numbers. The last step, a move that
// lands on its end early, and a fade of a node that passes its opacity on
// to children (their kinds may react) are done by the action itself.
void ActionRunner::stepLanes(uint64_t phase, double dt) {
    // Lanes started during the pass wait for the next phase; lanes are read
    // by index, as a slow step may add some.
    const size_t count = m_lanes.size();
    for (size_t i = 0; i < count; ++i) {
        Lane& lane = m_lanes[i];
        if (lane.activeFrom > phase || lane.paused) continue;  // dropped, new, or paused
        const double elapsed = lane.elapsed + dt;
        if (__builtin_expect(ActionInterval::reachesEnd(elapsed, lane.duration), 0)) {
            stepLaneAsEntry(i, dt);
            continue;
        }
        const float t = static_cast<float>(elapsed / lane.duration);
        if (lane.kind == ActionLane::kMove) {
            if (__builtin_expect(t == 1.f, 0)) {
                stepLaneAsEntry(i, dt);
                continue;
            }
            static_cast<Node*>(lane.sink)->setPositionDirect(lane.from[0] + lane.change[0] * t,
                                                             lane.from[1] + lane.change[1] * t);
        } else {
            auto* co = static_cast<ColorOpacity*>(lane.sink);
            if (__builtin_expect(co->isCascadeOpacityEnabled(), 0)) {
                stepLaneAsEntry(i, dt);
                continue;
            }
            co->setOpacityDirect(clampToByte(lane.from[0] + lane.change[0] * t));
        }
        lane.elapsed = elapsed;
    }
}

void ActionRunner::stepLaneAsEntry(size_t i, double dt) {
    ActionInterval* a = m_lanes[i].action;
    TargetEntry& te = *m_lanes[i].te;
    // The action keeps its own time while it steps.
    a->m_elapsed = m_lanes[i].elapsed;
    a->m_laneRunner = nullptr;
    Object::holdForStep(te.target);
    m_stepping = a;
    const bool done = a->stepFn()(a, dt);
    // Re-read: code run by the step may have added lanes.
    Lane& lane = m_lanes[i];
    if (lane.activeFrom != kNever) {
        lane.elapsed = a->m_elapsed;
        a->m_laneRunner = this;
    }
    if (done || te.halt != 0) {
        size_t at = 0;
        while (at < te.actions.size() && (te.actions[at].action != a || te.actions[at].removed())) ++at;
        if (at < te.actions.size()) {
            afterStep(te, at, done);
        } else {
            // Stopped during its step: dropped already, released here.
            afterStep(te, 0, false);
        }
    }
    m_stepping = nullptr;
    Object::holdForStep(nullptr);
    if (__builtin_expect(Object::heldDiedDuringStep(), 0)) keepUntilDrain(te.target);
}

void ActionRunner::reset() {
    std::vector<std::unique_ptr<TargetEntry>> targets;
    targets.swap(m_targets);
    m_walk.clear();
    m_walkDirty = false;
    for (auto& te : targets)
        for (Entry& e : te->actions)
            if (e.laned()) unlane(*te, e.action);  // released below
    m_lanes.clear();
    m_deadLanes = 0;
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
            if (e.laned()) unlane(*te, e.action);
        for (Entry& e : entries)
            if (!e.removed()) {
                e.activeFrom = kNever;
                e.action->release();
            }
    }
    compact();
}

}  // namespace engine
