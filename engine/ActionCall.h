// Instant: calls a member function of a target (optionally with the node and
// a data pointer) or any callable. The target is held weakly: when it was
// destroyed, the call is skipped.
#pragma once

#include <functional>

#include "engine/ActionInstant.h"

namespace engine {

class ActionCall : public ActionInstant {
public:
    // All autoreleased.
    static ActionCall* create(Object* target, CallFn fn);
    static ActionCall* create(Object* target, CallNFn fn);  // gets the node running the action
    static ActionCall* create(Object* target, CallNDFn fn, void* data);
    static ActionCall* create(std::function<void()> fn);
    static ActionCall* createWithNode(std::function<void(Node*)> fn);
    // A callable that is skipped once `guard` was destroyed.
    static ActionCall* create(Object* guard, std::function<void()> fn);

    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override { return static_cast<Action*>(copy()); }

private:
    ActionCall() = default;

    WeakRef<Object> m_callTarget;
    bool m_hasTarget = false;
    CallFn m_fn = nullptr;
    CallNFn m_fnN = nullptr;
    CallNDFn m_fnND = nullptr;
    void* m_data = nullptr;
    std::function<void()> m_callable;
    std::function<void(Node*)> m_callableN;
};

}  // namespace engine
