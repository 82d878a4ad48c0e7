/*
 * Computes a scroll offset one frame at a time. locateToAction or listAction sets up a motion, and
 * run then advances it with locateToRun or listRun until m_running drops. The list motion moves
 * forward through glide, brake and spring, and keeps its own offset, so the argument of run counts
 * only while no motion runs.
 */
#include "Common/Controls/SAction.h"

#include <cmath>

namespace {
// Speeds below this end a motion (compared in double precision).
constexpr double kRest = 0.001;
// Braking gives way to the spring once the speed falls below this many units a frame.
constexpr double kSpringFrom = 2.0;

bool resting(float v) {
    return std::fabs(static_cast<double>(v)) < kRest;
}
}  // namespace

void SAction::locateToAction(float from, float to, float duration) {
    m_mode = kModeLocate;
    m_frame = 0.f;
    m_from = from;
    m_to = to;
    m_frameCount = duration * kFramesPerSecond;
    m_running = true;
}

void SAction::listAction(float offset, float boundA, float boundB, float speed) {
    m_mode = kModeList;
    m_running = true;
    m_boundA = boundA;
    m_boundB = boundB;
    m_offset = offset;
    m_insideDecay = kInsideDecay;
    m_outsideDecay = kOutsideDecay;
    m_springFactor = kSpringFactor;
    // The bounds themselves count as outside, so a release exactly on one goes to the spring.
    if (getInline()) {
        if (speed == 0.f) {
            m_running = false;
            return;
        }
        m_phase = kPhaseGlide;
        const float low = boundA < boundB ? boundA : boundB;
        const float high = boundA < boundB ? boundB : boundA;
        // The bound the list is heading for, so a glide that overshoots springs back to the one it
        // crossed.
        m_target = speed < 0.f ? low : high;
    } else {
        m_phase = kPhaseSpring;
        // The nearer bound; a tie goes to boundA.
        m_target = std::fabs(offset - boundA) > std::fabs(offset - boundB) ? boundB : boundA;
    }
    m_velocity = speed / 2.f;
}

float SAction::run(float offset) {
    if (!m_running) return offset;
    if (m_mode == kModeLocate) return locateToRun();
    if (m_mode == kModeList) return listRun();
    return offset;
}

bool SAction::getInline() const {
    const float low = m_boundA < m_boundB ? m_boundA : m_boundB;
    const float high = m_boundA < m_boundB ? m_boundB : m_boundA;
    return m_offset > low && m_offset < high;
}

float SAction::locateToRun() {
    if (m_frame < m_frameCount) m_frame += 1.f;
    // A move of no (or a negative) length lands on its end at once.
    float t = 1.f;
    if (m_frameCount > 0.f) {
        const float p = m_frame / m_frameCount;
        t = p <= 1.f ? p : 1.f;
    }
    // The square root starts fast and slows down: from 0 to 100 over 40 frames, frame 10 is
    // already at 50.
    const float value = m_from + (m_to - m_from) * std::sqrt(t);
    if (m_frame >= m_frameCount) m_running = false;
    return value;
}

// The phases are tested in order, so a change of phase takes effect in the same frame. With bounds
// -300 and 0, offset -100 and speed -8, the velocity starts at -4; the first frame makes it -3.8,
// moves to -103.8 and returns -103.
float SAction::listRun() {
    if (m_phase == kPhaseGlide) {
        if (getInline()) {
            m_velocity *= m_insideDecay;
            if (resting(m_velocity)) m_running = false;
        } else {
            m_phase = kPhaseBrake;
        }
    }
    if (m_phase == kPhaseBrake) {
        // An overshoot at 10 a frame slows to 7.5, 5.6, 4.2, 3.2, 2.4 and 1.8, and there the
        // spring takes over.
        m_velocity *= m_outsideDecay;
        if (resting(m_velocity)) {
            m_running = false;
        } else if (std::fabs(static_cast<double>(m_velocity)) < kSpringFrom) {
            m_phase = kPhaseSpring;
        }
    }
    if (m_phase == kPhaseSpring) {
        // Covers a tenth of the remaining distance each frame, so it ends within about 0.01 of the
        // bound; returning m_target removes that remainder.
        m_velocity = (m_target - m_offset) * m_springFactor;
        if (resting(m_velocity)) {
            m_running = false;
            return m_target;
        }
    }
    m_offset += m_velocity;
    // Only the result is truncated. m_offset keeps its fraction, or slow motion would lose it
    // every frame.
    return std::trunc(m_offset);
}
