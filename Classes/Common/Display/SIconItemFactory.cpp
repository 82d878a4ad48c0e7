/*
 * Creates the icon and sets its attributes before its layout loads and reads them.
 */
#include "Common/Display/SIconItemFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SIconItem.h"

engine::Node* SIconItemFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItem* item = SIconItem::create(priority);
    item->setAttribute(attributes);
    return item;
}
