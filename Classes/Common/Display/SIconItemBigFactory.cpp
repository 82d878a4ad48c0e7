/*
 * Creates the icon and hands over its attributes before the first drawing, when the layout reads
 * them.
 */
#include "Common/Display/SIconItemBigFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SIconItemBig.h"

engine::Node* SIconItemBigFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItemBig* item = SIconItemBig::create(priority);
    item->setAttribute(attributes);
    return item;
}
