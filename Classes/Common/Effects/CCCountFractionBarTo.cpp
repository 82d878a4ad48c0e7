/*
 * Counts one number and shows it in two children at once. startWithTarget() works out the distance
 * and logs a child of the wrong class; update() looks both children up by tag at each step, so no
 * pointer to them is kept and they may be replaced or removed while the action runs.
 */
#include "Common/Effects/CCCountFractionBarTo.h"

#include "Common/Effects/CCCountStringTo.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

CCCountFractionBarTo* CCCountFractionBarTo::create(float duration, int start, int end, int maximum,
                                                   bool flag) {
    CCCountFractionBarTo* a = new CCCountFractionBarTo(duration, start, end, maximum, flag);
    a->autorelease();
    return a;
}

CCCountFractionBarTo::CCCountFractionBarTo(float duration, int start, int end, int maximum, bool flag)
    : ActionInterval(duration), m_end(end), m_start(start), m_maximum(maximum), m_flag(flag) {}

void CCCountFractionBarTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    // Widened before subtracting: from -2000000000 to 2000000000 the distance is 4000000000, more
    // than a 32-bit int holds.
    m_delta = static_cast<long long>(m_end) - m_start;
    if (!target) return;
    engine::Node* label = target->getChildByTag(kLabelTag);
    if (label && !dynamic_cast<engine::LabelTTF*>(label))
        engine::Log::print("CCCountFractionBarTo::startWithTarget() child %d is not a text label", kLabelTag);
    engine::Node* bar = target->getChildByTag(kBarTag);
    if (bar && !dynamic_cast<SProgressBar*>(bar))
        engine::Log::print("CCCountFractionBarTo::startWithTarget() child %d is not an SProgressBar",
                           kBarTag);
}

void CCCountFractionBarTo::update(float t) {
    if (!m_target) return;
    // From 20 to 80 with maximum 100, t = 0.5 gives 20 + 60 * 0.5 = 50: the label shows "50/100"
    // and the bar gets 50.
    const int n = CCCountStringTo::countAt(m_start, m_delta, t);
    // The cast gives null both for a missing child and for one of another class, so one test
    // covers the two cases.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(m_target->getChildByTag(kLabelTag)))
        label->setString(ZurEvadi::stringWithFormat("%d/%d", n, m_maximum));
    if (auto* bar = dynamic_cast<SProgressBar*>(m_target->getChildByTag(kBarTag))) {
        bar->setValue(n);
        bar->UpdateBar(true);
    }
}

engine::Object* CCCountFractionBarTo::copy() const {
    CCCountFractionBarTo* a =
        new CCCountFractionBarTo(static_cast<float>(m_duration), m_start, m_end, m_maximum, m_flag);
    a->setTag(m_tag);
    return a;
}
