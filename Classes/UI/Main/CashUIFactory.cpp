/*
 * Gives the layout loader an autoreleased CashUI, or null when its layout fails to load.
 */
#include "UI/Main/CashUIFactory.h"

#include "UI/Main/CashUI.h"

engine::Node* CashUIFactory::createControl(int priority, AttributeMap&) {
    return CashUI::create(priority);
}
