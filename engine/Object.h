// The reference-counted base of every engine and game object, and weak handles.
//
// API changes (newest first):
//   2026-12-30  isEngineTarget.
//   2026-12-28  createAutoreleased.
//   2026-12-27  first version: Object, WeakRef, member-callback types.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class Node;

// Set while an object lives; weak handles read it. Shared between an object
// and its handles, so a handle may outlive the object.
struct LifeToken {
    std::atomic<bool> alive{true};
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Atomic; safe from any thread. A new object holds one reference.
    void retain();
    // The release that reaches zero destroys at once; below zero logs an assertion.
    void release();
    // Hands the object to the deferred-release pool (released at the end of the step).
    // From another thread: logs an assertion and goes through the main-thread queue.
    Object* autorelease();
    int getReferenceCount() const { return m_refs.load(std::memory_order_acquire); }

    // Only its holder's reference, no weak handle and no engine service
    // refer to it: the holder may reset it and use it again as a new one.
    bool isReusable() const {
        return m_refs.load(std::memory_order_acquire) == 1 && !m_hasLife.load(std::memory_order_acquire) &&
               !m_engineTarget.load(std::memory_order_acquire);
    }

    // Copy operation; the base logs an assertion and returns null.
    virtual Object* copy() const;

    // For weak handles (created on first use).
    std::shared_ptr<LifeToken> lifeToken() const;

    // The engine marks objects it holds as targets (timers, observers, queue
    // items, asynchronous loads); destroying a marked object cancels those.
    void markEngineTarget() { m_engineTarget.store(true, std::memory_order_release); }
    // Never marked: no timer, action or pause of the scheduler and the
    // action runner has named it.
    bool isEngineTarget() const { return m_engineTarget.load(std::memory_order_acquire); }

private:
    friend class ActionRunner;
    // The action runner holds the target whose actions it steps without a
    // retain: a release that would destroy the held object leaves it one
    // reference and reports it, and the runner hands it to the release pool.
    static void holdForStep(Object* obj) { s_held.store(obj, std::memory_order_relaxed); }  // null ends it
    // Also clears the report.
    static bool heldDiedDuringStep() {
        if (!s_heldDied.load(std::memory_order_relaxed)) return false;
        s_heldDied.store(false, std::memory_order_relaxed);
        return true;
    }
    // Drops one of several references; answers whether it was the last.
    bool releaseShared(int before);

    static inline std::atomic<Object*> s_held{nullptr};
    static inline std::atomic<bool> s_heldDied{false};

    std::atomic<int> m_refs{1};
    std::atomic<bool> m_engineTarget{false};
    mutable std::atomic<bool> m_hasLife{false};  // m_life was made
    mutable std::shared_ptr<LifeToken> m_life;  // guarded by a global spin of Object.cpp
};

// Hook called from ~Object for objects marked as engine targets. Engine
// services that keep targets register one at start-up.
using TargetGoneHook = void (*)(Object*);
void addTargetGoneHook(TargetGoneHook hook);

// A handle that reads null once its object is destroyed. Main-thread use.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* obj) { reset(obj); }  // NOLINT: implicit on purpose
    void reset(T* obj) {
        m_obj = obj;
        m_life = obj ? static_cast<const Object*>(obj)->lifeToken() : nullptr;
    }
    T* get() const { return (m_life && m_life->alive.load(std::memory_order_acquire)) ? m_obj : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    // The pointer as it was set, for identity comparisons even after destruction.
    T* raw() const { return m_obj; }

private:
    T* m_obj = nullptr;
    std::shared_ptr<LifeToken> m_life;
};

// Member-function callbacks, compared by identity (target, function).
using TimerFn = void (Object::*)(float dt);                 // scheduler
using NotifyFn = void (Object::*)(Object* object);          // notification observers
using CallFn = void (Object::*)();                          // call actions
using CallNFn = void (Object::*)(Node* node);               // call with the node
using CallNDFn = void (Object::*)(Node* node, void* data);  // call with node and data

// A new T kept when init(T*) succeeds (autoreleased); else released: null.
template <class T, class Init>
T* createAutoreleased(Init init) {
    T* object = new T();
    if (!init(object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine

#define ENGINE_TIMER(fn) static_cast<engine::TimerFn>(&fn)
#define ENGINE_NOTIFY(fn) static_cast<engine::NotifyFn>(&fn)
#define ENGINE_CALL(fn) static_cast<engine::CallFn>(&fn)
#define ENGINE_CALLN(fn) static_cast<engine::CallNFn>(&fn)
#define ENGINE_CALLND(fn) static_cast<engine::CallNDFn>(&fn)
