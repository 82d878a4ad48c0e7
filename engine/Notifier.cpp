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

// One name's observers in registration order. Removed entries stay in place
// while a post walks the list and are swept out afterwards.
struct NameList {
    std::vector<EntryPtr> entries;
    size_t live = 0;
    size_t dead = 0;
    int posting = 0;  // posts walking this list

    void sweep() {
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [](const EntryPtr& e) { return !e->live; }),
            entries.end());
        dead = 0;
    }
};
using ListPtr = std::shared_ptr<NameList>;
}  // namespace

struct Notifier::Impl {
    mutable std::mutex mutex;
    std::unordered_map<std::string, ListPtr> byName;
    // Each target's own entries, so its removal costs only those.
    std::unordered_map<Object*, std::vector<EntryPtr>> byTarget;

    // Marks the entry dead in its name's list; mutex held.
    void unlinkFromName(const EntryPtr& e) {
        e->live = false;
        auto it = byName.find(e->name);
        if (it == byName.end()) return;
        NameList& list = *it->second;
        --list.live;
        ++list.dead;
        settle(it);
    }

    // Sweeps a list no post is walking once half of it is dead; drops it when empty.
    void settle(std::unordered_map<std::string, ListPtr>::iterator it) {
        NameList& list = *it->second;
        if (list.posting > 0) return;
        if (list.live == 0) {
            byName.erase(it);
            return;
        }
        if (list.dead * 2 >= list.entries.size()) list.sweep();
    }

    void unlink(const EntryPtr& e) {
        unlinkFromName(e);
        auto t = byTarget.find(e->target);
        if (t == byTarget.end()) return;
        std::vector<EntryPtr>& own = t->second;
        auto at = std::find(own.begin(), own.end(), e);
        if (at != own.end()) {
            *at = std::move(own.back());
            own.pop_back();
        }
        if (own.empty()) byTarget.erase(t);
    }

    EntryPtr find(Object* target, const std::string& name) const {
        auto it = byTarget.find(target);
        if (it == byTarget.end()) return nullptr;
        for (const EntryPtr& e : it->second)
            if (e->name == name) return e;
        return nullptr;
    }

    int removeTarget(Object* target) {
        auto it = byTarget.find(target);
        if (it == byTarget.end()) return 0;
        std::vector<EntryPtr> doomed;
        doomed.swap(it->second);
        byTarget.erase(it);
        for (const EntryPtr& e : doomed) unlinkFromName(e);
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
    ListPtr& list = m_impl->byName[name];
    if (!list) list = std::make_shared<NameList>();
    list->entries.push_back(e);
    ++list->live;
    m_impl->byTarget[target].push_back(std::move(e));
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
    // Walks the list in place: entries added meanwhile lie past `count` and
    // wait for the next post; removed ones stay until the walk ends.
    ListPtr list;
    size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        auto it = m_impl->byName.find(name);
        if (it == m_impl->byName.end()) return;
        list = it->second;
        ++list->posting;
        count = list->entries.size();
    }
    for (size_t i = 0; i < count; ++i) {
        Object* target = nullptr;
        NotifyFn fn = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_impl->mutex);
            const Entry& e = *list->entries[i];
            if (!e.live) continue;
            // A target already being destroyed gets nothing.
            if (e.target->getReferenceCount() <= 0) continue;
            if (e.sender.raw() && (!e.sender.get() || e.sender.raw() != object)) continue;
            target = e.target;
            fn = e.callback;
            target->retain();
        }
        (target->*fn)(object);
        target->release();
    }
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (--list->posting > 0) return;
    auto it = m_impl->byName.find(name);
    if (it != m_impl->byName.end() && it->second == list) {
        if (list->dead > 0) list->sweep();
        m_impl->settle(it);
    } else if (list->dead > 0) {
        list->sweep();  // dropped by a reset during the walk
    }
}

int Notifier::observerCount(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->byName.find(name);
    return it == m_impl->byName.end() ? 0 : static_cast<int>(it->second->live);
}

bool Notifier::isObserving(Object* target, const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->find(target, name) != nullptr;
}

void Notifier::reset() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    for (auto& kv : m_impl->byName)
        for (const EntryPtr& e : kv.second->entries) e->live = false;
    m_impl->byName.clear();
    m_impl->byTarget.clear();
}

}  // namespace engine
