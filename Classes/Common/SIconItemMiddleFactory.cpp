/*
 * Builds an SIconItemMiddle with the given priority, then hands it the layout attributes and
 * returns it.
 */
#include "Common/SIconItemMiddleFactory.h"

#include "Common/LayoutManager.h"
#include "Common/SIconItemMiddle.h"

engine::Node* SIconItemMiddleFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItemMiddle* item = SIconItemMiddle::create(priority);
    item->setAttribute(attributes);
    return item;
}
