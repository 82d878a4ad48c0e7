/*
 * Keeps the weak reference and resolves it on each call, so adapters never cache a control
 * pointer.
 */
#include "UI/Dialog/Guide/GuideControlEvent.h"

#include "engine/Node.h"

GuideControlEvent::GuideControlEvent(engine::Node* control, int parentLevel)
    : m_control(control), m_parentLevel(parentLevel) {}

engine::Node* GuideControlEvent::runningControl() const {
    engine::Node* c = m_control.get();
    return c && c->isRunning() ? c : nullptr;
}
