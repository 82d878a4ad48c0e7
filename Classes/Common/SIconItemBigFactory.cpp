/*
 * Builds an SIconItemBig at the given priority and applies the layout attributes before returning
 * it.
 */
#include "Common/SIconItemBigFactory.h"

#include "Common/LayoutManager.h"
#include "Common/SIconItemBig.h"

engine::Node* SIconItemBigFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItemBig* item = SIconItemBig::create(priority);
    item->setAttribute(attributes);
    return item;
}
