/*
 * Holds one callback and runs it when update is called, whatever t is. The create functions each
 * fill one callback slot, and update calls the first slot that is set. A target, where one was
 * given, is looked up again at call time, so the action can outlive it.
 */
#include "engine/ActionCall.h"

#include "engine/Log.h"

namespace engine {

namespace {
ActionCall* finish(ActionCall* a) {
    a->autorelease();
    return a;
}
}  // namespace

ActionCall* ActionCall::create(Object* target, CallFn fn) {
    ActionCall* a = new ActionCall();
    a->m_callTarget.reset(target);
    // Tells a target that is gone from none having been given; without it, update could not know
    // when to skip.
    a->m_hasTarget = true;
    a->m_fn = fn;
    return finish(a);
}

ActionCall* ActionCall::create(Object* target, CallNFn fn) {
    ActionCall* a = new ActionCall();
    a->m_callTarget.reset(target);
    a->m_hasTarget = true;
    a->m_fnN = fn;
    return finish(a);
}

ActionCall* ActionCall::create(Object* target, CallNDFn fn, void* data) {
    ActionCall* a = new ActionCall();
    a->m_callTarget.reset(target);
    a->m_hasTarget = true;
    a->m_fnND = fn;
    // Only the pointer is kept, so the data must stay valid until the callback has run.
    a->m_data = data;
    return finish(a);
}

ActionCall* ActionCall::create(std::function<void()> fn) {
    ActionCall* a = new ActionCall();
    a->m_callable = std::move(fn);
    return finish(a);
}

ActionCall* ActionCall::createWithNode(std::function<void(Node*)> fn) {
    ActionCall* a = new ActionCall();
    a->m_callableN = std::move(fn);
    return finish(a);
}

// The guard is not passed to the function; it only decides whether the function still runs.
ActionCall* ActionCall::create(Object* guard, std::function<void()> fn) {
    ActionCall* a = new ActionCall();
    a->m_callTarget.reset(guard);
    a->m_hasTarget = true;
    a->m_callable = std::move(fn);
    return finish(a);
}

void ActionCall::update(float) {
    Object* target = m_callTarget.get();
    if (m_hasTarget && !target) return;  // destroyed: skipped
    Node* node = m_target;
    // Holds the target through the call, so a callback that drops its last other reference does
    // not destroy the object whose method is running. The matching release comes after the call
    // and may be the one that destroys it.
    if (target) target->retain();
    if (m_fn && target)
        (target->*m_fn)();
    else if (m_fnN && target)
        (target->*m_fnN)(node);
    else if (m_fnND && target)
        (target->*m_fnND)(node, m_data);
    else if (m_callable)
        m_callable();
    else if (m_callableN)
        m_callableN(node);
    if (target) target->release();
}

Object* ActionCall::copy() const {
    ActionCall* a = new ActionCall();
    a->m_callTarget = m_callTarget;
    a->m_hasTarget = m_hasTarget;
    a->m_fn = m_fn;
    a->m_fnN = m_fnN;
    a->m_fnND = m_fnND;
    // The copy hands its callback the same data block, as only the pointer is duplicated.
    a->m_data = m_data;
    a->m_callable = m_callable;
    a->m_callableN = m_callableN;
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
