#include "engine/ActionFadeIn.h"

#include "engine/ActionFadeOut.h"

namespace engine {

ActionFadeIn::ActionFadeIn(double duration) : ActionFadeTo(duration, 255) {
    stepDirectAs<ActionFadeIn>();
}

ActionFadeIn* ActionFadeIn::create(float duration) {
    ActionFadeIn* a = new ActionFadeIn(duration);
    a->autorelease();
    return a;
}

void ActionFadeIn::startWithTarget(Node* target) {
    ActionFadeTo::startWithTarget(target);
    setStart(0.f);
}

Object* ActionFadeIn::copy() const {
    ActionFadeIn* a = new ActionFadeIn(m_duration);
    a->setTag(m_tag);
    return a;
}

Action* ActionFadeIn::reverse() const {
    return new ActionFadeOut(m_duration);
}

}  // namespace engine
