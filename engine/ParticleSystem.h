// A particle system from a property-list file: particle count
// ("maxParticles"), emitter duration ("duration", -1 forever), particle life
// ("particleLifespan") and texture name ("textureFileName"); other keys are
// ignored. Only counts are simulated, without random numbers: rate = count /
// life, emitted = floor(rate x active time) capped at the count, alive =
// emitted minus expired. The per-frame update hook is scheduled on enter;
// game code may stop it and schedule it again. One "particles" draw record
// carries the alive count.
#pragma once

#include <string>

#include "engine/Blending.h"
#include "engine/Node.h"
#include "engine/SharedString.h"

namespace engine {

class ParticleSystem : public Node, public Blending {
public:
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    // Autoreleased; null (one log line) when the file is missing or gives no
    // particle count.
    static ParticleSystem* create(const std::string& plistFile);

    void onEnter() override;
    void update(float dt) override;
    void draw() override;

    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_active; }
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }

    int getTotalParticles() const { return m_total; }
    float getDuration() const { return m_duration; }
    float getLife() const { return m_life; }
    const std::string& getTextureName() const { return m_texture.str(); }
    int emittedCount() const { return m_emitted; }
    int aliveCount() const;

private:
    bool initWithFile(const std::string& plistFile);

    int m_total = 0;
    float m_duration = -1.f;
    float m_life = 1.f;
    SharedString m_texture;
    PositionType m_positionType = PositionType::Free;
    bool m_active = true;
    bool m_autoRemove = false;
    double m_activeTime = 0;  // emission time
    double m_elapsed = 0;     // since the reset
    int m_emitted = 0;
};

}  // namespace engine
