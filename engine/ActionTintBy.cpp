/*
 * Moves the target's colour by signed amounts, applying at each step only the difference between
 * the share due now and the share already applied. Starting clears the applied shares, and each
 * update builds on the colour the target has at that moment, so changes made by others between
 * steps are not overwritten.
 */
#include "engine/ActionTintBy.h"

#include "engine/ColorOpacity.h"
#include "engine/Node.h"

namespace engine {

ActionTintBy::ActionTintBy(double duration, int dr, int dg, int db)
    : ActionInterval(duration), m_dr(dr), m_dg(dg), m_db(db) {
    stepDirectAs<ActionTintBy>();
}

ActionTintBy* ActionTintBy::create(float duration, int dr, int dg, int db) {
    ActionTintBy* a = new ActionTintBy(duration, dr, dg, db);
    a->autorelease();
    return a;
}

void ActionTintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_ar = m_ag = m_ab = 0;
}

void ActionTintBy::update(float t) {
    auto* co = dynamic_cast<ColorOpacity*>(m_target);
    if (!co) return;
    // The share is truncated toward zero. With a delta of 100, t = 0.25 gives 25 and t = 0.5 gives
    // 50, so the second step adds 25.
    int nr = static_cast<int>(static_cast<float>(m_dr) * t);
    int ng = static_cast<int>(static_cast<float>(m_dg) * t);
    int nb = static_cast<int>(static_cast<float>(m_db) * t);
    Color3B c = co->getColor();
    co->setColor(Color3B(clampToByte(static_cast<float>(c.r + nr - m_ar)),
                         clampToByte(static_cast<float>(c.g + ng - m_ag)),
                         clampToByte(static_cast<float>(c.b + nb - m_ab))));
    m_ar = nr;
    m_ag = ng;
    m_ab = nb;
}

Object* ActionTintBy::copy() const {
    ActionTintBy* a = new ActionTintBy(m_duration, m_dr, m_dg, m_db);
    a->setTag(m_tag);
    return a;
}

Action* ActionTintBy::reverse() const {
    return new ActionTintBy(m_duration, -m_dr, -m_dg, -m_db);
}

}  // namespace engine
