/*
 * Writes a running number into a text label. startWithTarget() stores the distance and the label
 * for update() to use; with another kind of target the label is null and the steps do nothing.
 * CCCountFractionBarTo also calls countAt(), so a change to its rounding or limits shows in both
 * actions.
 */
#include "Common/Effects/CCCountStringTo.h"

#include <climits>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

CCCountStringTo* CCCountStringTo::create(float duration, int start, int end, bool abbreviate) {
    CCCountStringTo* a = new CCCountStringTo(duration, start, end, abbreviate);
    a->autorelease();
    return a;
}

CCCountStringTo::CCCountStringTo(float duration, int start, int end, bool abbreviate)
    : ActionInterval(duration), m_end(end), m_start(start), m_abbreviate(abbreviate) {}

// Works in double and cuts the fraction off: from 10 to 15, t = 0.5 gives 12.5, returned as 12.
int CCCountStringTo::countAt(int start, long long delta, float t) {
    const double v = start + static_cast<double>(delta) * t;
    // The negated test catches NaN as well as numbers below 0. The upper limit is needed because
    // casting a double beyond the int range is undefined.
    if (!(v > 0)) return 0;
    return v >= INT_MAX ? INT_MAX : static_cast<int>(v);
}

void CCCountStringTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_delta = static_cast<long long>(m_end) - m_start;
    m_label = dynamic_cast<engine::LabelTTF*>(target);
    if (target && !m_label)
        engine::Log::print("CCCountStringTo::startWithTarget() target is not a text label");
}

void CCCountStringTo::update(float t) {
    if (!m_target || !m_label) return;
    const int n = countAt(m_start, m_delta, t);
    m_label->setString(m_abbreviate ? ZurEvadi::GetCountString(n, true)
                                    : ZurEvadi::stringWithFormat("%d", n));
}

engine::Object* CCCountStringTo::copy() const {
    // m_delta and m_label belong to a run, so they are left for the copy's own start to set.
    CCCountStringTo* a = new CCCountStringTo(static_cast<float>(m_duration), m_start, m_end, m_abbreviate);
    a->setTag(m_tag);
    return a;
}
