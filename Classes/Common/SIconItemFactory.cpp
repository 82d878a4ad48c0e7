/*
 * Builds an SIconItem at the given priority and sets its attributes before returning it.
 */
#include "Common/SIconItemFactory.h"

#include "Common/LayoutManager.h"
#include "Common/SIconItem.h"

engine::Node* SIconItemFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItem* item = SIconItem::create(priority);
    item->setAttribute(attributes);
    return item;
}
