/*
 * Blends the target's colour between the one read at start and a fixed end colour. Each step is
 * computed from those two endpoints, not from the current colour, so skipped or repeated steps
 * cause no drift.
 */
#include "engine/ActionTintTo.h"

#include "engine/ColorOpacity.h"
#include "engine/Node.h"

namespace engine {

ActionTintTo::ActionTintTo(double duration, const Color3B& to) : ActionInterval(duration), m_end(to) {
    stepDirectAs<ActionTintTo>();
}

ActionTintTo* ActionTintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    ActionTintTo* a = new ActionTintTo(duration, Color3B(r, g, b));
    a->autorelease();
    return a;
}

void ActionTintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* co = dynamic_cast<ColorOpacity*>(target)) m_start = co->getColor();
}

void ActionTintTo::update(float t) {
    auto* co = dynamic_cast<ColorOpacity*>(m_target);
    if (!co) return;
    // Works in float because the difference may be negative: from 200 to 100, t = 0.25 gives 175.
    auto mix = [t](uint8_t a, uint8_t b) {
        return clampToByte(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
    };
    co->setColor(Color3B(mix(m_start.r, m_end.r), mix(m_start.g, m_end.g), mix(m_start.b, m_end.b)));
}

Object* ActionTintTo::copy() const {
    // Only the end colour is carried over; the copy reads its own start colour when started.
    ActionTintTo* a = new ActionTintTo(m_duration, m_end);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
