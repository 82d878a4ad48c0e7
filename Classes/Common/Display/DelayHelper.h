// A one-shot timer node: `delay` seconds after it enters the running scene
// (or after initData while it is in it) it calls the target's function and
// then removes itself from its parent. Leaving the scene cancels it. The
// target is not retained; a destroyed one is skipped. Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Object.h"

class DelayHelper : public engine::Node {
public:
    // Autoreleased; null for a negative delay, a null target or no function.
    static DelayHelper* create(float delay, engine::Object* target, engine::CallFn function);

    void initData(float delay, engine::Object* target, engine::CallFn function);
    float getDelay() const { return m_delay; }

    void onEnter() override;
    void onExit() override;

private:
    void start();
    void onCallback(float dt);

    float m_delay = -1.f;
    engine::WeakRef<engine::Object> m_target;
    engine::CallFn m_function = nullptr;
};
