/*
 * Returns an autoreleased panel, so the caller must retain it to keep it.
 */
#include "UI/Home/ResourceInfoLayerFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/Home/ResourceInfoLayer.h"

engine::Node* ResourceInfoLayerFactory::createControl(int priority, AttributeMap&) {
    return ResourceInfoLayer::create(priority);
}
