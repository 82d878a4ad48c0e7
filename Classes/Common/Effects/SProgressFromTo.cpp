#include "Common/Effects/SProgressFromTo.h"

#include "Common/Effects/SProgressTo.h"

SProgressFromTo* SProgressFromTo::create(int kind, float duration, float start, float end) {
    SProgressFromTo* a = new SProgressFromTo(kind, duration, start, end);
    a->autorelease();
    return a;
}

SProgressFromTo* SProgressFromTo::createAdaptScale9ProgressBar(float duration, float start, float end) {
    return create(SProgressTo::kTargetScale9ProgressBar, duration, start, end);
}

SProgressFromTo* SProgressFromTo::createAdaptProgressBar(float duration, float start, float end) {
    return create(SProgressTo::kTargetProgressBar, duration, start, end);
}

SProgressFromTo* SProgressFromTo::createAdaptSProgressBar(float duration, float start, float end) {
    return create(SProgressTo::kTargetSProgressBar, duration, start, end);
}

SProgressFromTo* SProgressFromTo::createAdaptRepeatProgressBar(float duration, float start, float end) {
    return create(SProgressTo::kTargetRepeatProgressBar, duration, start, end);
}

SProgressFromTo::SProgressFromTo(int kind, float duration, float start, float end)
    : ActionInterval(duration), m_end(end), m_start(start), m_kind(kind) {}

void SProgressFromTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_targetFits = SProgressTo::isBarOfKind(m_kind, target, "SProgressFromTo::startWithTarget()");
}

void SProgressFromTo::update(float t) {
    if (!m_target || !m_targetFits) return;
    SProgressTo::setBarValue(m_kind, m_target, m_start + (m_end - m_start) * t);
}

engine::Object* SProgressFromTo::copy() const {
    SProgressFromTo* a = new SProgressFromTo(m_kind, static_cast<float>(m_duration), m_start, m_end);
    a->setTag(m_tag);
    return a;
}

engine::Action* SProgressFromTo::reverse() const {
    return new SProgressFromTo(m_kind, static_cast<float>(m_duration), m_end, m_start);
}
