/*
 * Hands the priority and attributes straight to BrightNode::create() and returns its result, null
 * included.
 */
#include "Common/Effects/BrightNodeFactory.h"

#include "Common/Effects/BrightNode.h"
#include "Common/Layout/LayoutManager.h"

engine::Node* BrightNodeFactory::createControl(int priority, AttributeMap& attributes) {
    return BrightNode::create(priority, attributes);
}
