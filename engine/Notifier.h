// The notification centre: named, synchronous, main-thread posts.
// At most one observer per (target, name); observers run in registration
// order; removal during a post is safe (see the engine README).
#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

class Notifier {
public:
    static Notifier& get();

    // A second add for the same target and name is ignored.
    void addObserver(Object* target, NotifyFn callback, const std::string& name, Object* sender = nullptr);
    void removeObserver(Object* target, const std::string& name);
    int removeAllObservers(Object* target);  // returns the number removed
    // Synchronous: every observer has run when it returns.
    void post(const std::string& name, Object* object = nullptr);

    // For tests.
    int observerCount(const std::string& name) const;
    bool isObserving(Object* target, const std::string& name) const;
    void reset();  // drops every observer

private:
    Notifier();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
