/*
 * Turns an action's local time into a frame index and puts that frame on the target sprite. Both
 * advanceTo and update end in show, which calls the sprite only when the index differs from the
 * one last shown. Starting again clears that index, so a rerun sets its first frame anew.
 */
#include "engine/ActionAnimate.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

namespace {
double durationOf(size_t frames, float delay, unsigned loops) {
    if (!(delay > 0)) return 0;
    return static_cast<double>(frames) * delay * (loops == 0 ? 1 : loops);
}
}  // namespace

ActionAnimate* ActionAnimate::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                     unsigned loops) {
    ActionAnimate* a = new ActionAnimate(frames, delayPerFrame, loops);
    a->autorelease();
    return a;
}

ActionAnimate::ActionAnimate(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops)
    : ActionInterval(0, true), m_delay(delayPerFrame > 0 ? delayPerFrame : 0.f), m_loops(loops == 0 ? 1 : loops) {
    for (SpriteFrame* f : frames)
        if (f) {
            // Each kept frame holds one reference of this action, given back in the destructor.
            f->retain();
            m_frames.push_back(f);
        }
    // Counted after null frames are dropped: 4 frames at 0.25 s and 2 loops last 2 s. A zero delay
    // gives length 0, so the first step shows the last frame.
    m_duration = durationOf(m_frames.size(), m_delay, m_loops);
}

ActionAnimate::~ActionAnimate() {
    for (SpriteFrame* f : m_frames) f->release();
}

void ActionAnimate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_shown = -1;
}

void ActionAnimate::show(double time, bool last) {
    if (m_frames.empty() || !m_target) return;
    Sprite* sprite = dynamic_cast<Sprite*>(m_target);
    if (!sprite) {
        if (!m_warned) Log::print("ActionAnimate::update() the target is not a sprite");
        m_warned = true;
        return;
    }
    const size_t n = m_frames.size();
    size_t index = n - 1;
    // The end needs its own case because the modulo would wrap: 4 frames at 0.25 s reach slot 4 at
    // time 1, which is index 0 again. Before the end, time 1.3 in a second loop gives slot 5 and
    // index 1. The epsilon keeps a quotient just below a whole number from showing the previous
    // frame once more.
    if (!last && m_delay > 0) {
        double slot = std::floor(time / m_delay + kTimeEpsilon);
        index = slot <= 0 ? 0 : static_cast<size_t>(std::fmod(slot, static_cast<double>(n)));
    }
    if (static_cast<int>(index) == m_shown) return;
    m_shown = static_cast<int>(index);
    sprite->setDisplayFrame(m_frames[index]);
}

void ActionAnimate::advanceTo(double time) {
    show(time, time + kTimeEpsilon >= m_duration);
}

void ActionAnimate::update(float t) {
    show(static_cast<double>(t) * m_duration, t >= 1.f);
}

Object* ActionAnimate::copy() const {
    ActionAnimate* a = new ActionAnimate(m_frames, m_delay, m_loops);
    a->setTag(m_tag);
    return a;
}

Action* ActionAnimate::reverse() const {
    std::vector<SpriteFrame*> reversed(m_frames.rbegin(), m_frames.rend());
    return new ActionAnimate(reversed, m_delay, m_loops);
}

}  // namespace engine
