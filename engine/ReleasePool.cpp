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
// An empty vector with the room of the largest drain (up to kSpareRoom
// objects), handed to the pool at the next one: a frame that autoreleases
// as many objects as an earlier one does not grow the pool again.
constexpr size_t kSpareRoom = 1 << 16;
std::vector<Object*>& spare() {
    static std::vector<Object*> s;
    return s;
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
    // Each drain walks its own batch: a release may autorelease more (for the
    // next drain) or even drain again.
    std::vector<Object*> batch;
    batch.swap(spare());
    batch.swap(pool());
    for (Object* obj : batch) obj->release();
    batch.clear();
    if (batch.capacity() > spare().capacity() && batch.capacity() <= kSpareRoom) spare().swap(batch);
}

size_t ReleasePool::pending() {
    return pool().size();
}

}  // namespace engine
