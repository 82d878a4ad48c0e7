/*
 * Hands the element's priority to SShipShipUI::create and ignores the attributes.
 */
#include "UI/Dialog/SShipShipUIFactory.h"

#include "UI/Dialog/SShipShipUI.h"

engine::Node* SShipShipUIFactory::createControl(int priority, AttributeMap&) {
    return SShipShipUI::create(priority);
}
