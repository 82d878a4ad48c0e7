/*
 * Passes on the null that SShipShipUI::create() returns on failure.
 */
#include "UI/Dialog/Ships/SShipShipUIFactory.h"

#include "UI/Dialog/Ships/SShipShipUI.h"

engine::Node* SShipShipUIFactory::createControl(int priority, AttributeMap&) {
    return SShipShipUI::create(priority);
}
