#include "engine/ReleasePool.h"

#include <vector>

#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Object.h"

namespace engine {

namespace {
std::vector<Object*>& pool() {
    static std::vector<Object*> p;
    return p;
}
}  // namespace

void ReleasePool::add(Object* obj) {
    if (!obj) return;
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "ReleasePool::add() called off the main thread");
        MainQueue::post([obj] { pool().push_back(obj); });
        return;
    }
    pool().push_back(obj);
}

void ReleasePool::drain() {
    std::vector<Object*> batch;
    batch.swap(pool());
    for (Object* obj : batch) obj->release();
}

size_t ReleasePool::pending() {
    return pool().size();
}

}  // namespace engine
