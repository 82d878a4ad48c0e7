#include "engine/ActionFadeOut.h"

#include "engine/ActionFadeIn.h"

namespace engine {

ActionFadeOut::ActionFadeOut(double duration) : ActionFadeTo(duration, 0) {
    stepDirectAs<ActionFadeOut>();
}

ActionFadeOut* ActionFadeOut::create(float duration) {
    ActionFadeOut* a = new ActionFadeOut(duration);
    a->autorelease();
    return a;
}

void ActionFadeOut::startWithTarget(Node* target) {
    ActionFadeTo::startWithTarget(target);
    setStart(255.f);
}

Object* ActionFadeOut::copy() const {
    ActionFadeOut* a = new ActionFadeOut(m_duration);
    a->setTag(m_tag);
    return a;
}

Action* ActionFadeOut::reverse() const {
    return new ActionFadeIn(m_duration);
}

}  // namespace engine
