// Touch dispatch (main thread).
//
// Order: one-by-one handlers by ascending priority; at equal priority the
// later registration first. A priority change keeps the registration's rank;
// registering again makes it the newest. All one-by-one handlers are served
// before any all-at-once handler; those follow the same order among themselves.
//
// Began is offered in order until a handler claims it; a swallowing claim
// stops it, a non-swallowing one lets it go on. Moved, ended and cancelled go
// only to the touch's claimants, in order. All-at-once handlers get every
// touch of the event that no swallowing handler claimed, as a set.
//
// Registering, unregistering and priority changes made during a dispatch
// apply when that dispatch returns; a handler removed meanwhile receives
// nothing more and loses its claims. Visibility and running state are the
// handlers' business.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Touch;
class TouchDelegate;

class TouchDispatcher {
public:
    static TouchDispatcher& get();

    // One by one. Registering a registered delegate logs and changes nothing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    // All at once.
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    // An unregistered delegate: no-op.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);

    // Counts pending changes of a running dispatch as applied.
    bool isRegistered(const TouchDelegate* delegate) const;
    // The priority in effect (0 when not registered).
    int priorityOf(const TouchDelegate* delegate) const;
    size_t handlerCount() const;
    bool isDispatching() const { return m_depth > 0; }

    // --- events (the injector calls these) --------------------------------
    // Returns the delegates that claimed any of the touches.
    std::vector<TouchDelegate*> touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

    void resetForTest();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;
    struct Change;

    TouchDispatcher();
    void add(TouchDelegate* delegate, int priority, bool targeted, bool swallows);
    void applyAdd(const Change& c);
    void applyRemove(TouchDelegate* delegate);
    void applyPriority(TouchDelegate* delegate, int priority);
    void applyPending();
    std::vector<std::shared_ptr<Handler>> ordered(bool targeted) const;
    Handler* find(const TouchDelegate* delegate) const;
    std::vector<TouchDelegate*> dispatch(Phase phase, const std::vector<Touch*>& touches);

    std::vector<std::shared_ptr<Handler>> m_handlers;
    std::unordered_map<const TouchDelegate*, Handler*> m_byDelegate;  // the handlers, by delegate
    std::vector<Change> m_pending;
    std::vector<const Touch*> m_swallowed;  // touches a swallowing handler claimed
    uint64_t m_rank = 0;
    int m_depth = 0;
};

}  // namespace engine
