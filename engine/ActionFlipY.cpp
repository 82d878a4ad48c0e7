#include "engine/ActionFlipY.h"

#include "engine/Sprite.h"

namespace engine {

ActionFlipY* ActionFlipY::create(bool flip) {
    ActionFlipY* a = new ActionFlipY(flip);
    a->autorelease();
    return a;
}

void ActionFlipY::update(float) {
    if (auto* s = dynamic_cast<Sprite*>(m_target)) s->setFlipY(m_flip);
}

Object* ActionFlipY::copy() const {
    ActionFlipY* a = new ActionFlipY(m_flip);
    a->setTag(m_tag);
    return a;
}

Action* ActionFlipY::reverse() const {
    return new ActionFlipY(!m_flip);
}

}  // namespace engine
