/*
 * Makes a MenuUI at the given priority, ignoring the element's attributes.
 */
#include "UI/Main/MenuUIFactory.h"

#include "UI/Main/MenuUI.h"

engine::Node* MenuUIFactory::createControl(int priority, AttributeMap&) {
    return MenuUI::create(priority);
}
