/*
 * Creates an autoreleased node, or releases it and returns null when init() fails.
 */
#include "engine/ColorNode.h"

namespace engine {

ColorNode* ColorNode::create() {
    ColorNode* n = new ColorNode();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

}  // namespace engine
