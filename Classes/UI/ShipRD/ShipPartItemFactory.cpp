#include "UI/ShipRD/ShipPartItemFactory.h"

#include "UI/ShipRD/ShipPartItem.h"

engine::Node* ShipPartItemFactory::createControl(int priority, AttributeMap& attributes) {
    ShipPartItem* item = new ShipPartItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    // At the layout's priority, so that a slot inside a list row is asked before the list.
    item->setPriority(priority);
    item->setAttribute(attributes);
    item->autorelease();
    return item;
}
