/*
 * Registers the "SShipBigIcon" element and builds its icons. An icon gets its attributes once
 * init() has succeeded; when init() fails it is released and null is returned.
 */
#include "UI/ShipRD/SShipBigIconFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/ShipRD/SShipBigIcon.h"

void SShipBigIconFactory::registerFactory() {
    LayoutManager::shareLayoutManager()->RegisterControlFactory("SShipBigIcon", new SShipBigIconFactory());
}

engine::Node* SShipBigIconFactory::createControl(int priority, AttributeMap& attributes) {
    SShipBigIcon* icon = new SShipBigIcon(priority);
    if (!icon->init()) {
        icon->release();
        return nullptr;
    }
    icon->setAttribute(attributes);
    icon->autorelease();
    return icon;
}
