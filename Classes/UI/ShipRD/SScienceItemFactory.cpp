/*
 * Passes a layout element's priority and attributes to SScienceItem::create, null result included.
 */
#include "UI/ShipRD/SScienceItemFactory.h"

#include "UI/ShipRD/SScienceItem.h"

engine::Node* SScienceItemFactory::createControl(int priority, AttributeMap& attributes) {
    return SScienceItem::create(priority, attributes);
}
