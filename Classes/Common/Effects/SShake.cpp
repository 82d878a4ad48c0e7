/*
 * Jitters a node around a remembered position. Starting stores where the node stands, and each
 * update sets that position plus a fresh offset, so offsets do not add up from step to step.
 * Stopping sets the stored position again.
 */
#include "Common/Effects/SShake.h"

#include <cmath>
#include <cstdlib>

#include "engine/Node.h"

namespace {

// A draw in [a, b).
float randomBetween(float a, float b) {
    return (b - a) * static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0) + a;
}

}  // namespace

SShake* SShake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

SShake* SShake::createWithStrength(float duration, float strengthX, float strengthY) {
    SShake* action = new SShake();
    if (!action->initWithDuration(duration, strengthX, strengthY)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool SShake::initWithDuration(float duration, float strengthX, float strengthY) {
    // NaN fails every comparison, so the test for a negative alone would let it through; both
    // cases become 0.
    m_duration = (std::isnan(duration) || duration < 0.f) ? 0.0 : duration;
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return true;
}

void SShake::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void SShake::update(float t) {
    if (!m_target) return;
    // With strength 10 and t = 0.5 the offset stays within 5 either way.
    const float dx = randomBetween(-m_strengthX, m_strengthX) * t;
    const float dy = randomBetween(-m_strengthY, m_strengthY) * t;
    m_target->setPosition(m_start + engine::Vec2(dx, dy));
}

void SShake::stop() {
    // Done before the base class's stop, while m_target is still at hand.
    if (m_target) m_target->setPosition(m_start);
    engine::ActionInterval::stop();
}

engine::Object* SShake::copy() const {
    SShake* action = new SShake();
    action->initWithDuration(static_cast<float>(m_duration), m_strengthX, m_strengthY);
    action->setTag(m_tag);
    // The start position is not copied; the copy takes its own when started.
    return action;
}
