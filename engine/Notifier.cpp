#include "engine/Notifier.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <atomic>
#include <mutex>
#include <thread>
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
    // Written under Impl::mutex; read without it by a run of posts.
    std::atomic<bool> live{true};
};
using EntryPtr = std::shared_ptr<Entry>;

// One name's observers in registration order. Removed entries stay in place
// while a post walks the list and are swept out afterwards.
struct NameList {
    std::vector<EntryPtr> entries;
    size_t live = 0;
    size_t dead = 0;
    int posting = 0;  // posts walking this list
    std::string name;
    bool retired = false;  // dropped by a reset while a post walked it
    bool numeric = false;  // the name is `id` in decimal
    int id = 0;

    void sweep() {
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [](const EntryPtr& e) { return !e->live.load(std::memory_order_relaxed); }),
            entries.end());
        dead = 0;
    }
};
using ListPtr = std::shared_ptr<NameList>;

// True when `name` is an int written as "%d" writes it (no sign but '-', no
// leading zero, no blanks): such names are also found by their number.
// The centre's lock: held only for a few loads and stores, never across a
// callback, and taken twice per post; a spin is cheaper than a mutex here.
class SpinLock {
public:
    void lock() {
        for (int spins = 0; m_held.exchange(true, std::memory_order_acquire);) {
            while (m_held.load(std::memory_order_relaxed)) {
                if (++spins < 64) {
#if defined(__x86_64__) || defined(__i386__)
                    __builtin_ia32_pause();
#endif
                } else {
                    std::this_thread::yield();
                }
            }
        }
    }
    void unlock() { m_held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_held{false};
};

bool decimalName(const std::string& name, int* id) {
    const size_t n = name.size();
    if (n == 0) return false;
    const size_t i = name[0] == '-' ? 1 : 0;
    if (n - i == 0 || n - i > 10) return false;
    if (name[i] == '0' && (n - i > 1 || i == 1)) return false;
    long long v = 0;
    for (size_t k = i; k < n; ++k) {
        if (name[k] < '0' || name[k] > '9') return false;
        v = v * 10 + (name[k] - '0');
    }
    if (i == 1) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    *id = static_cast<int>(v);
    return true;
}
}  // namespace

struct Notifier::Impl {
    mutable SpinLock mutex;
    // Lists last found by their ids, by the id's low bits (an entry is
    // cleared when its list is dropped).
    static constexpr size_t kIdCache = 16;
    NameList* idCache[kIdCache] = {};
    // Lists dropped by a reset while a post walked them: kept until it ends.
    std::vector<ListPtr> retired;
    // Bumped under the lock by every addition, removal and reset: a run of
    // posts that sees it unchanged may go on without the lock.
    std::atomic<uint64_t> changes{0};
    std::unordered_map<std::string, ListPtr> byName;
    // The lists whose names are decimal ids, by the id (the same lists).
    std::unordered_map<int, ListPtr> byId;
    // Each target's own entries, so its removal costs only those.
    std::unordered_map<Object*, std::vector<EntryPtr>> byTarget;

