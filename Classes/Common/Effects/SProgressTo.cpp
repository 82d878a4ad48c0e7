/*
 * Drives four bar classes with one action, picking the class from an integer kind. Starting the
 * action checks once that the target is of that class and reads its present value. Each update
 * then interpolates between that value and the end value and passes the result to the static
 * setter, which truncates it and redraws the bar. The static helpers keep no state of their own,
 * so another action can use them with its own start and end.
 */
#include "Common/Effects/SProgressTo.h"

#include <climits>
#include <cmath>

#include "Common/Display/ProgressBar.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Display/Scale9ProgressBar.h"
#include "engine/Log.h"

namespace {

// Casting NaN or a float beyond the int range is undefined in C++, so those cases are settled
// before the cast. As a float, 2147483647 rounds up to 2147483648, so the >= test catches the
// first value that no longer fits. Inside the range 2.9 gives 2 and -2.9 gives -2.
int truncated(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.f) return INT_MAX;
    if (v <= -2147483648.f) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// The kind is not checked here; an unknown one shows up only when the action starts and
// isBarOfKind logs it.
SProgressTo* SProgressTo::create(int kind, float duration, float end) {
    SProgressTo* a = new SProgressTo(kind, duration, end);
    a->autorelease();
    return a;
}

SProgressTo* SProgressTo::createAdaptScale9ProgressBar(float duration, float end) {
    return create(kTargetScale9ProgressBar, duration, end);
}

SProgressTo* SProgressTo::createAdaptProgressBar(float duration, float end) {
    return create(kTargetProgressBar, duration, end);
}

SProgressTo* SProgressTo::createAdaptSProgressBar(float duration, float end) {
    return create(kTargetSProgressBar, duration, end);
}

SProgressTo* SProgressTo::createAdaptRepeatProgressBar(float duration, float end) {
    return create(kTargetRepeatProgressBar, duration, end);
}

SProgressTo::SProgressTo(int kind, float duration, float end)
    : ActionInterval(duration), m_end(end), m_kind(kind) {}

// An unknown kind leaves fits false, and so does a null target, because dynamic_cast of null gives
// null.
bool SProgressTo::isBarOfKind(int kind, engine::Node* target, const char* who) {
    bool fits = false;
    switch (kind) {
        case kTargetScale9ProgressBar:
            fits = dynamic_cast<Scale9ProgressBar*>(target) != nullptr;
            break;
        case kTargetProgressBar:
            fits = dynamic_cast<ProgressBar*>(target) != nullptr;
            break;
        case kTargetSProgressBar:
            fits = dynamic_cast<SProgressBar*>(target) != nullptr;
            break;
        case kTargetRepeatProgressBar:
            fits = dynamic_cast<RepeatProgressBar*>(target) != nullptr;
            break;
        default:
            break;
    }
    if (!fits) engine::Log::print("%s target is not a bar of kind %d", who, kind);
    return fits;
}

// The 0 for a mismatch looks the same as a bar standing at 0, so startWithTarget asks isBarOfKind
// first.
int SProgressTo::barValue(int kind, engine::Node* target) {
    switch (kind) {
        case kTargetScale9ProgressBar:
            if (auto* bar = dynamic_cast<Scale9ProgressBar*>(target)) return bar->getValue();
            break;
        case kTargetProgressBar:
            if (auto* bar = dynamic_cast<ProgressBar*>(target)) return bar->getValue();
            break;
        case kTargetSProgressBar:
            if (auto* bar = dynamic_cast<SProgressBar*>(target)) return bar->getValue();
            break;
        case kTargetRepeatProgressBar:
            if (auto* bar = dynamic_cast<RepeatProgressBar*>(target)) return bar->getValue();
            break;
        default:
            break;
    }
    return 0;
}

// The cast is made again on each call, so a wrong target or unknown kind does nothing here and
// logs nothing.
void SProgressTo::setBarValue(int kind, engine::Node* target, float v) {
    const int value = truncated(v);
    switch (kind) {
        case kTargetScale9ProgressBar:
            if (auto* bar = dynamic_cast<Scale9ProgressBar*>(target)) {
                bar->setValue(value);
                bar->UpdateBar(true);
            }
            break;
        case kTargetProgressBar:
            if (auto* bar = dynamic_cast<ProgressBar*>(target)) {
                bar->setValue(value);
                bar->UpdateBar();
            }
            break;
        case kTargetSProgressBar:
            if (auto* bar = dynamic_cast<SProgressBar*>(target)) {
                bar->setValue(value);
                bar->UpdateBar(true);
            }
            break;
        case kTargetRepeatProgressBar:
            if (auto* bar = dynamic_cast<RepeatProgressBar*>(target)) {
                bar->setValue(value);
                bar->UpdateBar();
            }
            break;
        default:
            break;
    }
}

void SProgressTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    // Reset first, so that a restart on a target that does not fit does not keep the value of an
    // earlier run.
    m_start = 0.f;
    // Keeping the answer lets update skip a wrong target without logging it again at every step.
    m_targetFits = isBarOfKind(m_kind, target, "SProgressTo::startWithTarget()");
    if (m_targetFits) m_start = static_cast<float>(barValue(m_kind, target));
}

void SProgressTo::update(float t) {
    if (!m_target || !m_targetFits) return;
    // From 20 to 80 at t = 0.33 this is about 39.8, so the bar is set to 39. An end below the
    // start makes the bar run down.
    setBarValue(m_kind, m_target, m_start + (m_end - m_start) * t);
}

// Unlike create, this does not autorelease: the caller owns the reference. The start value is not
// carried over, since the copy reads it from its own target when started.
engine::Object* SProgressTo::copy() const {
    SProgressTo* a = new SProgressTo(m_kind, static_cast<float>(m_duration), m_end);
    a->setTag(m_tag);
    return a;
}
