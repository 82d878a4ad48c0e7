#include "engine/DrawNodeRef.h"

#include "engine/Node.h"

namespace engine {

void DrawNodeRef::reset(Node* node) {
    m_bits = reinterpret_cast<uintptr_t>(node);
    if (node) {
        m_life = static_cast<const Object*>(node)->lifeToken();
    } else {
        m_life.reset();
    }
}

void DrawNodeRef::copyFrom(const DrawNodeRef& o) {
    const uintptr_t bits = o.m_bits;
    if (!(bits & kListed)) {
        m_bits = bits;
        m_life = o.m_life;
        return;
    }
    Node* node = o.raw();
    m_bits = reinterpret_cast<uintptr_t>(node);
    // A node marked gone keeps its pointer for identity and reads null.
    if (node && !(bits & kGone)) {
        m_life = static_cast<const Object*>(node)->lifeToken();
    } else {
        m_life.reset();
    }
}

}  // namespace engine
