/*
 * Moves a node along a cubic curve by adding, on each update, only the difference between the new
 * offset and the one already applied. Position changes made by others between updates are
 * therefore kept.
 */
#include "engine/ActionBezierBy.h"

#include "engine/Node.h"

namespace engine {

namespace {
float cubic(float a, float b, float c, float d, float t) {
    float u = 1.f - t;
    return u * u * u * a + 3.f * u * u * t * b + 3.f * u * t * t * c + t * t * t * d;
}
}  // namespace

ActionBezierBy* ActionBezierBy::create(float duration, const BezierConfig& config) {
    ActionBezierBy* a = new ActionBezierBy(duration, config);
    a->autorelease();
    return a;
}

void ActionBezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_applied = Vec2();
}

void ActionBezierBy::update(float t) {
    if (!m_target) return;
    const BezierConfig& c = m_config;
    Vec2 now(cubic(0.f, c.control1.x, c.control2.x, c.end.x, t),
             cubic(0.f, c.control1.y, c.control2.y, c.end.y, t));
    // Sets the end offset exactly, free of the polynomial's rounding.
    if (t == 1.f) now = c.end;
    m_target->setPosition(m_target->getPosition() + now - m_applied);
    m_applied = now;
}

Object* ActionBezierBy::copy() const {
    ActionBezierBy* a = new ActionBezierBy(m_duration, m_config);
    a->setTag(m_tag);
    return a;
}

Action* ActionBezierBy::reverse() const {
    const BezierConfig& c = m_config;
    // Seen from the end point, the controls swap and shift: controls at x 1 and 3 with end 4
    // become -1 and -3 with end -4.
    BezierConfig r{c.control2 - c.end, c.control1 - c.end, -c.end};
    return new ActionBezierBy(m_duration, r);
}

}  // namespace engine
