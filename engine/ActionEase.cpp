#include "engine/ActionEase.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

float elasticIn(float t, float p) {
    if (t == 0.f || t == 1.f) return t;
    float s = p / 4.f;
    float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * kPi / p);
}

float elasticOut(float t, float p) {
    if (t == 0.f || t == 1.f) return t;
    float s = p / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / p) + 1.f;
}

float elasticInOut(float t, float p) {
    if (t == 0.f || t == 1.f) return t;
    float s = p / 4.f;
    float u = 2.f * t - 1.f;
    if (u < 0.f) return -0.5f * std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * kPi / p);
    return 0.5f * std::pow(2.f, -10.f * u) * std::sin((u - s) * 2.f * kPi / p) + 1.f;
}

ActionEase::Kind swapped(ActionEase::Kind k) {
    using K = ActionEase::Kind;
    switch (k) {
        case K::In:
            return K::Out;
        case K::Out:
            return K::In;
        case K::SineIn:
            return K::SineOut;
        case K::SineOut:
            return K::SineIn;
        case K::ElasticIn:
            return K::ElasticOut;
        case K::ElasticOut:
            return K::ElasticIn;
        default:
            return k;
    }
}
}  // namespace

float ActionEase::defaultParameter(Kind kind) {
    switch (kind) {
        case Kind::ElasticIn:
        case Kind::ElasticOut:
            return 0.3f;
        case Kind::ElasticInOut:
            return 0.45f;
        default:
            return 1.f;
    }
}

float ActionEase::apply(Kind kind, float r, float t) {
    switch (kind) {
        case Kind::In:
            return std::pow(t, r);
        case Kind::Out:
            return r == 0.f ? 1.f : std::pow(t, 1.f / r);
        case Kind::InOut:
            if (t < 0.5f) return 0.5f * std::pow(2.f * t, r);
            return 1.f - 0.5f * std::pow(2.f - 2.f * t, r);
        case Kind::SineIn:
            return 1.f - std::cos(t * kPi / 2.f);
        case Kind::SineOut:
            return std::sin(t * kPi / 2.f);
        case Kind::SineInOut:
            return (1.f - std::cos(kPi * t)) / 2.f;
        case Kind::ElasticIn:
            return elasticIn(t, r > 0.f ? r : 0.3f);
        case Kind::ElasticOut:
            return elasticOut(t, r > 0.f ? r : 0.3f);
        case Kind::ElasticInOut:
            return elasticInOut(t, r > 0.f ? r : 0.45f);
    }
    return t;
}

ActionEase* ActionEase::create(Action* inner, Kind kind) {
    return create(inner, kind, defaultParameter(kind));
}

ActionEase* ActionEase::create(Action* inner, Kind kind, float parameter) {
    if (!inner || !inner->isFinite()) {
        ENGINE_ASSERT(false, "ActionEase::create() null or endless inner action");
        return nullptr;
    }
    ActionEase* a = new ActionEase(inner, kind, parameter);
    a->autorelease();
    return a;
}

ActionEase::ActionEase(Action* inner, Kind kind, float parameter)
    : ActionInterval(inner->getDuration()), m_inner(inner), m_kind(kind), m_parameter(parameter) {
    m_inner->retain();
}

ActionEase::~ActionEase() {
    m_inner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
    m_innerStarted = true;
}

void ActionEase::stop() {
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (m_innerStarted) m_inner->update(apply(m_kind, m_parameter, t));
}

Object* ActionEase::copy() const {
    Action* inner = m_inner->clone();
    ActionEase* a = new ActionEase(inner, m_kind, m_parameter);
    inner->release();
    a->setTag(m_tag);
    return a;
}

Action* ActionEase::reverse() const {
    Action* inner = m_inner->reverse();
    if (!inner) {
        Log::print("ActionEase::reverse() the inner action has no reverse");
        return nullptr;
    }
    ActionEase* a = new ActionEase(inner, swapped(m_kind), m_parameter);
    inner->release();
    return a;
}

}  // namespace engine
