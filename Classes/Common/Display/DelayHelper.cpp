/*
 * Setting the data on a running node and entering the scene both lead to start, which arms one
 * one-shot timer from the stored delay, target and function.
 */
#include "Common/Display/DelayHelper.h"

DelayHelper* DelayHelper::create(float delay, engine::Object* target, engine::CallFn function) {
    if (delay < 0 || target == nullptr || function == nullptr) return nullptr;
    DelayHelper* helper = new DelayHelper();
    helper->init();
    helper->initData(delay, target, function);
    helper->autorelease();
    return helper;
}

void DelayHelper::initData(float delay, engine::Object* target, engine::CallFn function) {
    m_delay = delay;
    m_target.reset(target);
    m_function = function;
    // Outside the scene the values are only stored; onEnter arms the timer later.
    if (isRunning()) start();
}

void DelayHelper::start() {
    if (m_delay < 0 || m_target.raw() == nullptr || m_function == nullptr) return;
    // A timer still pending is dropped first, so a second initData restarts the full delay with
    // the new values.
    unschedule(ENGINE_TIMER(DelayHelper::onCallback));
    scheduleOnce(ENGINE_TIMER(DelayHelper::onCallback), m_delay);
}

void DelayHelper::onEnter() {
    engine::Node::onEnter();
    start();
}

void DelayHelper::onExit() {
    unschedule(ENGINE_TIMER(DelayHelper::onCallback));
    engine::Node::onExit();
}

void DelayHelper::onCallback(float) {
    retain();  // the call may reset the parent
    if (engine::Object* target = m_target.get()) (target->*m_function)();
    removeFromParentAndCleanup(true);
    release();
}
