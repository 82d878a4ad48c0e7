/*
 * Routes touch events to registered delegates, first to targeted handlers one touch at a time,
 * then to all-at-once handlers with the touches nobody swallowed. A targeted handler that claims a
 * touch at its start gets that touch's later events; a swallowed touch stays hidden from
 * all-at-once handlers until it ends or is cancelled. While an event is being delivered, changes
 * to the handler list are queued and applied when the outermost dispatch returns. Touches are
 * matched by pointer, so a touch must be the same object from begin to end.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

namespace engine {

// One registration. m_handlers shares ownership with the snapshots a dispatch iterates over, while
// m_byDelegate holds a plain pointer to it, so both must be changed together.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    Object* owner = nullptr;  // retained while registered
    int priority = 0;
    bool targeted = true;
    bool swallows = true;
    // Set during an event to stop further calls at once, while the handler itself stays in the
    // list until the queue is applied.
    bool removed = false;
    // Registration number; the higher one goes first among equal priorities.
    uint64_t rank = 0;
    // Touches this handler answered true for and that have not ended yet, compared by address and
    // never dereferenced.
    std::vector<const Touch*> claims;

    bool claims_(const Touch* t) const { return std::find(claims.begin(), claims.end(), t) != claims.end(); }
    void unclaim(const Touch* t) { claims.erase(std::remove(claims.begin(), claims.end(), t), claims.end()); }
};

// A queued edit of the handler list. Fields that a kind doesn't use are filled with zeros or
// false.
struct TouchDispatcher::Change {
    enum Kind { Add, Remove, RemoveAll, Priority } kind;
    TouchDelegate* delegate;
    int priority;
    bool targeted;
    bool swallows;
};

namespace {
// Holds the delegate's object during a callback.
struct Hold {
    explicit Hold(Object* o) : obj(o) {
        if (obj) obj->retain();
    }
    ~Hold() {
        if (obj) obj->release();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Object* obj;
};
}  // namespace

TouchDispatcher& TouchDispatcher::get() {
    // Created on first use and never deleted, so it stays valid for delegates destroyed during
    // program exit.
    static TouchDispatcher* instance = new TouchDispatcher();
    return *instance;
}

TouchDispatcher::TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    add(delegate, priority, true, swallows);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    // All-at-once handlers claim nothing, so they never swallow.
    add(delegate, priority, false, false);
}

void TouchDispatcher::add(TouchDelegate* delegate, int priority, bool targeted, bool swallows) {
    if (!delegate) {
        ENGINE_ASSERT(false, "TouchDispatcher::add() null delegate");
        return;
    }
    Change c{Change::Add, delegate, priority, targeted, swallows};
    if (m_depth > 0) {
        m_pending.push_back(c);
        return;
    }
    applyAdd(c);
}

void TouchDispatcher::applyAdd(const Change& c) {
    // A second registration is logged and ignored; the first one's priority and flags stay.
    if (find(c.delegate)) {
        Log::print("TouchDispatcher::addDelegate() the delegate is already registered");
        return;
    }
    auto h = std::make_shared<Handler>();
    h->delegate = c.delegate;
    // Null when the delegate isn't an Object. Nothing keeps such a delegate alive, so it must be
    // removed before it is destroyed.
    h->owner = dynamic_cast<Object*>(c.delegate);
    if (h->owner) h->owner->retain();
    h->priority = c.priority;
    h->targeted = c.targeted;
    h->swallows = c.swallows;
    h->rank = ++m_rank;
    m_byDelegate.emplace(c.delegate, h.get());
    m_handlers.push_back(std::move(h));
}

// Outside an event the handler goes at once. During one it is marked and its removal queued,
// because the dispatch loops may be standing on it.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (m_depth > 0) {
        // An add still pending goes with it: the delegate may be destroyed
        // before the event returns.
        m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                       [delegate](const Change& c) {
                                           return c.kind == Change::Add && c.delegate == delegate;
                                       }),
                        m_pending.end());
        // Served no more in this event; dropped when it returns.
        if (auto h = find(delegate)) {
            h->removed = true;
            h->claims.clear();
        }
        // The queued pointer may be stale by the time it is applied; it serves there just as a
        // lookup key and is not dereferenced.
        m_pending.push_back(Change{Change::Remove, delegate, 0, false, false});
        return;
    }
    applyRemove(delegate);
}

void TouchDispatcher::applyRemove(TouchDelegate* delegate) {
    auto indexed = m_byDelegate.find(delegate);
    if (indexed == m_byDelegate.end()) return;
    Handler* const found = indexed->second;
    // The index and the list are both updated before the owner is released. That release may
    // destroy the delegate, and a destructor that calls removeDelegate again must then find
    // nothing.
    m_byDelegate.erase(indexed);
    for (size_t i = 0; i < m_handlers.size(); ++i) {
        if (m_handlers[i].get() != found) continue;
        // Keeps the handler alive past the erase, since it is still used below.
        std::shared_ptr<Handler> h = m_handlers[i];
        m_handlers.erase(m_handlers.begin() + static_cast<long>(i));
        h->removed = true;
        h->claims.clear();
        if (h->owner) h->owner->release();
        return;
    }
}

void TouchDispatcher::removeAllDelegates() {
    if (m_depth > 0) {
        for (auto& h : m_handlers) {
            h->removed = true;
            h->claims.clear();
        }
        m_pending.push_back(Change{Change::RemoveAll, nullptr, 0, false, false});
        return;
    }
    std::vector<std::shared_ptr<Handler>> all;
    // The lists are emptied before any release, so a destructor that calls back into the
    // dispatcher meets an empty registry and not a vector being walked.
    all.swap(m_handlers);
    m_byDelegate.clear();
    for (auto& h : all)
        if (h->owner) h->owner->release();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (!delegate) return;
    if (m_depth > 0) {
        m_pending.push_back(Change{Change::Priority, delegate, priority, false, false});
        return;
    }
    applyPriority(delegate, priority);
}

void TouchDispatcher::applyPriority(TouchDelegate* delegate, int priority) {
    // Only the number changes; ordered() sorts anew for each pass, so no list needs rearranging.
    // An unregistered delegate is ignored.
    if (auto h = find(delegate)) h->priority = priority;
}

void TouchDispatcher::applyPending() {
    std::vector<Change> pending;
    // The queue is swapped out first. The depth is already 0 here, so a change requested by a
    // destructor during this loop takes effect directly and doesn't touch the vector being read.
    pending.swap(m_pending);
    for (const Change& c : pending) {
        switch (c.kind) {
            case Change::Add:
                applyAdd(c);
                break;
            case Change::Remove:
                applyRemove(c.delegate);
                break;
            case Change::RemoveAll:
                removeAllDelegates();
                break;
            case Change::Priority:
                applyPriority(c.delegate, c.priority);
                break;
        }
    }
}

// Answers as if the queue had been applied. It reads from the newest change back, so the last
// relevant one decides: Remove followed by Add gives true. Priority changes say nothing about
// registration and are passed over.
bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (size_t i = m_pending.size(); i-- > 0;) {
        const Change& c = m_pending[i];
        if (c.kind == Change::RemoveAll) return false;
        if (c.delegate != delegate) continue;
        if (c.kind == Change::Add) return true;
        if (c.kind == Change::Remove) return false;
    }
    auto h = find(delegate);
    return h && !h->removed;
}

// A priority still in the queue isn't seen yet, and 0 is also the answer for an unregistered
// delegate.
int TouchDispatcher::priorityOf(const TouchDelegate* delegate) const {
    auto h = find(delegate);
    return h ? h->priority : 0;
}

// Handlers marked removed still count until the event returns.
size_t TouchDispatcher::handlerCount() const {
    return m_handlers.size();
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    auto it = m_byDelegate.find(delegate);
    return it == m_byDelegate.end() ? nullptr : it->second;
}

// Returns a snapshot, lower priority first and the newer registration first on a tie. Registered
// in turn with priorities 0, 0 and -1, the third goes first, then the second, then the first.
std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::ordered(bool targeted) const {
    std::vector<std::shared_ptr<Handler>> out;
    for (const auto& h : m_handlers)
        if (h->targeted == targeted && !h->removed) out.push_back(h);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->rank > b->rank;
    });
    return out;
}

std::vector<TouchDelegate*> TouchDispatcher::touchesBegan(const std::vector<Touch*>& touches) {
    return dispatch(Phase::Began, touches);
}

void TouchDispatcher::touchesMoved(const std::vector<Touch*>& touches) {
    dispatch(Phase::Moved, touches);
}

void TouchDispatcher::touchesEnded(const std::vector<Touch*>& touches) {
    dispatch(Phase::Ended, touches);
}

void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& touches) {
    dispatch(Phase::Cancelled, touches);
}

// Returns the delegates that claimed a touch in a Began phase, without duplicates; for the other
// phases the list is empty. The depth counter lets a callback dispatch another event: the queue
// waits for the outermost one.
std::vector<TouchDelegate*> TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    std::vector<TouchDelegate*> claimants;
    if (touches.empty()) return claimants;
    ++m_depth;
    std::vector<Touch*> held = touches;
    // A callback may release a touch, so all are retained until the bookkeeping at the end is
    // done.
    for (Touch* t : held) t->retain();

    std::vector<Touch*> rest;  // for all-at-once handlers
    std::vector<std::shared_ptr<Handler>> targeted = ordered(true);
    for (Touch* t : held) {
        bool swallowed = std::find(m_swallowed.begin(), m_swallowed.end(), t) != m_swallowed.end();
        if (phase == Phase::Began) {
            // A beginning touch is offered afresh, whatever an earlier one at the same address
            // left behind.
            swallowed = false;
            for (const auto& h : targeted) {
                if (h->removed) continue;
                Hold hold(h->owner);
                if (!h->delegate->onTouchBegan(t)) continue;
                // No claim is recorded for it, so the touch goes on to the next handler even if
                // this one would have swallowed it.
                if (h->removed) continue;  // removed itself while claiming
                h->claims.push_back(t);
                if (std::find(claimants.begin(), claimants.end(), h->delegate) == claimants.end())
                    claimants.push_back(h->delegate);
                // Handlers that don't swallow can share a touch; the first that does ends the
                // search.
                if (h->swallows) {
                    swallowed = true;
                    m_swallowed.push_back(t);
                    break;
                }
            }
        } else {
            for (const auto& h : targeted) {
                // Checked for each touch, because a callback for an earlier one may have removed
                // this handler.
                if (h->removed || !h->claims_(t)) continue;
                Hold hold(h->owner);
                if (phase == Phase::Moved) {
                    h->delegate->onTouchMoved(t);
                } else {
                    // The claim goes before the callback, so a nested event for the same touch
                    // doesn't reach this handler again.
                    h->unclaim(t);
                    if (phase == Phase::Ended)
                        h->delegate->onTouchEnded(t);
                    else
                        h->delegate->onTouchCancelled(t);
                }
            }
        }
        // Swallowing is kept apart from claims: if the swallowing handler is removed midway, the
        // touch still stays hidden from all-at-once handlers.
        if (!swallowed) rest.push_back(t);
    }

    if (!rest.empty()) {
        // This snapshot is taken after the targeted pass, so handlers removed during that pass are
        // left out.
        for (const auto& h : ordered(false)) {
            if (h->removed) continue;
            Hold hold(h->owner);
            switch (phase) {
                case Phase::Began:
                    h->delegate->onTouchesBegan(rest);
                    break;
                case Phase::Moved:
                    h->delegate->onTouchesMoved(rest);
                    break;
                case Phase::Ended:
                    h->delegate->onTouchesEnded(rest);
                    break;
                case Phase::Cancelled:
                    h->delegate->onTouchesCancelled(rest);
                    break;
            }
        }
    }

    // Forgets ended touches while they are still retained, so their addresses can't yet belong to
    // new ones.
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        for (Touch* t : held)
            m_swallowed.erase(std::remove(m_swallowed.begin(), m_swallowed.end(), t), m_swallowed.end());
    for (Touch* t : held) t->release();
    if (--m_depth == 0) applyPending();
    return claimants;
}

void TouchDispatcher::resetForTest() {
    // The depth must be 0 before removeAllDelegates runs, or the removal would be queued instead
    // of done.
    m_depth = 0;
    m_pending.clear();
    m_swallowed.clear();
    removeAllDelegates();
    m_rank = 0;
}

}  // namespace engine
