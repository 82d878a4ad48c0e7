/*
 * Update sets the flag on the target, if there is one; reverse returns a new hide holding a
 * reference that the caller must release.
 */
#include "engine/ActionShow.h"

#include "engine/ActionHide.h"
#include "engine/Node.h"

namespace engine {

ActionShow* ActionShow::create() {
    ActionShow* a = new ActionShow();
    a->autorelease();
    return a;
}

void ActionShow::update(float) {
    if (m_target) m_target->setVisible(true);
}

Object* ActionShow::copy() const {
    ActionShow* a = new ActionShow();
    a->setTag(m_tag);
    return a;
}

Action* ActionShow::reverse() const {
    return new ActionHide();
}

}  // namespace engine
