/*
 * Builds a BrightNode from the given priority and attributes, passed on unchanged.
 */
#include "Common/BrightNodeFactory.h"

#include "Common/BrightNode.h"
#include "Common/LayoutManager.h"

engine::Node* BrightNodeFactory::createControl(int priority, AttributeMap& attributes) {
    return BrightNode::create(priority, attributes);
}
