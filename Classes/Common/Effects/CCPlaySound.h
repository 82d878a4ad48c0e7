// An instant action that plays a sound of the built-in sound table by id.
#pragma once

#include "engine/ActionInstant.h"

class CCPlaySound : public engine::ActionInstant {
public:
    // Autoreleased.
    static CCPlaySound* create(int soundId);

    void update(float t) override;
    engine::Object* copy() const override;

    int getSoundId() const { return m_soundId; }

private:
    explicit CCPlaySound(int soundId) : m_soundId(soundId) {}

    int m_soundId;
};
