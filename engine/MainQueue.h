// Work handed to the main thread. Any thread may enqueue; the queue runs in
// phase 2 of the next step, in enqueue order, only the items present when the
// phase begins. Items whose target was destroyed are skipped.
#pragma once

#include <functional>

namespace engine {

class Object;

class MainQueue {
public:
    static void post(std::function<void()> fn);
    // Skipped when the target is destroyed before the item runs.
    static void post(Object* target, std::function<void()> fn);
    static void run();  // the step calls it; tests may too
    static size_t pending();
    static void clear();

    // The thread that created the stage (or first called markMainThread).
    static void markMainThread();
    static bool isMainThread();
};

}  // namespace engine
