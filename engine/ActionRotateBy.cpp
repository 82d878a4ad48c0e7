/*
 * Turns the target by adding to its current angles, so other rotations made meanwhile are kept.
 * The applied fields hold the share added so far, and each update adds only the difference from
 * it.
 */
#include "engine/ActionRotateBy.h"

#include "engine/Node.h"

namespace engine {

ActionRotateBy::ActionRotateBy(double duration, float dx, float dy)
    : ActionInterval(duration), m_dx(dx), m_dy(dy) {
    stepDirectAs<ActionRotateBy>();
}

ActionRotateBy* ActionRotateBy::create(float duration, float degrees) {
    return create(duration, degrees, degrees);
}

ActionRotateBy* ActionRotateBy::create(float duration, float degreesX, float degreesY) {
    ActionRotateBy* a = new ActionRotateBy(duration, degreesX, degreesY);
    a->autorelease();
    return a;
}

void ActionRotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without this reset, a second run would first take off the angle the previous one had added.
    m_appliedX = m_appliedY = 0.f;
}

void ActionRotateBy::update(float t) {
    if (!m_target) return;
    // For 90 degrees, going from t = 0.5 to 0.75 moves the share from 45 to 67.5 and so adds 22.5.
    float nowX = m_dx * t;
    float nowY = m_dy * t;
    float rx = m_target->getRotationX() + nowX - m_appliedX;
    float ry = m_target->getRotationY() + nowY - m_appliedY;
    if (rx == ry) {
        m_target->setRotation(rx);
    } else {
        m_target->setRotationX(rx);
        m_target->setRotationY(ry);
    }
    m_appliedX = nowX;
    m_appliedY = nowY;
}

Object* ActionRotateBy::copy() const {
    ActionRotateBy* a = new ActionRotateBy(m_duration, m_dx, m_dy);
    a->setTag(m_tag);
    return a;
}

Action* ActionRotateBy::reverse() const {
    return new ActionRotateBy(m_duration, -m_dx, -m_dy);
}

}  // namespace engine
