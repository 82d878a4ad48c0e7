/*
 * Stores a weakly held target with a member function and calls it on demand.
 */
#include "Common/Controls/ListCallback.h"

void ListCallback::set(engine::Object* target, engine::CallNDFn selector) {
    m_target.reset(target);
    m_selector = selector;
}

void ListCallback::call(engine::Object* list, engine::Node* node, void* data) const {
    engine::Object* target = m_target.get();
    if (target == nullptr || m_selector == nullptr) return;
    // Copied first: no member is read after this, so the callback may replace this one.
    const engine::CallNDFn selector = m_selector;
    list->retain();
    target->retain();
    (target->*selector)(node, data);
    target->release();
    list->release();
}
