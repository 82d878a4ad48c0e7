// The frame animation of a sprite: frames shown for `delay` seconds each,
// `loops` times over. At local time u it shows frame floor(u / delay) mod the
// frame count, and the last frame at t = 1. A target that is not a sprite is
// logged once and left alone.
#pragma once

#include <vector>

#include "engine/ActionInterval.h"

namespace engine {

class SpriteFrame;

class ActionAnimate : public ActionInterval {
public:
    // Autoreleased. Null frames are skipped; loops 0 counts as 1.
    static ActionAnimate* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                 unsigned loops = 1);
    ActionAnimate(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops);
    ~ActionAnimate() override;

    void startWithTarget(Node* target) override;
    void advanceTo(double time) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;  // the frames in reverse order

    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    float getDelayPerFrame() const { return m_delay; }
    unsigned getLoops() const { return m_loops; }
    // The index last shown (-1 before the first).
    int currentIndex() const { return m_shown; }

private:
    void show(double time, bool last);

    std::vector<SpriteFrame*> m_frames;  // retained
    float m_delay;
    unsigned m_loops;
    int m_shown = -1;
    bool m_warned = false;
};

}  // namespace engine
