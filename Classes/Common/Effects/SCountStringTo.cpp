#include "Common/Effects/SCountStringTo.h"

#include <climits>
#include <cmath>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

SCountStringTo* SCountStringTo::create(float duration, int start, int end, const char* format) {
    SCountStringTo* a = new SCountStringTo(duration);
    a->initWithRange(start, end, format);
    a->autorelease();
    return a;
}

SCountStringTo* SCountStringTo::create(float duration, float start, float end, const char* format) {
    SCountStringTo* a = new SCountStringTo(duration);
    a->initWithRange(start, end, format);
    a->autorelease();
    return a;
}

SCountStringTo::SCountStringTo(float duration) : ActionInterval(duration) {}

void SCountStringTo::initWithRange(int start, int end, const char* format) {
    m_float.reset();
    m_int.reset(new IntRange{end, start, static_cast<long long>(end) - start});
    m_format = format ? format : "";
}

void SCountStringTo::initWithRange(float start, float end, const char* format) {
    m_int.reset();
    if (!m_float) m_float.reset(new FloatRange());
    *m_float = FloatRange{end, start, end - start};
    m_format = format ? format : "";
}

void SCountStringTo::startWithTarget(engine::Node* target) {
    if (!m_int && !m_float) return;
    engine::ActionInterval::startWithTarget(target);
    m_label = dynamic_cast<engine::LabelTTF*>(target);
    if (target && !m_label)
        engine::Log::print("SCountStringTo::startWithTarget() target is not a text label");
}

std::string SCountStringTo::textAt(float t) const {
    const char* format = m_format.c_str();
    if (m_int) {
        const double v = m_int->start + static_cast<double>(m_int->delta) * t;
        int n = 0;
        if (v > 0) n = v >= INT_MAX ? INT_MAX : static_cast<int>(v);
        return ZurEvadi::stringWithFormat(m_format.empty() ? "%d" : format, n);
    }
    if (m_float) {
        float v = m_float->start + m_float->delta * t;
        if (!(v > 0.f)) v = 0.f;
        return ZurEvadi::stringWithFormat(m_format.empty() ? "%f" : format, static_cast<double>(v));
    }
    return std::string();
}

void SCountStringTo::update(float t) {
    if (!m_target || !m_label) return;
    m_label->setString(textAt(t));
}

engine::Object* SCountStringTo::copy() const {
    SCountStringTo* a = new SCountStringTo(static_cast<float>(m_duration));
    if (m_int) a->m_int.reset(new IntRange(*m_int));
    if (m_float) a->m_float.reset(new FloatRange(*m_float));
    a->m_format = m_format;
    a->setTag(m_tag);
    return a;
}
