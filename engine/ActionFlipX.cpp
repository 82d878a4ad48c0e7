#include "engine/ActionFlipX.h"

#include "engine/Sprite.h"

namespace engine {

ActionFlipX* ActionFlipX::create(bool flip) {
    ActionFlipX* a = new ActionFlipX(flip);
    a->autorelease();
    return a;
}

void ActionFlipX::update(float) {
    if (auto* s = dynamic_cast<Sprite*>(m_target)) s->setFlipX(m_flip);
}

Object* ActionFlipX::copy() const {
    ActionFlipX* a = new ActionFlipX(m_flip);
    a->setTag(m_tag);
    return a;
}

Action* ActionFlipX::reverse() const {
    return new ActionFlipX(!m_flip);
}

}  // namespace engine
