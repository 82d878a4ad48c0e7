/*
 * Passes closures from any thread to the one that calls run(), through a single list under a
 * mutex. Both run() and clear() swap the list out and work on it unlocked, so a closure may post
 * again without deadlock. An item posted with a target holds its life token, which run() checks
 * before the call.
 */
#include "engine/MainQueue.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Object.h"

namespace engine {

namespace {
struct Item {
    std::function<void()> fn;
    std::shared_ptr<LifeToken> life;  // null: no target
};
struct QueueState {
    std::mutex mutex;
    std::vector<Item> items;
    // The first thread to use the queue, until markMainThread() overwrites it.
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};
// Never destroyed: threads still running at exit may post their results.
QueueState& q() {
    static QueueState* s = new QueueState();
    return *s;
}
}  // namespace

void MainQueue::post(std::function<void()> fn) {
    QueueState& s = q();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.items.push_back(Item{std::move(fn), nullptr});
}

void MainQueue::post(Object* target, std::function<void()> fn) {
    // Taken here, so the target must be alive during the post; later only the token is read.
    std::shared_ptr<LifeToken> life = target ? target->lifeToken() : nullptr;
    QueueState& s = q();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.items.push_back(Item{std::move(fn), std::move(life)});
}

void MainQueue::run() {
    // Every frame runs this: an empty queue costs the lock and nothing else.
    std::vector<Item> batch;
    {
        QueueState& s = q();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.items.empty()) return;
        // Items posted by this batch wait for the next run().
        batch.swap(s.items);
    }
    for (Item& item : batch) {
        // Tested per item: an earlier one may have destroyed the target.
        if (item.life && !item.life->alive.load(std::memory_order_acquire)) continue;
        if (item.fn) item.fn();
    }
}

size_t MainQueue::pending() {
    QueueState& s = q();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.items.size();
}

void MainQueue::clear() {
    std::vector<Item> dropped;  // destroyed unlocked: captures may post again
    {
        QueueState& s = q();
        std::lock_guard<std::mutex> lock(s.mutex);
        dropped.swap(s.items);
    }
}

void MainQueue::markMainThread() {
    q().mainThread.store(std::this_thread::get_id(), std::memory_order_release);
}

bool MainQueue::isMainThread() {
    return q().mainThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

}  // namespace engine
