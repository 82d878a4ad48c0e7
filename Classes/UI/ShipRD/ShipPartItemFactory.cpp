#include "UI/ShipRD/ShipPartItemFactory.h"

#include "UI/ShipRD/ShipPartItem.h"

engine::Node* ShipPartItemFactory::createControl(int, AttributeMap& attributes) {
    ShipPartItem* item = new ShipPartItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->setAttribute(attributes);
    item->autorelease();
    return item;
}
