#include "engine/Object.h"

#include <mutex>
#include <vector>

#include "engine/Log.h"
#include "engine/ReleasePool.h"

namespace engine {

namespace {
std::mutex& lifeMutex() {
    static std::mutex m;
    return m;
}
std::vector<TargetGoneHook>& hooks() {
    static std::vector<TargetGoneHook> h;
    return h;
}
}  // namespace

void addTargetGoneHook(TargetGoneHook hook) {
    for (TargetGoneHook h : hooks())
        if (h == hook) return;
    hooks().push_back(hook);
}

Object::Object() = default;

Object::~Object() {
    {
        std::lock_guard<std::mutex> lock(lifeMutex());
        if (m_life) m_life->alive.store(false, std::memory_order_release);
    }
    if (m_engineTarget.load(std::memory_order_acquire))
        for (TargetGoneHook h : hooks()) h(this);
}

void Object::retain() {
    m_refs.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() {
    int before = m_refs.load(std::memory_order_acquire);
    while (true) {
        if (before <= 0) {
            ENGINE_ASSERT(false, "Object::release() reference count below zero");
            return;
        }
        if (m_refs.compare_exchange_weak(before, before - 1, std::memory_order_acq_rel)) break;
    }
    if (before == 1) delete this;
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
    std::lock_guard<std::mutex> lock(lifeMutex());
    if (!m_life) m_life = std::make_shared<LifeToken>();
    return m_life;
}

}  // namespace engine
