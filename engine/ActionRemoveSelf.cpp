/*
 * Detaches the target from its parent in one update, whatever the time passed in; a copy keeps the
 * cleanup choice and the tag.
 */
#include "engine/ActionRemoveSelf.h"

#include "engine/Node.h"

namespace engine {

ActionRemoveSelf* ActionRemoveSelf::create(bool cleanup) {
    ActionRemoveSelf* a = new ActionRemoveSelf(cleanup);
    a->autorelease();
    return a;
}

void ActionRemoveSelf::update(float) {
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

Object* ActionRemoveSelf::copy() const {
    ActionRemoveSelf* a = new ActionRemoveSelf(m_cleanup);
    a->setTag(m_tag);
    return a;
}

}  // namespace engine
