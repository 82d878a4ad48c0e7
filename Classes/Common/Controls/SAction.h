// The scroll offset of a one-axis scroll view, frame by frame. A plain
// object the scroll view owns: it starts a motion, then every frame passes
// its offset to run() and sets the offset that comes back.
//
// Two motions: a timed move to an offset ("locate", square-root ease) and
// the inertial list motion after a drag (glide inside the range, brake
// outside it, spring back to a bound). Main thread only; no allocation.
#pragma once

class SAction {
public:
    enum Mode { kModeLocate = 0, kModeList = 1 };
    enum Phase { kPhaseGlide = 0, kPhaseBrake = 1, kPhaseSpring = 2 };

    static constexpr float kFramesPerSecond = 60.f;
    static constexpr float kInsideDecay = 0.95f;
    static constexpr float kOutsideDecay = 0.75f;
    static constexpr float kSpringFactor = 0.1f;

    SAction() = default;

    // A move from `from` to `to` over duration x 60 frames.
    void locateToAction(float from, float to, float duration);
    // Inertia after a release at `offset` with `speed` (offset change per
    // frame x 2); boundA and boundB are the ends of the allowed range.
    void listAction(float offset, float boundA, float boundB, float speed);

    // One frame: the new offset; the argument comes back unchanged while idle.
    float run(float offset);
    void stop() { m_running = false; }
    bool isRuning() const { return m_running; }
    // The list motion's offset lies strictly between the two bounds.
    bool getInline() const;

    int getMode() const { return m_mode; }
    int getPhase() const { return m_phase; }
    float getVelocity() const { return m_velocity; }
    float getTargetBound() const { return m_target; }

private:
    float locateToRun();
    float listRun();

    float m_frame = 0.f;
    float m_from = 0.f;
    float m_to = 0.f;
    float m_frameCount = 0.f;
    int m_phase = kPhaseGlide;
    float m_offset = 0.f;
    float m_target = 0.f;
    float m_boundA = 0.f;
    float m_boundB = 0.f;
    float m_velocity = 0.f;
    bool m_running = false;
    float m_insideDecay = kInsideDecay;
    float m_outsideDecay = kOutsideDecay;
    float m_springFactor = kSpringFactor;
    int m_mode = kModeLocate;
};
