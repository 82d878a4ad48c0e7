/*
 * Creates the icon and attaches the element's attributes in time for the layout load that reads
 * them.
 */
#include "Common/Display/SIconItemMiddleFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SIconItemMiddle.h"

engine::Node* SIconItemMiddleFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItemMiddle* item = SIconItemMiddle::create(priority);
    item->setAttribute(attributes);
    return item;
}
