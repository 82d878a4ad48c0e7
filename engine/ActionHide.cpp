#include "engine/ActionHide.h"

#include "engine/ActionShow.h"
#include "engine/Node.h"

namespace engine {

ActionHide* ActionHide::create() {
    ActionHide* a = new ActionHide();
    a->autorelease();
    return a;
}

void ActionHide::update(float) {
    if (m_target) m_target->setVisible(false);
}

Object* ActionHide::copy() const {
    ActionHide* a = new ActionHide();
    a->setTag(m_tag);
    return a;
}

Action* ActionHide::reverse() const {
    return new ActionShow();
}

}  // namespace engine