    // Marks the entry dead in its name's list; mutex held.
    void unlinkFromName(const EntryPtr& e) {
        e->live.store(false, std::memory_order_release);
        changes.fetch_add(1, std::memory_order_release);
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
            if (list.numeric) {
                auto id = byId.find(list.id);
                if (id != byId.end() && id->second.get() == &list) byId.erase(id);
            }
            NameList*& cached = idCache[cacheSlot(list.id)];
            if (cached == &list) cached = nullptr;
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

    // Walks the list in place: entries added meanwhile lie past `count` and
    // wait for the next post; removed ones stay until the walk ends. Entered
    // with the lock held; one lock per observer reached (the check of the
    // next observer shares it with the end of the previous one).
    void walk(NameList* list, Object* object, std::unique_lock<SpinLock>& lock) {
        ++list->posting;
        const size_t count = list->entries.size();
        size_t i = 0;
        for (;;) {
            Object* target = nullptr;
            NotifyFn fn = nullptr;
            for (; i < count && target == nullptr; ++i) {
                const Entry& e = *list->entries[i];
                if (!e.live.load(std::memory_order_relaxed)) continue;
                // A target already being destroyed gets nothing.
                if (e.target->getReferenceCount() <= 0) continue;
                if (e.sender.raw() && (!e.sender.get() || e.sender.raw() != object)) continue;
                target = e.target;
                fn = e.callback;
                target->retain();
            }
            if (target == nullptr) break;
            lock.unlock();
            (target->*fn)(object);
            target->release();
            lock.lock();
        }
        finish(list);
    }

    // Posts each object in turn under the list of the id it is made with,
    // `after` running after each. The lists met are held (walked) for the
    // whole run, a few at a time, so their entries stay in place: between
    // posts, and between the observers of one post, the lock is taken only
    // when something changed meanwhile or an id is met for the first time.
    struct Held {
        int id;
        NameList* list;  // null: nobody observes the id
        size_t count;    // entries a post reaches (added later wait)
    };
    static constexpr size_t kHeld = 8;

    // Lock held.
    void refreshHeld(Held* held, size_t n, uint64_t& seen) {
        for (size_t k = 0; k < n; ++k) {
            Held& h = held[k];
            if (h.list != nullptr && h.list->retired) {
                finish(h.list);
                h.list = nullptr;
            }
            if (h.list == nullptr) {
                h.list = findById(h.id);
                if (h.list != nullptr) ++h.list->posting;
            }
            h.count = h.list != nullptr ? h.list->entries.size() : 0;
        }
        seen = changes.load(std::memory_order_relaxed);
    }

    // The innermost run's kept target (see run); null outside runs.
    Object** keptSlot = nullptr;

    // Releases the target a run kept past its callback. Its destruction, if
    // this was the last reference, may change the lists.
    static void dropKept(Object*& kept) {
        Object* t = kept;
        kept = nullptr;
        if (t != nullptr) t->release();
    }

    void run(size_t n, Object* (*make)(void*, int*), void (*after)(Object*, void*), void* ctx) {
        Held held[kHeld];
        size_t nHeld = 0;
        size_t evict = 0;
        // The last observer's target stays held after its callback while
        // somebody else still holds it too, so that a run of posts to one
        // target retains and releases it once, not per post. Only the run's
        // own steps (`after`, `make`) can run meanwhile; it is released
        // before any other target's callback, and at once when the run's
        // reference is its last, so it is destroyed when a single post would
        // have destroyed it.
        Object* kept = nullptr;
        Object** outerSlot = keptSlot;
        keptSlot = &kept;
        struct Restore {
            Impl* impl;
            Object** outer;
            Object*& kept;
            ~Restore() {
                impl->keptSlot = outer;
                dropKept(kept);
            }
        } restore{this, outerSlot, kept};
        uint64_t seen = changes.load(std::memory_order_acquire);
        for (size_t k = 0; k < n; ++k) {
            int id = 0;
            Object* object = make(ctx, &id);
            if (changes.load(std::memory_order_acquire) != seen) {
                std::lock_guard<SpinLock> lock(mutex);
                refreshHeld(held, nHeld, seen);
            }
            Held* h = nullptr;
            for (size_t i = 0; i < nHeld; ++i) {
                if (held[i].id == id) {
                    h = &held[i];
                    break;
                }
            }
            if (h == nullptr) {
                std::lock_guard<SpinLock> lock(mutex);
                if (nHeld < kHeld) {
                    h = &held[nHeld++];
                } else {
                    h = &held[evict];
                    evict = (evict + 1) % kHeld;
                    if (h->list != nullptr) finish(h->list);
                }
                h->id = id;
                h->list = nullptr;
                refreshHeld(held, nHeld, seen);
            }
            // Entries added from here on wait for the next post.
            const size_t upTo = h->count;
            for (size_t i = 0; h->list != nullptr && i < upTo; ++i) {
                const Entry& e = *h->list->entries[i];
                if (!e.live.load(std::memory_order_acquire)) continue;
                Object* target = e.target;
                if (kept != nullptr && (kept != target || kept->getReferenceCount() == 1)) {
                    // Released before anything else is looked at: its
                    // destruction may take other observers with it.
                    dropKept(kept);
                    if (changes.load(std::memory_order_acquire) != seen) {
                        NameList* before = h->list;
                        std::lock_guard<SpinLock> lock(mutex);
                        refreshHeld(held, nHeld, seen);
                        if (h->list != before) break;
                    }
                    if (!e.live.load(std::memory_order_acquire)) continue;
                }
                if (target->getReferenceCount() <= 0) continue;
                if (e.sender.raw() && (!e.sender.get() || e.sender.raw() != object)) continue;
                if (kept != target) {
                    target->retain();
                    kept = target;
                }
                (target->*e.callback)(object);
                if (target->getReferenceCount() == 1) dropKept(kept);  // the last reference: gone now
                if (changes.load(std::memory_order_acquire) != seen) {
                    NameList* before = h->list;
                    std::lock_guard<SpinLock> lock(mutex);
                    refreshHeld(held, nHeld, seen);
                    if (h->list != before) break;  // dropped by a reset: this post ends
                }
            }
            if (after) after(object, ctx);
        }
        dropKept(kept);
        if (nHeld == 0) return;
        std::lock_guard<SpinLock> lock(mutex);
        for (size_t i = 0; i < nHeld; ++i)
            if (held[i].list != nullptr) finish(held[i].list);
    }

    // Lock held.
    static size_t cacheSlot(int id) { return static_cast<unsigned>(id) % kIdCache; }
    NameList* findById(int id) {
        NameList*& cached = idCache[cacheSlot(id)];
        if (cached != nullptr && cached->id == id) return cached;
        auto it = byId.find(id);
        if (it == byId.end()) return nullptr;
        cached = it->second.get();
        return cached;
    }

    // The end of a walk; lock held.
    void finish(NameList* list) {
        if (--list->posting > 0) return;
        if (list->dead == 0 && list->live > 0 && !list->retired) return;  // nothing to sweep or drop
        auto it = byName.find(list->name);
        if (it != byName.end() && it->second.get() == list) {
            if (list->dead > 0) list->sweep();
            settle(it);
            return;
        }
        // Dropped by a reset during the walk: now it can go.
        for (size_t k = 0; k < retired.size(); ++k) {
            if (retired[k].get() != list) continue;
            retired[k] = std::move(retired.back());
            retired.pop_back();
            break;
        }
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
    std::lock_guard<SpinLock> lock(m_impl->mutex);
    if (m_impl->find(target, name)) return;
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->callback = callback;
    e->name = name;
    if (sender) e->sender.reset(sender);
    ListPtr& list = m_impl->byName[name];
    if (!list) {
        list = std::make_shared<NameList>();
        list->name = name;
        if (decimalName(name, &list->id)) {
            list->numeric = true;
            m_impl->byId[list->id] = list;
        }
    }
    list->entries.push_back(e);
    ++list->live;
    m_impl->changes.fetch_add(1, std::memory_order_release);
    m_impl->byTarget[target].push_back(std::move(e));
}

void Notifier::removeObserver(Object* target, const std::string& name) {
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Notifier::removeObserver() called off the main thread");
        MainQueue::post(target, [target, name] { Notifier::get().removeObserver(target, name); });
        return;
    }
    std::lock_guard<SpinLock> lock(m_impl->mutex);
    if (EntryPtr e = m_impl->find(target, name)) m_impl->unlink(e);
}

int Notifier::removeAllObservers(Object* target) {
    // Also reached from ~Object on whatever thread destroys a target.
    std::lock_guard<SpinLock> lock(m_impl->mutex);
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
    std::unique_lock<SpinLock> lock(m_impl->mutex);
    auto it = m_impl->byName.find(name);
    if (it == m_impl->byName.end()) return;
    m_impl->walk(it->second.get(), object, lock);
}

void Notifier::postId(int id, Object* object) {
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Notifier::postId() called off the main thread");
        if (object) object->retain();
        MainQueue::post([id, object] {
            Notifier::get().postId(id, object);
            if (object) object->release();
        });
        return;
    }
    std::unique_lock<SpinLock> lock(m_impl->mutex);
    NameList* list = m_impl->findById(id);
    if (list == nullptr) return;
    m_impl->walk(list, object, lock);
}

