#include "engine/ActionFadeTo.h"

#include <typeinfo>

#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ColorOpacity.h"
#include "engine/Node.h"

namespace engine {

ActionFadeTo* ActionFadeTo::create(float duration, uint8_t opacity) {
    ActionFadeTo* a = new ActionFadeTo(duration, opacity);
    a->autorelease();
    return a;
}

ActionFadeTo::ActionFadeTo(double duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {
    stepDirectAs<ActionFadeTo>();
}

void ActionFadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_opacityTarget = dynamic_cast<ColorOpacity*>(target);
    m_direct = m_opacityTarget && target->keepsBaseSetters();
    setStart(m_opacityTarget ? static_cast<float>(m_opacityTarget->getOpacity()) : m_start);
}

void ActionFadeTo::stop() {
    m_opacityTarget = nullptr;
    ActionInterval::stop();
}

void ActionFadeTo::update(float t) {
    // Set at start only for a target with the protocol, cleared by stop.
    ColorOpacity* co = m_opacityTarget;
    if (!co) return;
    const uint8_t opacity = clampToByte(m_start + m_change * t);
    if (__builtin_expect(m_direct, 1)) {
        co->setOpacityDirect(opacity);
        return;
    }
    co->setOpacity(opacity);
}

ActionLane ActionFadeTo::lane() {
    // This class and the fades in and out, which step with its update; a
    // subclass may step otherwise.
    const std::type_info& kind = typeid(*this);
    if (kind != typeid(ActionFadeTo) && kind != typeid(ActionFadeIn) && kind != typeid(ActionFadeOut))
        return {};
    if (!m_opacityTarget || !m_direct) return {};
    ActionLane lane;
    lane.kind = ActionLane::kFade;
    lane.from[0] = m_start;
    lane.change[0] = m_change;
    lane.sink = m_opacityTarget;
    lane.interval = this;
    return lane;
}

Object* ActionFadeTo::copy() const {
    ActionFadeTo* a = new ActionFadeTo(m_duration, m_end);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
