#include "engine/Object.h"

#include <atomic>
#include <mutex>

#include "engine/Log.h"
#include "engine/ReleasePool.h"

namespace engine {

namespace {
std::mutex& lifeMutex() {
    static std::mutex m;
    return m;
}
// Hooks are registered by whichever thread first creates a service and read
// by every destruction: a fixed table, written under a lock, read lock-free.
constexpr int kMaxHooks = 16;
struct HookTable {
    std::mutex addMutex;
    std::atomic<TargetGoneHook> slots[kMaxHooks] = {};
    std::atomic<int> count{0};
};
HookTable& hooks() {
    static HookTable t;
    return t;
}
}  // namespace

void addTargetGoneHook(TargetGoneHook hook) {
    if (!hook) return;
    HookTable& t = hooks();
    std::lock_guard<std::mutex> lock(t.addMutex);
    int n = t.count.load(std::memory_order_acquire);
    for (int i = 0; i < n; ++i)
        if (t.slots[i].load(std::memory_order_acquire) == hook) return;
    if (n >= kMaxHooks) {
        ENGINE_ASSERT(false, "addTargetGoneHook() too many hooks");
        return;
    }
    t.slots[n].store(hook, std::memory_order_release);
    t.count.store(n + 1, std::memory_order_release);
}

Object::Object() = default;

Object::~Object() {
    // Most objects never had a weak handle: no lock for them. A handle made
    // while the object dies is a use after free in any case.
    if (m_hasLife.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(lifeMutex());
        if (m_life) m_life->alive.store(false, std::memory_order_release);
    }
    if (m_engineTarget.load(std::memory_order_acquire)) {
        HookTable& t = hooks();
        int n = t.count.load(std::memory_order_acquire);
        for (int i = 0; i < n; ++i)
            if (TargetGoneHook h = t.slots[i].load(std::memory_order_acquire)) h(this);
    }
}

void Object::retain() {
    m_refs.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() {
    int before = m_refs.load(std::memory_order_acquire);
    if (before == 1) {
        // The only owner: nobody can retain it meanwhile, so no exchange is
        // needed. The count reads 0 while it is destroyed.
        m_refs.store(0, std::memory_order_relaxed);
    } else if (!releaseShared(before)) {
        return;
    }
    if (this == s_held.load(std::memory_order_relaxed)) {
        // Held by the action step: it lives on with the step's reference.
        m_refs.store(1, std::memory_order_release);
        s_heldDied.store(true, std::memory_order_relaxed);
        return;
    }
    delete this;
}

bool Object::releaseShared(int before) {
    while (true) {
        if (before <= 0) {
            ENGINE_ASSERT(false, "Object::release() reference count below zero");
            return false;
        }
        if (m_refs.compare_exchange_weak(before, before - 1, std::memory_order_acq_rel)) return before == 1;
    }
}

Object* Object::autorelease() {
    ReleasePool::add(this);
    return this;
}

Object* Object::copy() const {
    ENGINE_ASSERT(false, "Object::copy() not implemented for this class");
    return nullptr;
}

std::shared_ptr<LifeToken> Object::lifeToken() const {
    // Made once and kept until the object goes: once the flag shows it, it
    // is read without the lock (every draw record takes one).
    if (m_hasLife.load(std::memory_order_acquire)) return m_life;
    std::lock_guard<std::mutex> lock(lifeMutex());
    if (!m_life) {
        m_life = std::make_shared<LifeToken>();
        m_hasLife.store(true, std::memory_order_release);
    }
    return m_life;
}

}  // namespace engine
