// The notification centre: named, synchronous, main-thread posts.
// At most one observer per (target, name); observers run in registration
// order; removal during a post is safe (see the engine README).
// A post walks the name's list in place, without a copy: an observer
// removed during it is skipped (its slot is swept after the walk), one added
// during it waits for the next post, nested posts run in full. The current
// observer's target holds one extra reference during its callback.
// Destroying a target removes its observers (any thread may destroy); that
// costs the target's own observers, not every name's list.
// Calls from another thread log an assertion and go through the main queue.
#pragma once

#include <cstddef>
#include <string>

#include "engine/Object.h"

namespace engine {

class Notifier {
public:
    static Notifier& get();

    // A second add for the same target and name is ignored. With a sender,
    // only posts whose object is that sender reach the observer.
    void addObserver(Object* target, NotifyFn callback, const std::string& name, Object* sender = nullptr);
    void removeObserver(Object* target, const std::string& name);
    int removeAllObservers(Object* target);  // returns the number removed
    // Synchronous: every observer has run when it returns.
    void post(const std::string& name, Object* object = nullptr);
    // The same as post(name) for the name that is `id` in decimal ("%d"),
    // found by the number without building the text.
    void postId(int id, Object* object = nullptr);
    // postId for `count` objects in turn, each made by `make(context)` just
    // before its post and handed to `after(object, context)` right after it
    // (before the next is made); the same rules hold as for single posts,
    // with less locking between them.
    void postIdEach(int id, size_t count, Object* (*make)(void* context), void (*after)(Object* object, void* context),
                    void* context);
    // The same for objects of mixed ids: `make(context, &id)` makes each and
    // names the id it is posted under. The lists of the ids met are looked
    // up once per run, not once per object.
    void postEachById(size_t count, Object* (*make)(void* context, int* id), void (*after)(Object* object, void* context),
                      void* context);
    // In a run, the last observer's target may stay held through `after`
    // and the next `make` (released before another target's callback, and
    // at once when nothing else holds it). A step about to run other code
    // (that may release observers) calls this first: the target is released
    // now, as a single post releases it right after its callback.
    void releaseKeptTarget();

    // For tests.
    int observerCount(const std::string& name) const;
    bool isObserving(Object* target, const std::string& name) const;
    void reset();  // drops every observer
    void resetForTest() { reset(); }

private:
    Notifier();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