void Notifier::postIdEach(int id, size_t count, Object* (*make)(void*), void (*after)(Object*, void*),
                          void* context) {
    if (make == nullptr) return;
    if (!MainQueue::isMainThread()) {
        for (size_t k = 0; k < count; ++k) {
            Object* object = make(context);
            postId(id, object);  // asserts and goes through the main queue
            if (after) after(object, context);
        }
        return;
    }
    // One id for every object: the run of mixed ids with a fixed id.
    struct Fixed {
        int id;
        Object* (*make)(void*);
        void (*after)(Object*, void*);
        void* context;
    } fixed{id, make, after, context};
    Object* (*makeFixed)(void*, int*) = [](void* c, int* outId) {
        Fixed* f = static_cast<Fixed*>(c);
        *outId = f->id;
        return f->make(f->context);
    };
    void (*afterFixed)(Object*, void*) = nullptr;
    if (after)
        afterFixed = [](Object* o, void* c) {
            Fixed* f = static_cast<Fixed*>(c);
            f->after(o, f->context);
        };
    m_impl->run(count, makeFixed, afterFixed, &fixed);
}

void Notifier::postEachById(size_t count, Object* (*make)(void*, int*), void (*after)(Object*, void*),
                            void* context) {
    if (make == nullptr) return;
    if (!MainQueue::isMainThread()) {
        for (size_t k = 0; k < count; ++k) {
            int id = 0;
            Object* object = make(context, &id);
            postId(id, object);  // asserts and goes through the main queue
            if (after) after(object, context);
        }
        return;
    }
    m_impl->run(count, make, after, context);
}

void Notifier::releaseKeptTarget() {
    if (m_impl->keptSlot != nullptr) Impl::dropKept(*m_impl->keptSlot);
}

int Notifier::observerCount(const std::string& name) const {
    std::lock_guard<SpinLock> lock(m_impl->mutex);
    auto it = m_impl->byName.find(name);
    return it == m_impl->byName.end() ? 0 : static_cast<int>(it->second->live);
}

bool Notifier::isObserving(Object* target, const std::string& name) const {
    std::lock_guard<SpinLock> lock(m_impl->mutex);
    return m_impl->find(target, name) != nullptr;
}

void Notifier::reset() {
    std::lock_guard<SpinLock> lock(m_impl->mutex);
    for (auto& kv : m_impl->byName) {
        for (const EntryPtr& e : kv.second->entries) e->live.store(false, std::memory_order_release);
        if (kv.second->posting > 0) {
            kv.second->retired = true;
            m_impl->retired.push_back(kv.second);
        }
    }
    for (NameList*& cached : m_impl->idCache) cached = nullptr;
    m_impl->changes.fetch_add(1, std::memory_order_release);
    m_impl->byName.clear();
    m_impl->byId.clear();
    m_impl->byTarget.clear();
}

}  // namespace engine
