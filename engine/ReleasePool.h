// The deferred-release pool: an object handed over is released once per
// hand-over at the end of the current step.
#pragma once

#include <cstddef>

namespace engine {

class Object;

class ReleasePool {
public:
    // Main thread. From another thread: logs an assertion, and the hand-over
    // reaches the pool through the main-thread queue (next step's pool).
    static void add(Object* obj);
    // Releases what was in the pool when the drain began; hand-overs during
    // the drain wait for the next one.
    static void drain();
    static size_t pending();
};

}  // namespace engine
