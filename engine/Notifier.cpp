#include "engine/Notifier.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace engine {

namespace {
struct Entry {
    Object* target = nullptr;
    NotifyFn callback = nullptr;
    std::string name;
    WeakRef<Object> sender;  // null raw pointer: no filter
    bool live = true;        // guarded by Impl::mutex
};
using EntryPtr = std::shared_ptr<Entry>;
}  // namespace

struct Notifier::Impl {
    mutable std::mutex mutex;
    // Per name, in registration order.
    std::unordered_map<std::string, std::vector<EntryPtr>> byName;
    // Per target, how many entries it has (skips the scan for other targets).
    std::unordered_map<Object*, int> targets;

    // Unlinks the entry; mutex held.
    void unlink(const EntryPtr& e) {
        e->live = false;
        auto it = byName.find(e->name);
        if (it != byName.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), e), v.end());
            if (v.empty()) byName.erase(it);
        }
        auto t = targets.find(e->target);
        if (t != targets.end() && --t->second <= 0) targets.erase(t);
    }

    EntryPtr find(Object* target, const std::string& name) const {
        auto it = byName.find(name);
        if (it == byName.end()) return nullptr;
        for (const EntryPtr& e : it->second)
            if (e->target == target) return e;
        return nullptr;
    }

    int removeTarget(Object* target) {
        if (targets.find(target) == targets.end()) return 0;
        std::vector<EntryPtr> doomed;
        for (auto& kv : byName)
            for (const EntryPtr& e : kv.second)
                if (e->target == target) doomed.push_back(e);
        for (const EntryPtr& e : doomed) unlink(e);
        return static_cast<int>(doomed.size());
    }
};

namespace {
void onTargetGone(Object* target) {
    Notifier::get().removeAllObservers(target);
}
}  // namespace

Notifier& Notifier::get() {
    // Never destroyed: objects may die during static destruction.
    static Notifier* instance = new Notifier();
    return *instance;
}

Notifier::Notifier() : m_impl(new Impl()) {
    addTargetGoneHook(&onTargetGone);
}

void Notifier::addObserver(Object* target, NotifyFn callback, const std::string& name, Object* sender) {
    if (!target || !callback) {
        ENGINE_ASSERT(false, "Notifier::addObserver() null target or callback");
        return;
    }
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Notifier::addObserver() called off the main thread");
        WeakRef<Object> senderRef(sender);
        bool hasSender = sender != nullptr;
        MainQueue::post(target, [target, callback, name, senderRef, hasSender] {
            Object* s = senderRef.get();
            if (hasSender && !s) return;  // the sender died meanwhile
            Notifier::get().addObserver(target, callback, name, s);
        });
        return;
    }
    target->markEngineTarget();
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (m_impl->find(target, name)) return;
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->callback = callback;
    e->name = name;
    if (sender) e->sender.reset(sender);
    m_impl->byName[name].push_back(e);
    ++m_impl->targets[target];
}

void Notifier::removeObserver(Object* target, const std::string& name) {
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Notifier::removeObserver() called off the main thread");
        MainQueue::post(target, [target, name] { Notifier::get().removeObserver(target, name); });
        return;
    }
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (EntryPtr e = m_impl->find(target, name)) m_impl->unlink(e);
}

int Notifier::removeAllObservers(Object* target) {
    // Also reached from ~Object on whatever thread destroys a target.
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->removeTarget(target);
}

void Notifier::post(const std::string& name, Object* object) {
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Notifier::post() called off the main thread");
        if (object) object->retain();
        MainQueue::post([name, object] {
            Notifier::get().post(name, object);
            if (object) object->release();
        });
        return;
    }
    std::vector<EntryPtr> snapshot;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        auto it = m_impl->byName.find(name);
        if (it == m_impl->byName.end()) return;
        snapshot = it->second;
    }
    for (const EntryPtr& e : snapshot) {
        Object* target = nullptr;
        NotifyFn fn = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_impl->mutex);
            if (!e->live) continue;
            // A target already being destroyed gets nothing.
            if (e->target->getReferenceCount() <= 0) continue;
            if (e->sender.raw() && (!e->sender.get() || e->sender.raw() != object)) continue;
            target = e->target;
            fn = e->callback;
            target->retain();
        }
        (target->*fn)(object);
        target->release();
    }
}

int Notifier::observerCount(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->byName.find(name);
    return it == m_impl->byName.end() ? 0 : static_cast<int>(it->second.size());
}

bool Notifier::isObserving(Object* target, const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->find(target, name) != nullptr;
}

void Notifier::reset() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    for (auto& kv : m_impl->byName)
        for (const EntryPtr& e : kv.second) e->live = false;
    m_impl->byName.clear();
    m_impl->targets.clear();
}

}  // namespace engine
