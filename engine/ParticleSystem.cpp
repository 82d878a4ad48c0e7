/*
 * Counts particles from elapsed time instead of moving them. initWithFile() reads the settings;
 * update() advances two clocks, one for emission and one since the reset, and derives the emitted
 * number from the first. aliveCount() subtracts the expired ones using the second, so particles go
 * on expiring after emission stops, and draw() records the result.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectDict.h"
#include "engine/TextValue.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* p = new ParticleSystem();
    if (!p->initWithFile(plistFile)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!Node::init()) return false;
    ObjectDict* dict = Files::get().readDictionary(plistFile);
    if (!dict) {
        Log::print("ParticleSystem::initWithFile() cannot read %s", plistFile.c_str());
        return false;
    }
    TextValue* count = dict->getText("maxParticles");
    int total = count ? count->intValue() : 0;
    if (total <= 0) {
        Log::print("ParticleSystem::initWithFile() no particle count in %s", plistFile.c_str());
        dict->release();
        return false;
    }
    m_total = total;
    if (TextValue* d = dict->getText("duration")) m_duration = d->floatValue();
    if (TextValue* l = dict->getText("particleLifespan")) m_life = l->floatValue();
    // The negated test also turns NaN into 0. With a life of 0 nothing is emitted and the rate is
    // never computed.
    if (!(m_life > 0.f)) m_life = 0.f;
    if (TextValue* t = dict->getText("textureFileName")) m_texture = t->getText();
    dict->release();
    m_anchor = Vec2(0.5f, 0.5f);
    transformChanged();
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

int ParticleSystem::aliveCount() const {
    if (m_life <= 0.f) return 0;
    double rate = m_total / static_cast<double>(m_life);
    double since = m_elapsed - m_life;
    // With 100 particles, life 2 and duration 1, the rate is 50 and 50 are emitted; at 2.5 seconds
    // floor(50 x 0.5) = 25 have expired, leaving 25. The 1e-9 saves a product that rounding left
    // just under a whole number.
    int expired = since < 0 ? 0 : static_cast<int>(std::floor(rate * since + 1e-9));
    return std::max(0, m_emitted - std::min(expired, m_emitted));
}

void ParticleSystem::update(float dt) {
    m_elapsed += dt;
    if (m_active) {
        m_activeTime += dt;
        // A negative duration never ends. Cutting the clock back keeps a long last frame from
        // emitting extra particles.
        if (m_duration >= 0.f && m_activeTime >= m_duration) {
            m_activeTime = m_duration;
            m_active = false;
        }
        if (m_life > 0.f) {
            double rate = m_total / static_cast<double>(m_life);
            m_emitted = std::min(m_total, static_cast<int>(std::floor(rate * m_activeTime + 1e-9)));
        }
    }
    // Waits for the last particle to expire. The removal comes last, as it could drop the final
    // reference to this object.
    if (!m_active && m_autoRemove && aliveCount() == 0 && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_activeTime = 0;
    m_elapsed = 0;
    m_emitted = 0;
}

void ParticleSystem::stopSystem() {
    m_active = false;
}

void ParticleSystem::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    DrawRecord& r = rec.start(this, DrawRecorder::kinds().particles);
    r.texture = m_texture;
    r.count = aliveCount();
    rec.finish(r);
}

}  // namespace engine
