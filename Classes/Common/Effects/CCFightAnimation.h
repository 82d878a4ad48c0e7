// An instant action that plays an effect animation of the effect table
// (table 57) at its target: after the delay the animation runs once on a new
// BaseAnimate added to the target (gone after its last frame), turned and
// scaled as given; with sound on, the row's "SoudID" plays at once.
#pragma once

#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionInstant.h"
#include "engine/Geometry.h"

class CCFightAnimation : public engine::ActionInstant {
public:
    // Autoreleased.
    static CCFightAnimation* create(AnimateType type, float delay, const engine::Vec2& hitPosition,
                                    bool playSound, float rotation = 0.f,
                                    const engine::Vec2& scale = engine::Vec2(1.f, 1.f));

    void update(float t) override;
    engine::Object* copy() const override;

    AnimateType getAnimateType() const { return m_type; }
    float getDelay() const { return m_delay; }
    const engine::Vec2& getHitPosition() const { return m_hitPosition; }
    float getRotation() const { return m_rotation; }
    const engine::Vec2& getScale() const { return m_scale; }
    bool isPlaySound() const { return m_playSound; }

private:
    CCFightAnimation(AnimateType type, float delay, const engine::Vec2& hitPosition, float rotation,
                     const engine::Vec2& scale, bool playSound)
        : m_type(type),
          m_delay(delay),
          m_hitPosition(hitPosition),
          m_rotation(rotation),
          m_scale(scale),
          m_playSound(playSound) {}

    AnimateType m_type;
    float m_delay;
    engine::Vec2 m_hitPosition;
    float m_rotation;
    engine::Vec2 m_scale;
    bool m_playSound;
};
