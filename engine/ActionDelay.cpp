#include "engine/ActionDelay.h"

namespace engine {

ActionDelay* ActionDelay::create(float duration) {
    ActionDelay* a = new ActionDelay(duration);
    a->autorelease();
    return a;
}

Object* ActionDelay::copy() const {
    ActionDelay* a = new ActionDelay(m_duration);
    a->setTag(m_tag);
    return a;
}

Action* ActionDelay::reverse() const {
    return static_cast<Action*>(copy());
}

}  // namespace engine
