// Shakes its target around where it stood when started: each step moves it
// by a fresh random offset within the strength, scaled by t (weakest at the
// start, strongest at the end); stopping, finished or early, puts it back.
// The offsets come from the C library's 48-bit generator (lrand48).
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

class SShake : public engine::ActionInterval {
public:
    // Autoreleased.
    static SShake* create(float duration, float strength);
    static SShake* createWithStrength(float duration, float strengthX, float strengthY);

    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;
    engine::Object* copy() const override;

    const engine::Vec2& getStartPosition() const { return m_start; }

private:
    SShake() : engine::ActionInterval(0) {}

    engine::Vec2 m_start;
    float m_strengthX = 0.f;
    float m_strengthY = 0.f;
};
